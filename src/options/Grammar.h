#pragma once
// The grammar of Velmira's command lines (velmira-cli, velmira-cli dial and
// the window velmira): each option declared once, with its name, the kind
// of its value and the value's range, its group and lines in the help, and
// the rules between options; one reader for every command; and each
// command's help made from its declarations.
//
// How every command line is read:
// - An option is --name followed by its value, the next argument whatever
//   it is ("--lat -33.9"), or --name=value in one argument ("--lat=-33.9").
//   An option that takes no value refuses "=value".
// - Each option is given at most once.
// - A name that is not declared is refused ("opzione sconosciuta"), and so
//   is an argument that is not an option ("argomento inatteso").
// - A value is checked by its kind as it is read; the first argument that
//   cannot be used is the one refused, in one line that names it.
// - --help (and -h) ends the reading: what follows it is not read.
// - Then the rules between the options, in their order. What depends on
//   the values themselves (a model's needs, a range that runs backwards) is
//   the command's to check after them.
// Numbers take the forms of options/Decimal.h. (No member here is named
// "slots", "signals" or "emit": the Qt layer includes this header.)
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "options/Decimal.h"

namespace velmira::options {

// What an option takes after its name.
enum class Kind {
    Flag,         // nothing: --now
    Stop,         // nothing, and the reading ends there: --help
    Text,         // any text
    Decimal,      // a decimal number, within `range` when it has one
    Whole,        // a whole number, within `range` when it has one
    Words,        // one of `words`
    Passed,       // an option of another's (Qt's), without a value, handed on as given
    PassedValue,  // the same, with a value
};

// The bounds of a number, both included.
struct Range {
    std::int64_t low = 0;
    std::int64_t high = 0;
};

// A value's own check, after that of its kind: the message after "NAME: "
// when the value cannot be used.
using Check = std::optional<std::string> (*)(std::string_view value);

// One option.
struct Declaration {
    std::string_view name;  // "--lat"
    Kind kind = Kind::Text;
    std::string_view metavar = {};  // the value's name in the help: "GRADI"
    std::optional<Range> range = {};
    std::array<std::string_view, 6> words = {};  // for Words; the ones left over empty
    Check check = nullptr;
    // After "NAME: «VALUE»" when the value is not of its kind or is out of
    // its range; when empty, the kind's own words.
    std::string_view refusal = {};
    int group = 0;                   // its group in the help, by its place among the command's groups
    std::string_view help = {};      // its lines in the help, "\n" between them
    std::string_view example = {};   // shown under them as "esempio: ...", one a line ("\n" between two)
    bool alongside = false;          // shown in the help's entry of the option before it: "--width L --height L"
    std::string_view alias = {};     // a second name: "-h"
    std::string_view synopsis = {};  // its value in a synopsis, when that is not its words or its metavar
};

// A declaration with the command's own name for the option.
template <class Id>
struct Option {
    Id id;
    Declaration is;
};

// A set of options of one command (at most 64 of them).
template <class Id>
class Ids {
public:
    constexpr Ids() = default;
    constexpr Ids(std::initializer_list<Id> ids) {
        for (const Id id : ids) bits_ |= std::uint64_t{1} << static_cast<unsigned>(id);
    }
    constexpr std::uint64_t Bits() const { return bits_; }
    // Every option.
    static constexpr Ids All() {
        Ids all;
        all.bits_ = ~std::uint64_t{0};
        return all;
    }
    // The options of both sets.
    constexpr Ids operator|(Ids other) const {
        Ids both;
        both.bits_ = bits_ | other.bits_;
        return both;
    }

private:
    std::uint64_t bits_ = 0;
};

enum class RuleType { Alternatives, AllOrNone, Needs };

// A rule between options, with the message given when it is broken.
template <class Id>
struct Rule {
    RuleType type = RuleType::Alternatives;
    std::array<Ids<Id>, 4> sets = {};
    std::string_view message = {};
    std::string_view missing = {};

    // At most one of the alternatives, an alternative being given when any
    // of its options is: `several` when more are. With `missing`, exactly
    // one: `missing` when none is.
    static constexpr Rule Alternatives(std::initializer_list<Ids<Id>> alternatives, std::string_view several,
                                       std::string_view missing = {}) {
        Rule rule{RuleType::Alternatives, {}, several, missing};
        std::size_t k = 0;
        for (const Ids<Id> alternative : alternatives) rule.sets.at(k++) = alternative;
        return rule;
    }
    // `option` must be given.
    static constexpr Rule Required(Id option, std::string_view missing) {
        return Alternatives({Ids<Id>{option}}, {}, missing);
    }
    // All of them, or none.
    static constexpr Rule AllOrNone(Ids<Id> options, std::string_view message) {
        return {RuleType::AllOrNone, {options}, message, {}};
    }
    // `option` only together with every one of `needed`.
    static constexpr Rule Needs(Id option, Ids<Id> needed, std::string_view message) {
        return {RuleType::Needs, {Ids<Id>{option}, needed}, message, {}};
    }
};

// A group of options in the help.
struct Group {
    std::string_view heading;     // its title, ending with ":"
    std::string_view after = {};  // paragraphs after its options ("\n\n" between two)
};

// A command: its options in the order of their ids, the rules between
// them, and the texts of its help around the groups.
template <class Id>
struct Command {
    std::string_view name;  // "velmira-cli dial": messages point to "NAME --help"
    std::span<const Option<Id>> options;
    std::span<const Rule<Id>> rules;
    std::span<const Group> groups;
    std::string_view usage;  // the help's first line
    std::string_view intro;  // the paragraph after it
    std::string_view outro;  // the paragraphs that end the help
};

// The declarations of a command are in the order of their ids (the id is
// the place), at most 64, each name and alias once, each with its help
// unless it stands alongside another's.
template <class Id, std::size_t N>
constexpr bool WellDeclared(const std::array<Option<Id>, N>& options) {
    if (N > 64) return false;
    for (std::size_t i = 0; i < N; ++i) {
        const Declaration& d = options[i].is;
        if (static_cast<std::size_t>(options[i].id) != i || d.name.empty() || d.help.empty() == !d.alongside)
            return false;
        if ((d.kind == Kind::Words) == d.words[0].empty() || (d.alongside && i == 0)) return false;
        for (std::size_t k = 0; k < i; ++k) {
            const Declaration& e = options[k].is;
            if (d.name == e.name || d.name == e.alias ||
                (!d.alias.empty() && (d.alias == e.name || d.alias == e.alias)))
                return false;
        }
    }
    return true;
}

// What was given of each option.
struct Slot {
    bool given = false;
    std::string text;  // the value as given
    std::optional<Decimal> decimal;
    std::optional<std::int64_t> whole;
    std::optional<std::size_t> word;  // its place among the option's words
};

// The values read, by the command's ids.
template <class Id>
class Values {
public:
    explicit Values(std::vector<Slot> filled) : filled_(std::move(filled)) {}

    bool Has(Id id) const { return At(id).given; }
    // The value as given; empty when the option is not given.
    std::string_view Text(Id id) const { return At(id).text; }
    // The value of a Decimal, Whole or Words option, when it is given.
    std::optional<Decimal> DecimalOf(Id id) const { return At(id).decimal; }
    std::optional<std::int64_t> WholeOf(Id id) const { return At(id).whole; }
    std::optional<std::size_t> WordOf(Id id) const { return At(id).word; }

private:
    const Slot& At(Id id) const { return filled_.at(static_cast<std::size_t>(id)); }
    std::vector<Slot> filled_;
};

namespace detail {

struct RawReading {
    std::vector<Slot> filled;
    std::optional<std::size_t> stop;
    std::size_t stopAt = 0;
    std::vector<std::size_t> passed;
    std::string refusal;
    std::optional<std::size_t> refused;  // the option the refusal names, when it names one
};

RawReading ReadArguments(std::string_view command, std::span<const Declaration* const> options,
                         std::span<const std::string_view> args);
std::optional<std::string_view> BrokenRule(RuleType type, std::span<const std::uint64_t> sets, std::string_view message,
                                           std::string_view missing, std::span<const Slot> filled);
std::string HelpText(std::string_view usage, std::string_view intro, std::span<const Group> groups,
                     std::span<const Declaration* const> options, std::string_view outro,
                     std::uint64_t shown = ~std::uint64_t{0});
// A required alternative of a synopsis: the options of each of its sets.
struct Requirement {
    std::vector<std::vector<std::size_t>> alternatives;
};
std::string SynopsisText(std::string_view command, std::span<const Declaration* const> options,
                         std::span<const Requirement> required, std::uint64_t hidden = 0);

template <class Id>
std::vector<const Declaration*> DeclarationsOf(const Command<Id>& command) {
    std::vector<const Declaration*> declarations;
    for (const Option<Id>& option : command.options) declarations.push_back(&option.is);
    return declarations;
}

}  // namespace detail

// What a command line gave.
template <class Id>
struct Reading {
    Values<Id> values;
    std::optional<Id> stop;           // the option that ended the reading (--help)
    std::size_t stopAt = 0;           // and its place among the arguments
    std::vector<std::size_t> passed;  // the places of the arguments handed on, in their order
    std::string refusal;              // why the arguments cannot be used; empty when they can
    // The option whose value (or whose repetition) the refusal is about;
    // none for an unknown option, a stray argument or a broken rule.
    std::optional<Id> refused;
};

// `besides`: options of another command read alongside the command's own
// (Qt's, which a window hands on), as if declared after them; only their
// places in `passed` are kept.
template <class Id>
Reading<Id> Read(const Command<Id>& command, std::span<const std::string_view> args,
                 std::span<const Declaration* const> besides = {}) {
    std::vector<const Declaration*> declarations = detail::DeclarationsOf(command);
    declarations.insert(declarations.end(), besides.begin(), besides.end());
    detail::RawReading raw = detail::ReadArguments(command.name, declarations, args);
    raw.filled.resize(command.options.size());
    if (raw.refusal.empty() && !raw.stop) {
        for (const Rule<Id>& rule : command.rules) {
            std::array<std::uint64_t, 4> sets{};
            for (std::size_t k = 0; k < sets.size(); ++k) sets[k] = rule.sets[k].Bits();
            if (const auto broken = detail::BrokenRule(rule.type, sets, rule.message, rule.missing, raw.filled)) {
                raw.refusal.assign(*broken);
                break;
            }
        }
    }
    std::optional<Id> stop, refused;
    if (raw.stop && *raw.stop < command.options.size()) stop = command.options[*raw.stop].id;
    if (raw.refused && *raw.refused < command.options.size()) refused = command.options[*raw.refused].id;
    return {
        Values<Id>(std::move(raw.filled)), stop, raw.stopAt, std::move(raw.passed), std::move(raw.refusal), refused};
}

// The command's help: the usage line, the paragraph after it, each group
// with the entries of its options and the paragraph after them, and the
// closing paragraphs. An entry is its form ("--lat GRADI"), with those of
// the options alongside it, and its lines from the 24th column (or from the
// next line, under a form too long), then its example.
template <class Id>
std::string Help(const Command<Id>& command) {
    return detail::HelpText(command.usage, command.intro, command.groups, detail::DeclarationsOf(command),
                            command.outro);
}

// The same for some of the command's options, those of `shown`, with texts
// of their own round them: a group none of whose options is shown is left
// out, and so is an option alongside one that is not shown.
template <class Id>
std::string Help(const Command<Id>& command, Ids<Id> shown, std::string_view usage, std::string_view intro,
                 std::string_view outro) {
    return detail::HelpText(usage, intro, command.groups, detail::DeclarationsOf(command), outro, shown.Bits());
}

// "COMMAND --lat GRADI {--lon-diff GRADI | --lon GRADI --tz FUSO}
//      [--declination GRADI] ...": the options that a rule requires first,
// alternatives in braces, then every other option in brackets, a Words
// option with its words; wrapped at 80 columns, under a two-space indent.
// With `shown`, only those of its options (every option a rule requires
// among them).
template <class Id>
std::string Synopsis(const Command<Id>& command, Ids<Id> shown = Ids<Id>::All()) {
    std::vector<detail::Requirement> required;
    for (const Rule<Id>& rule : command.rules) {
        if (rule.type != RuleType::Alternatives || rule.missing.empty()) continue;
        detail::Requirement requirement;
        for (const Ids<Id>& set : rule.sets) {
            if (set.Bits() == 0) continue;
            std::vector<std::size_t> options;
            for (std::size_t i = 0; i < command.options.size(); ++i) {
                if ((set.Bits() >> i) & 1u) options.push_back(i);
            }
            requirement.alternatives.push_back(std::move(options));
        }
        required.push_back(std::move(requirement));
    }
    return detail::SynopsisText(command.name, detail::DeclarationsOf(command), required, ~shown.Bits());
}

}  // namespace velmira::options
