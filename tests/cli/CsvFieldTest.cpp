#include <gtest/gtest.h>

#include <string>

#include "cli/CsvOutput.h"

namespace velmira::cli {
namespace {

// Each character that calls for quotes, at each place a text is tested in
// pieces of sixteen bytes: first, last of a piece, first of the next, in
// the short tail, and last of all; texts of lengths around the pieces.
TEST(CsvField, QuotedWhereverItsSpecialCharacterStands) {
    for (const char special : {',', '"', '\r', '\n'}) {
        for (const std::size_t length : {1U, 7U, 15U, 16U, 17U, 31U, 32U, 33U, 45U}) {
            for (std::size_t at = 0; at < length; ++at) {
                std::string text(length, '7');
                text[at] = special;
                std::string expected = "\"";
                for (const char c : text) expected += c == '"' ? std::string("\"\"") : std::string(1, c);
                expected += '"';
                std::string out;
                AppendCsvField(out, text);
                ASSERT_EQ(out, expected) << "length " << length << ", at " << at;
            }
            const std::string plain(length, ':');
            std::string out;
            AppendCsvField(out, plain);
            EXPECT_EQ(out, plain);
        }
    }
}

}  // namespace
}  // namespace velmira::cli
