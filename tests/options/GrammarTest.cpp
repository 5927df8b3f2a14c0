// The one grammar of the command lines: the forms of numbers, the reader's
// rules on a small command of its own, and the layout of a help.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "options/Decimal.h"
#include "options/Grammar.h"

namespace velmira::options {
namespace {

TEST(NumberForms, DecimalsAndWholeNumbersAsTheCommandLinesWriteThem) {
    struct Case {
        std::string_view text;
        std::optional<std::int64_t> scaled;  // the decimal, nothing when refused
        int decimals;
        std::optional<std::int64_t> whole;  // the whole number, nothing when refused
    };
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    for (const Case& c : {
             Case{"2026", 2026, 0, 2026},
             Case{"0", 0, 0, 0},
             Case{"-12.5", -125, 1, std::nullopt},
             Case{"+3", 3, 0, std::nullopt},
             Case{"045", 45, 0, std::nullopt},  // a decimal may have leading zeros, a whole number not
             Case{"02026", 2026, 0, std::nullopt},
             Case{"2026.0", 20260, 1, std::nullopt},
             Case{"0.000000001", 1, 9, std::nullopt},
             Case{"999999999.999999999", 999999999999999999, 9, std::nullopt},
             Case{"1000000000", std::nullopt, 0, 1000000000},  // ten digits before the point
             Case{"0.0000000001", std::nullopt, 0, std::nullopt},
             Case{"99999999999999999999", std::nullopt, 0, kLargest},  // beyond the largest reads as it
             Case{"1e3", std::nullopt, 0, std::nullopt},
             Case{"2.026e3", std::nullopt, 0, std::nullopt},
             Case{".5", std::nullopt, 0, std::nullopt},
             Case{"5.", std::nullopt, 0, std::nullopt},
             Case{"12,5", std::nullopt, 0, std::nullopt},
             Case{"0x10", std::nullopt, 0, std::nullopt},
             Case{"inf", std::nullopt, 0, std::nullopt},
             Case{" 5", std::nullopt, 0, std::nullopt},
             Case{"-", std::nullopt, 0, std::nullopt},
             Case{"", std::nullopt, 0, std::nullopt},
         }) {
        const std::optional<Decimal> decimal = ParseDecimal(c.text);
        ASSERT_EQ(decimal.has_value(), c.scaled.has_value()) << c.text;
        if (decimal) {
            EXPECT_EQ(decimal->scaled, *c.scaled) << c.text;
            EXPECT_EQ(decimal->decimals, c.decimals) << c.text;
        }
        EXPECT_EQ(ParseWhole(c.text), c.whole) << c.text;
    }
}

// A small command with one option of each kind and one rule of each type.
enum class O { Text, Number, Count, Word, Flag, A, B, Qt, QtValue, Help };
enum Section { kFirst, kSecond };

std::optional<std::string> NoX(std::string_view value) {
    if (value.find('x') == std::string_view::npos) return std::nullopt;
    return std::string("niente x");
}

// clang-format off
constexpr std::array<Option<O>, 10> kOptions{{
    {O::Text, {.name = "--text", .metavar = "TESTO", .check = NoX, .group = kFirst, .help = "un testo\nsenza x",
               .example = "--text abc\n--text=abc"}},
    {O::Number, {.name = "--number", .kind = Kind::Decimal, .metavar = "GRADI", .range = Range{-90, 90},
                 .group = kFirst, .help = "un numero"}},
    {O::Count, {.name = "--count", .kind = Kind::Whole, .metavar = "N", .group = kFirst, .help = "un intero"}},
    {O::Word, {.name = "--word", .kind = Kind::Words, .metavar = "PAROLA", .words = {"uno", "due"},
               .group = kFirst, .help = "una parola"}},
    {O::Flag, {.name = "--flag", .kind = Kind::Flag, .group = kSecond, .help = "un interruttore"}},
    {O::A, {.name = "--a-rather-long-name", .metavar = "A", .group = kSecond, .help = "la prima"}},
    {O::B, {.name = "--b", .metavar = "B", .group = kSecond, .alongside = true}},
    {O::Qt, {.name = "-qt", .kind = Kind::Passed, .group = kSecond, .help = "di Qt"}},
    {O::QtValue, {.name = "-qtvalue", .kind = Kind::PassedValue, .metavar = "V", .group = kSecond,
                  .help = "di Qt, con un valore"}},
    {O::Help, {.name = "--help", .kind = Kind::Stop, .group = kSecond, .help = "l'aiuto", .alias = "-h"}},
}};
static_assert(WellDeclared(kOptions));

constexpr std::array<Rule<O>, 4> kRules{{
    Rule<O>::Alternatives({{O::Text}, {O::Number, O::Count}}, "testo o numeri", "manca il testo"),
    Rule<O>::AllOrNone({O::A, O::B}, "--a-rather-long-name e --b insieme"),
    Rule<O>::Needs(O::Word, {O::Flag}, "--word vuole --flag"),
    Rule<O>::Required(O::Word, "manca la parola"),
}};

constexpr std::array<Group, 2> kGroups{{{"Primo:"}, {"Secondo:", "Un paragrafo dopo.\n\nE un altro."}}};
// clang-format on

constexpr Command<O> kCommand{"prova", kOptions, kRules, kGroups, "Uso: prova", "Prova.", "Fine."};

Reading<O> ReadOf(std::vector<std::string_view> args) { return Read(kCommand, args); }

TEST(Grammar, ReadsEveryValueByItsKindAndHandsOnAnothersOptions) {
    const Reading<O> r = ReadOf({"-qtvalue", "v", "--number=-90", "--count", "12", "-qt", "--flag", "-qtvalue=w"});
    // -qtvalue given twice is refused as any repeat.
    EXPECT_EQ(r.refusal, "l'opzione -qtvalue è indicata più volte");

    const Reading<O> ok = ReadOf({"-qtvalue", "v", "--number", "-12.5", "--count=12", "-qt", "--word=due", "--flag"});
    ASSERT_EQ(ok.refusal, "");
    EXPECT_EQ(ok.values.Text(O::Number), "-12.5");  // the next argument is the value, whatever it is
    ASSERT_TRUE(ok.values.DecimalOf(O::Number));
    EXPECT_EQ(ok.values.DecimalOf(O::Number)->scaled, -125);
    EXPECT_EQ(ok.values.WholeOf(O::Count), 12);
    EXPECT_EQ(ok.values.WordOf(O::Word), std::size_t{1});
    EXPECT_TRUE(ok.values.Has(O::Flag));
    EXPECT_FALSE(ok.values.Has(O::Text));
    EXPECT_EQ(ok.values.Text(O::Text), "");
    EXPECT_EQ(ok.values.WholeOf(O::Number), std::nullopt);
    EXPECT_EQ(ok.passed, (std::vector<std::size_t>{0, 1, 5}));
    EXPECT_EQ(ok.stop, std::nullopt);
}

TEST(Grammar, RefusesTheFirstArgumentThatCannotBeUsedInOneLine) {
    struct Case {
        std::vector<std::string_view> args;
        std::string_view refusal;
        std::optional<O> refused = std::nullopt;  // the option it names, for a window to show it beside
    };
    for (const Case& c : {
             Case{{"--bogus", "--text"}, "opzione sconosciuta: «--bogus» (prova --help elenca le opzioni)"},
             Case{{"--bogus=1"}, "opzione sconosciuta: «--bogus» (prova --help elenca le opzioni)"},
             Case{{"-x"}, "opzione sconosciuta: «-x» (prova --help elenca le opzioni)"},
             Case{{"stray"}, "argomento inatteso: «stray» (le opzioni cominciano con --)"},
             Case{{"-"}, "argomento inatteso: «-» (le opzioni cominciano con --)"},
             Case{{"--flag", "--text"}, "manca il valore dell'opzione --text", O::Text},
             Case{{"--flag=1"}, "l'opzione --flag non prende un valore", O::Flag},
             Case{{"-h=1"}, "l'opzione -h non prende un valore", O::Help},
             Case{{"--flag", "--flag"}, "l'opzione --flag è indicata più volte", O::Flag},
             Case{{"--text=a", "--text", "b"}, "l'opzione --text è indicata più volte", O::Text},
             Case{{"--text", "x"}, "--text: niente x", O::Text},
             Case{{"--number", "90.000000001"}, "--number: «90.000000001» non è un numero da -90 a 90", O::Number},
             Case{{"--number", "1e1"}, "--number: «1e1» non è un numero da -90 a 90", O::Number},
             Case{{"--count", "012"},
                  "--count: «012» non è un numero intero (cifre, senza segno e senza zeri in testa)",
                  O::Count},
             Case{{"--word", "tre"}, "--word: «tre» non è uno tra uno, due", O::Word},
             Case{{"--word", ""}, "--word: «» non è uno tra uno, due", O::Word},
             // The first in the order given, before any rule.
             Case{{"--number", "91", "--bogus"}, "--number: «91» non è un numero da -90 a 90", O::Number},
         }) {
        const Reading<O> r = ReadOf(c.args);
        EXPECT_EQ(r.refusal, c.refusal) << c.args[0];
        EXPECT_EQ(r.refused, c.refused) << c.args[0];
    }
}

TEST(Grammar, RulesBetweenOptionsInTheirOrderOnceEveryArgumentIsRead) {
    struct Case {
        std::vector<std::string_view> args;
        std::string_view refusal;
    };
    for (const Case& c : {
             Case{{"--word", "uno", "--flag", "--text", "t"}, ""},
             Case{{"--word", "uno", "--flag", "--number", "1", "--count", "2"}, ""},
             Case{{"--word", "uno", "--flag"}, "manca il testo"},
             Case{{"--text", "t", "--count", "2", "--word", "uno"}, "testo o numeri"},
             Case{{"--text", "t", "--a-rather-long-name", "a", "--word", "uno", "--flag"},
                  "--a-rather-long-name e --b insieme"},
             Case{{"--text", "t", "--word", "uno"}, "--word vuole --flag"},
             Case{{"--text", "t", "--flag"}, "manca la parola"},
         }) {
        EXPECT_EQ(ReadOf(c.args).refusal, c.refusal) << c.args[0];
    }
}

// A window reads its dial's options with Qt's beside them, declared once
// each: Qt's are handed on, the rules are the command's alone, and a rule
// names no option.
TEST(Grammar, ReadsAnotherCommandsOptionsBesideItsOwn) {
    constexpr Declaration kPlatform{.name = "-platform", .kind = Kind::PassedValue, .metavar = "NOME"};
    constexpr Declaration kReverse{.name = "-reverse", .kind = Kind::Passed};
    const std::array<const Declaration*, 2> qt{&kPlatform, &kReverse};
    const std::vector<std::string_view> args{"--word", "uno",      "-platform", "offscreen",
                                             "--flag", "-reverse", "--text=t"};
    const Reading<O> r = Read(kCommand, args, qt);
    EXPECT_EQ(r.refusal, "");
    EXPECT_EQ(r.passed, (std::vector<std::size_t>{2, 3, 5}));
    EXPECT_EQ(r.values.Text(O::Text), "t");

    const std::vector<std::string_view> twice{"-reverse", "--word", "uno", "-reverse"};
    const Reading<O> repeated = Read(kCommand, twice, qt);
    EXPECT_EQ(repeated.refusal, "l'opzione -reverse è indicata più volte");
    EXPECT_EQ(repeated.refused, std::nullopt);
    const std::vector<std::string_view> broken{"-reverse", "--text", "t"};
    const Reading<O> rule = Read(kCommand, broken, qt);
    EXPECT_EQ(rule.refusal, "manca la parola");
    EXPECT_EQ(rule.refused, std::nullopt);
    // Without them, Qt's options are unknown.
    EXPECT_EQ(ReadOf({"-reverse"}).refusal, "opzione sconosciuta: «-reverse» (prova --help elenca le opzioni)");
}

TEST(Grammar, HelpEndsTheReadingWhateverFollows) {
    for (const std::vector<std::string_view>& args : std::vector<std::vector<std::string_view>>{
             {"--help", "--bogus"}, {"--text", "t", "-h", "stray", "--text"}, {"-qt", "--help"}}) {
        const Reading<O> r = ReadOf(args);
        EXPECT_EQ(r.stop, O::Help) << args[0];
        EXPECT_EQ(r.refusal, "") << args[0];
    }
    // But what comes before it is read.
    EXPECT_EQ(ReadOf({"--bogus", "--help"}).stop, std::nullopt);
}

TEST(Grammar, HelpAndSynopsisAreMadeFromTheDeclarations) {
    // An entry's lines start at the 24th column, or on the next line under a
    // form too long for it; an option alongside another shares its entry.
    EXPECT_EQ(Help(kCommand),
              "Uso: prova\n"
              "\n"
              "Prova.\n"
              "\n"
              "Primo:\n"
              "  --text TESTO         un testo\n"
              "                       senza x\n"
              "                         esempio: --text abc\n"
              "                         esempio: --text=abc\n"
              "  --number GRADI       un numero\n"
              "  --count N            un intero\n"
              "  --word PAROLA        una parola\n"
              "\n"
              "Secondo:\n"
              "  --flag               un interruttore\n"
              "  --a-rather-long-name A --b B\n"
              "                       la prima\n"
              "  -qt                  di Qt\n"
              "  -qtvalue V           di Qt, con un valore\n"
              "  --help               l'aiuto\n"
              "\n"
              "Un paragrafo dopo.\n"
              "\n"
              "E un altro.\n"
              "\n"
              "Fine.\n");
    // What a rule requires first (alternatives in braces), then the rest in
    // brackets, words spelled out.
    EXPECT_EQ(Synopsis(kCommand),
              "  prova {--text TESTO | --number GRADI --count N} --word uno|due [--flag]\n"
              "      [--a-rather-long-name A] [--b B] [-qt] [-qtvalue V]\n");
}

}  // namespace
}  // namespace velmira::options
