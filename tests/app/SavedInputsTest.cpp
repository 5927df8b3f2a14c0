#include "app/SavedInputs.h"

#include <gtest/gtest.h>

#include "support/Names.h"
#include "testing/MemoryFile.h"

namespace velmira {
namespace {

using testing::MemoryFile;

TEST(SavedInputs, WritesOneLineOfTwoQuotedTextsByteForByte) {
    EXPECT_EQ(EncodeSavedInputs("45.5", "-2.3"), std::string("\x22"
                                                             "45.5\x22,\x22-2.3\x22\r\n"));
    EXPECT_EQ(EncodeSavedInputs("45.5", "-2.3").size(), 15u);
    EXPECT_EQ(EncodeSavedInputs("", ""), "\"\",\"\"\r\n");
}

TEST(SavedInputs, ADoubleQuoteInATextIsWrittenTwice) {
    EXPECT_EQ(EncodeSavedInputs("45\",\"7", "-2.3"), "\"45\"\",\"\"7\",\"-2.3\"\r\n");
    EXPECT_EQ(EncodeSavedInputs("\"", ""), "\"\"\"\",\"\"\r\n");
}

TEST(SavedInputs, TextsComeBackAsTyped) {
    const std::pair<const char*, const char*> cases[] = {
        {"45.5", "-2.3"},
        {"45,5", "7,25"},
        {"  45 ", " -2.3  "},
        {"45 N", "12 E"},
        {"45\r\n30", "x"},
        {"", ""},
        {"Ω 41.9", "é"},
        // double quotes, written twice and read back as one
        {"45\",\"7", "-2.3"},
        {"\"", "\"\""},
        {"\"45\"", "a\"\r\n\"b"},
        {"x\"", "\",\""},
    };
    for (const auto& [a, b] : cases) {
        const SavedTexts back = DecodeSavedInputs(EncodeSavedInputs(a, b));
        EXPECT_EQ(back.Latitude, a);
        EXPECT_EQ(back.LongitudeDiff, b);
    }
}

// What a save killed in the middle of its write leaves: any start of a
// written line, and nothing that the writer never writes.
TEST(SavedInputs, EveryStartOfAWrittenLineIsKnownAsOneAndNothingElse) {
    for (const auto& [a, b] : {std::pair{"45.5", "-2.3"}, std::pair{"4\"\",5", "\""}, std::pair{"", ""}}) {
        const std::string line = EncodeSavedInputs(a, b);
        for (std::size_t n = 0; n <= line.size(); ++n) EXPECT_TRUE(IsStartOfSavedLine(line.substr(0, n))) << n;
    }
    for (const char* other : {"x", "45,7\r\n", "\"1\"x", "\"1\",,", "\"1\",\"2\"\n", "\"1\",\"2\"\r\n\r\n",
                              "\xEF\xBB\xBF\"1\",\"2\"\r\n", " \"1\",\"2\"\r\n"}) {
        EXPECT_FALSE(IsStartOfSavedLine(other)) << other;
    }
}

struct DecodeCase {
    const char* name;
    const char* bytes;
    const char* text1;
    const char* text2;
};

class SavedInputsOfFilesItDidNotWrite : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(SavedInputsOfFilesItDidNotWrite, AreReadByTheFieldRules) {
    const SavedTexts texts = DecodeSavedInputs(GetParam().bytes);
    EXPECT_EQ(texts.Latitude, GetParam().text1);
    EXPECT_EQ(texts.LongitudeDiff, GetParam().text2);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, SavedInputsOfFilesItDidNotWrite, ::testing::ValuesIn(std::initializer_list<DecodeCase>{
    {"empty_file", "", "", ""},
    {"a_line_end_only", "\r\n", "", ""},
    {"one_field", "\"45\"\r\n", "45", ""},
    {"one_field_without_line_end", "\"45\"", "45", ""},
    {"a_third_field_is_not_read", "\"45\",\"7\",\"9\"\r\n", "45", "7"},
    {"two_lines", "\"45\"\r\n\"7\"\r\n", "45", "7"},
    {"spaces_before_fields", "   \"45\",   \"7\"", "45", "7"},
    {"fields_without_quotes", "45,7\r\n", "45", "7"},
    {"spaces_after_an_unquoted_field", "45  ,7", "45", "7"},
    {"unterminated_quote", "\"45", "45", ""},
    {"text_after_a_closing_quote", "\"4\"x,\"7\"", "4", "7"},
    {"line_feeds_alone", "\"45\"\n\"7\"\n", "45", "7"},
    {"an_empty_second_field", "\"45\",\"\"\r\n", "45", ""},
    {"an_empty_first_field", "\"\",\"7\"\r\n", "", "7"},
    {"unterminated_with_a_doubled_quote", "\"4\"\"5", "4\"5", ""},  // unterminated, with a doubled quote
    {"byte_order_mark", "\xEF\xBB\xBF\"45\",\"7\"\r\n", "45", "7"},
    {"blank_lines_first", "\r\n\r\n\"45\",\"7\"\r\n", "45", "7"},
    {"byte_order_mark_and_blank_lines", "\xEF\xBB\xBF\n \t\r\n45,7\r\n", "45", "7"},
    {"byte_order_mark_only", "\xEF\xBB\xBF", "", ""},
    {"a_blank_line_after_the_first_field_is_a_field", "\"45\"\r\n\r\n\"7\"", "45", ""},  // a blank line after the first field is a field
}), testing::ByName<DecodeCase>);
// clang-format on

TEST(SavedInputs, AMissingFileIsCreatedEmptyAndAnyOtherFailureGivesEmptyTexts) {
    MemoryFile missing;
    EXPECT_EQ(ReadSavedInputs(missing).Latitude, "");
    EXPECT_EQ(missing.content, "");

    MemoryFile uncreatable;
    uncreatable.createFails = true;
    EXPECT_EQ(ReadSavedInputs(uncreatable).LongitudeDiff, "");
    EXPECT_FALSE(uncreatable.content.has_value());

    MemoryFile unreadable;
    unreadable.readFails = true;
    unreadable.content = "\"1\",\"2\"\r\n";
    EXPECT_EQ(ReadSavedInputs(unreadable).Latitude, "");
    EXPECT_EQ(unreadable.content, "\"1\",\"2\"\r\n");

    MemoryFile normal;
    normal.content = "\"1\",\"2\"\r\n";
    EXPECT_EQ(ReadSavedInputs(normal).LongitudeDiff, "2");
}

// One limit for a box's text: the longest texts are saved and read back
// whole, every byte a quote; a file that holds more is reported and left
// as it is, never cut; a longer text is not saved.
TEST(SavedInputs, TextsUpToTheLimitAreSavedAndReadWholeAndNothingLongerIs) {
    const std::string longest(kBoxTextLimit, '"');
    MemoryFile file;
    EXPECT_EQ(WriteSavedInputs(file, longest, longest), std::nullopt);
    EXPECT_EQ(file.content->size(), kSavedFileLimit);
    const LoadedInputs back = ReadSavedInputs(file);
    EXPECT_EQ(back.Latitude, longest);
    EXPECT_EQ(back.LongitudeDiff, longest);
    EXPECT_EQ(back.Refusal, std::nullopt);

    const std::string tooLong(kBoxTextLimit + 1, '4');
    struct Case {
        const char* what;
        std::string content;
    };
    const Case cases[] = {
        {"a file longer than any the program writes", EncodeSavedInputs(longest, longest) + " "},
        {"a text of a file edited by hand longer than a box's", tooLong + ",0\r\n"},
        {"the second text longer than a box's", EncodeSavedInputs("45", tooLong)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFile big;
        big.content = c.content;
        const LoadedInputs loaded = ReadSavedInputs(big);
        EXPECT_EQ(loaded.Latitude, "");
        EXPECT_EQ(loaded.LongitudeDiff, "");
        EXPECT_EQ(loaded.Refusal,
                  "I dati salvati in «Velmira.txt» superano i 64 KiB che una casella può contenere: il file non è "
                  "stato letto né modificato. Le caselle restano vuote; AVVIA lo sostituirà con i dati inseriti.");
        EXPECT_EQ(big.content, c.content);
    }

    MemoryFile kept;
    kept.content = "\"1\",\"2\"\r\n";
    for (const auto& [a, b] : {std::pair{tooLong, std::string("0")}, std::pair{std::string("0"), tooLong}}) {
        EXPECT_EQ(WriteSavedInputs(kept, a, b),
                  "Impossibile salvare i dati in «Velmira.txt»: il testo di una casella supera i 64 KiB ammessi.");
    }
    EXPECT_EQ(kept.replaces, 0);
    EXPECT_EQ(kept.content, "\"1\",\"2\"\r\n");
}

}  // namespace
}  // namespace velmira
