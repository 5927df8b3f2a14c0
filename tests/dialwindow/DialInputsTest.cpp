// The dial window's inputs as velmira-cli dial's options, and their file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/DialOptions.h"
#include "dialwindow/DialInputs.h"

namespace velmira::dialwindow {
namespace {

using Args = std::vector<std::string>;

TEST(DialInputs, MakeTheArgumentsVelmiraCliDialTakes) {
    struct Case {
        const char* what;
        Args given;
        Args made;
    };
    const Case cases[] = {
        {"a command line, values after their options or after =",
         {"--lat", "41.9", "--lon=12.48", "--tz", "Europe/Rome", "--declination", "-20", "--lines", "true,italian"},
         {"--lat=41.9", "--lon=12.48", "--tz=Europe/Rome", "--declination=-20", "--lines=true,italian"}},
        {"the longitude difference", {"--lon-diff", "-2.5", "--lat", "45"}, {"--lat=45", "--lon-diff=-2.5"}},
        // The year goes with the ephemeris alone; the defaults stay unsaid.
        {"a year without the ephemeris",
         {"--lat", "45", "--lon-diff", "0", "--year", "2026"},
         {"--lat=45", "--lon-diff=0"}},
        {"the ephemeris and its year",
         {"--model", "ephemeris", "--year", "2030", "--lat", "1", "--lon", "2", "--tz", "UTC"},
         {"--lat=1", "--lon=2", "--tz=UTC", "--model=ephemeris", "--year=2030"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DialInputs inputs = DialInputs::FromArguments(c.given);
        EXPECT_EQ(inputs.Arguments(), c.made);
        // Each box's option is one the dial declares.
        for (std::size_t b = 0; b < kBoxCount; ++b) {
            EXPECT_NE(design::DialDeclaration(LookOf(static_cast<Box>(b)).Option), nullptr);
        }
    }
}

TEST(DialInputs, TheWayOfThePlaceAndTheFamiliesDecideWhatIsRead) {
    DialInputs inputs = DialInputs::FromArguments({"--lat", "45", "--lon-diff", "1"});
    EXPECT_EQ(inputs.Place(), PlaceBy::LongitudeDiff);
    inputs.Set(Box::Longitude, "12");
    inputs.Set(Box::Zone, "Europe/Rome");
    EXPECT_EQ(inputs.Arguments(), (Args{"--lat=45", "--lon-diff=1"}));
    inputs.SetPlace(PlaceBy::LongitudeAndZone);
    EXPECT_EQ(inputs.Arguments(), (Args{"--lat=45", "--lon=12", "--tz=Europe/Rome"}));

    // The defaults until a family is chosen; then every family drawn.
    EXPECT_TRUE(inputs.Family(dial::Family::True));
    EXPECT_FALSE(inputs.Family(dial::Family::Italian));
    inputs.SetFamily(dial::Family::Italian, true);
    inputs.SetFamily(dial::Family::Horizon, false);
    EXPECT_EQ(inputs.Arguments().back(), "--lines=true,italian,date,equinoctial,substyle");
    for (int f = 0; f < dial::kFamilies; ++f) inputs.SetFamily(static_cast<dial::Family>(f), false);
    EXPECT_EQ(inputs.Arguments().back(), "--lines=");  // which the dial refuses
}

TEST(DialInputsFile, KeepsTheArgumentsOneALine) {
    const DialInputs inputs = DialInputs::FromArguments({"--lat", "-33.9", "--lon-diff", "3.4", "--dates", "06-21"});
    const std::string bytes = EncodeDialInputs(inputs);
    EXPECT_EQ(bytes, "--lat=-33.9\n--lon-diff=3.4\n--dates=06-21\n");
    const std::optional<Args> back = DecodeDialInputs(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(DialInputs::FromArguments(*back), inputs);
    for (const char* bad : {"lat=1\n", "--lat=1\n\n", "--lat=1\r\n", "--tz=a\tb\n", "--lat=1\n-x\n"}) {
        EXPECT_EQ(DecodeDialInputs(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(DecodeDialInputs(""), Args{});
}

TEST(DialInputsFile, ItsStartIsWhatASaveKilledInItsWriteLeaves) {
    const std::string whole = "--lat=45\n--lon-diff=0\n";
    for (std::size_t n = 0; n <= whole.size(); ++n) EXPECT_TRUE(IsStartOfDialInputs(whole.substr(0, n))) << n;
    for (const char* other : {"x", "-x", "--lat=45\nx", "\"45\",\"0\"\r\n", "--lat=45\r\n", "\n"}) {
        EXPECT_FALSE(IsStartOfDialInputs(other)) << other;
    }
}

}  // namespace
}  // namespace velmira::dialwindow
