// Loading the dial's drawing module: the built one is taken; one of another
// interface number, or a name that dlopen would look for along the library
// path, is refused with a message that names it.
#include <gtest/gtest.h>

#include <string>

#include "cli/DialDrawingModule.h"

namespace velmira::cli {
namespace {

TEST(DialDrawingModule, TakesOnlyAModuleOfItsOwnInterfaceByItsFullPath) {
    const DialDrawingLoad built = LoadDialDrawing(VELMIRA_TEST_DIAL_DRAWING);
    ASSERT_NE(built.drawing, nullptr) << built.message;
    EXPECT_EQ(built.drawing->abi, kDialDrawingAbi);
    EXPECT_NE(built.drawing->svg, nullptr);
    EXPECT_NE(built.drawing->pdf, nullptr);

    const struct {
        std::string path, reason;
    } refused[] = {
        {VELMIRA_TEST_STALE_DIAL_DRAWING, "è di un'altra versione del programma (interfaccia " +
                                              std::to_string(kDialDrawingAbi + 1) + ", attesa " +
                                              std::to_string(kDialDrawingAbi) + ")"},
        {"velmira-dial-drawing.so", "non è un percorso completo"},
    };
    for (const auto& c : refused) {
        const DialDrawingLoad load = LoadDialDrawing(c.path);
        EXPECT_EQ(load.drawing, nullptr) << c.path;
        EXPECT_EQ(load.message, "non si può caricare il modulo di disegno delle meridiane " + c.path + ": " + c.reason);
    }
}

}  // namespace
}  // namespace velmira::cli
