#include "options/Grammar.h"

#include <algorithm>

#include "options/Quoted.h"

namespace velmira::options::detail {
namespace {

// An argument: an option's name, and its value when it is written
// "--name=value"; or no option at all.
struct Argument {
    bool option = false;
    std::string_view name;
    std::optional<std::string_view> value;
};

Argument Split(std::string_view argument) {
    if (argument.size() < 2 || argument[0] != '-') return {false, argument, std::nullopt};
    const std::size_t equals = argument.find('=');
    if (equals == std::string_view::npos) return {true, argument, std::nullopt};
    return {true, argument.substr(0, equals), argument.substr(equals + 1)};
}

std::optional<std::size_t> Find(std::span<const Declaration* const> options, std::string_view name) {
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i]->name == name || (!options[i]->alias.empty() && options[i]->alias == name)) return i;
    }
    return std::nullopt;
}

bool TakesValue(Kind kind) { return kind != Kind::Flag && kind != Kind::Stop && kind != Kind::Passed; }

std::string Bounds(const Range& range) { return std::to_string(range.low) + " a " + std::to_string(range.high); }

std::string WordList(const Declaration& d) {
    std::string list;
    for (const std::string_view word : d.words) {
        if (!word.empty()) list.append(list.empty() ? "" : ", ").append(word);
    }
    return list;
}

bool Within(const std::optional<Range>& range, Decimal value) {
    constexpr std::int64_t kUnit = 1'000'000'000;  // one at 9 decimals
    const std::int64_t scaled = ScaledTo(value, 9);
    return !range || (scaled >= range->low * kUnit && scaled <= range->high * kUnit);
}

bool Within(const std::optional<Range>& range, std::int64_t value) {
    return !range || (value >= range->low && value <= range->high);
}

// What a value of the wrong form or out of range is not, after its text,
// in the kind's own words.
std::string KindRefusal(const Declaration& d) {
    if (!d.refusal.empty()) return std::string(d.refusal);
    switch (d.kind) {
        case Kind::Decimal:
            if (d.range) return " non è un numero da " + Bounds(*d.range);
            return " non è un numero (cifre con «.» come separatore decimale e un segno facoltativo, al più 9 cifre "
                   "prima e 9 dopo il punto, per esempio -12.5)";
        case Kind::Whole:
            if (d.range) return " non è un numero intero da " + Bounds(*d.range);
            return " non è un numero intero (cifre, senza segno e senza zeri in testa)";
        case Kind::Words: return " non è uno tra " + WordList(d);
        default: return {};
    }
}

// Whether the value has the option's kind (and range), its number or word
// kept in the slot.
bool OfItsKind(const Declaration& d, std::string_view value, Slot& slot) {
    switch (d.kind) {
        case Kind::Decimal: slot.decimal = ParseDecimal(value); return slot.decimal && Within(d.range, *slot.decimal);
        case Kind::Whole: slot.whole = ParseWhole(value); return slot.whole && Within(d.range, *slot.whole);
        case Kind::Words: {
            const auto at = std::find(d.words.begin(), d.words.end(), value);
            if (value.empty() || at == d.words.end()) return false;
            slot.word = static_cast<std::size_t>(at - d.words.begin());
            return true;
        }
        default: return true;
    }
}

// The value of an option that takes one; the message when it cannot be used.
std::optional<std::string> Take(const Declaration& d, std::string_view value, Slot& slot) {
    slot.given = true;
    slot.text.assign(value);
    if (!OfItsKind(d, value, slot)) return std::string(d.name) + ": " + Quoted(value) + KindRefusal(d);
    if (d.check) {
        if (std::optional<std::string> problem = d.check(value)) return std::string(d.name) + ": " + *problem;
    }
    return std::nullopt;
}

std::string NotDeclared(std::string_view command, std::string_view argument, const Argument& split) {
    if (!split.option) return "argomento inatteso: " + Quoted(argument) + " (le opzioni cominciano con --)";
    return "opzione sconosciuta: " + Quoted(split.name) + " (" + std::string(command) + " --help elenca le opzioni)";
}

std::string Twice(std::string_view name) { return "l'opzione " + std::string(name) + " è indicata più volte"; }

// One argument, or an option and its value, from `i`: the place of the
// last argument taken, or the message.
struct Step {
    std::size_t last = 0;
    std::string refusal;
    std::optional<std::size_t> option;  // the declared option it names
};

Step ReadOne(std::string_view command, std::span<const Declaration* const> options,
             std::span<const std::string_view> args, std::size_t i, RawReading& reading) {
    const Argument split = Split(args[i]);
    const std::optional<std::size_t> at = split.option ? Find(options, split.name) : std::nullopt;
    if (!at) return {i, NotDeclared(command, args[i], split), std::nullopt};
    const Declaration& d = *options[*at];
    Slot& slot = reading.filled[*at];
    if (!TakesValue(d.kind)) {
        if (split.value) return {i, "l'opzione " + std::string(split.name) + " non prende un valore", at};
        if (d.kind == Kind::Stop) {
            reading.stop = *at;
            reading.stopAt = i;
            return {i, {}, std::nullopt};
        }
        if (slot.given) return {i, Twice(d.name), at};
        slot.given = true;
        if (d.kind == Kind::Passed) reading.passed.push_back(i);
        return {i, {}, std::nullopt};
    }
    if (!split.value && i + 1 == args.size()) return {i, "manca il valore dell'opzione " + std::string(d.name), at};
    const std::size_t last = split.value ? i : i + 1;
    if (slot.given) return {last, Twice(d.name), at};
    if (std::optional<std::string> problem = Take(d, split.value ? *split.value : args[last], slot)) {
        return {last, std::move(*problem), at};
    }
    if (d.kind == Kind::PassedValue) {
        for (std::size_t k = i; k <= last; ++k) reading.passed.push_back(k);
    }
    return {last, {}, std::nullopt};
}

// The form of an option in the help: its name, and its value's name.
std::string Form(const Declaration& d) {
    std::string form(d.name);
    if (TakesValue(d.kind)) form.append(" ").append(d.metavar);
    return form;
}

// The same in a synopsis: a Words option with its words.
std::string SynopsisForm(const Declaration& d) {
    if (!TakesValue(d.kind)) return std::string(d.name);
    std::string value(d.synopsis);
    if (value.empty() && d.kind == Kind::Words) {
        for (const std::string_view word : d.words) {
            if (!word.empty()) value.append(value.empty() ? "" : "|").append(word);
        }
    }
    if (value.empty()) value = d.metavar;
    return std::string(d.name) + " " + value;
}

constexpr std::size_t kHelpColumn = 23;  // where an entry's lines start
constexpr std::size_t kWidth = 80;       // of a synopsis's lines

void AppendEntry(std::string& out, std::string_view form, const Declaration& d) {
    out.append("  ").append(form);
    if (form.size() + 3 <= kHelpColumn) {
        out.append(kHelpColumn - 2 - form.size(), ' ');
    } else {
        out.append("\n").append(kHelpColumn, ' ');
    }
    std::string_view lines = d.help;
    for (std::size_t end = lines.find('\n'); end != std::string_view::npos; end = lines.find('\n')) {
        out.append(lines.substr(0, end)).append("\n").append(kHelpColumn, ' ');
        lines.remove_prefix(end + 1);
    }
    out.append(lines).append("\n");
    std::string_view examples = d.example;
    while (!examples.empty()) {
        const std::size_t end = std::min(examples.find('\n'), examples.size());
        out.append(kHelpColumn + 2, ' ').append("esempio: ").append(examples.substr(0, end)).append("\n");
        examples.remove_prefix(std::min(end + 1, examples.size()));
    }
}

bool Shown(std::uint64_t shown, std::size_t i) { return ((shown >> i) & 1u) != 0; }

void AppendGroup(std::string& out, int group, std::span<const Declaration* const> options, std::uint64_t shown) {
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i]->group != group || options[i]->alongside || !Shown(shown, i)) continue;
        std::string form = Form(*options[i]);
        for (std::size_t k = i + 1; k < options.size() && options[k]->alongside; ++k) {
            if (Shown(shown, k)) form.append(" ").append(Form(*options[k]));
        }
        AppendEntry(out, form, *options[i]);
    }
}

bool AnyShown(int group, std::span<const Declaration* const> options, std::uint64_t shown) {
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i]->group == group && Shown(shown, i)) return true;
    }
    return false;
}

}  // namespace

RawReading ReadArguments(std::string_view command, std::span<const Declaration* const> options,
                         std::span<const std::string_view> args) {
    RawReading reading;
    reading.filled.resize(options.size());
    for (std::size_t i = 0; i < args.size() && !reading.stop; ++i) {
        Step step = ReadOne(command, options, args, i, reading);
        if (!step.refusal.empty()) {
            reading.refusal = std::move(step.refusal);
            reading.refused = step.option;
            break;
        }
        i = step.last;
    }
    return reading;
}

std::optional<std::string_view> BrokenRule(RuleType type, std::span<const std::uint64_t> sets, std::string_view message,
                                           std::string_view missing, std::span<const Slot> filled) {
    std::uint64_t given = 0;
    for (std::size_t i = 0; i < filled.size(); ++i) {
        if (filled[i].given) given |= std::uint64_t{1} << i;
    }
    switch (type) {
        case RuleType::Alternatives: {
            const auto count =
                std::count_if(sets.begin(), sets.end(), [&](std::uint64_t set) { return (set & given) != 0; });
            if (count > 1) return message;
            if (count == 0 && !missing.empty()) return missing;
            return std::nullopt;
        }
        case RuleType::AllOrNone: {
            const std::uint64_t some = sets[0] & given;
            if (some != 0 && some != sets[0]) return message;
            return std::nullopt;
        }
        case RuleType::Needs:
            if ((sets[0] & given) != 0 && (sets[1] & given) != sets[1]) return message;
            return std::nullopt;
    }
    return std::nullopt;
}

std::string HelpText(std::string_view usage, std::string_view intro, std::span<const Group> groups,
                     std::span<const Declaration* const> options, std::string_view outro, std::uint64_t shown) {
    std::string out;
    out.append(usage).append("\n\n").append(intro).append("\n");
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (!AnyShown(static_cast<int>(g), options, shown)) continue;
        out.append("\n").append(groups[g].heading).append("\n");
        AppendGroup(out, static_cast<int>(g), options, shown);
        if (!groups[g].after.empty()) out.append("\n").append(groups[g].after).append("\n");
    }
    out.append("\n").append(outro).append("\n");
    return out;
}

std::string SynopsisText(std::string_view command, std::span<const Declaration* const> options,
                         std::span<const Requirement> required, std::uint64_t hidden) {
    std::vector<std::string> items;
    // Shown already, or not to be shown.
    std::vector<bool> shown(options.size(), false);
    for (std::size_t i = 0; i < options.size(); ++i) shown[i] = ((hidden >> i) & 1u) != 0;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (shown[i]) continue;
        // A requirement is shown where its first option stands.
        const auto requirement = std::find_if(required.begin(), required.end(), [i](const Requirement& r) {
            return !r.alternatives.empty() && !r.alternatives[0].empty() && r.alternatives[0][0] == i;
        });
        if (requirement != required.end()) {
            std::string item;
            for (const std::vector<std::size_t>& alternative : requirement->alternatives) {
                std::string forms;
                for (const std::size_t k : alternative) {
                    forms.append(forms.empty() ? "" : " ").append(SynopsisForm(*options[k]));
                    shown[k] = true;
                }
                item.append(item.empty() ? "" : " | ").append(forms);
            }
            items.push_back(requirement->alternatives.size() > 1 ? "{" + item + "}" : item);
        } else if (options[i]->kind != Kind::Stop) {
            items.push_back("[" + SynopsisForm(*options[i]) + "]");
        }
    }
    std::string out = "  " + std::string(command);
    std::size_t lineStart = 0;
    for (const std::string& item : items) {
        if (out.size() - lineStart + 1 + item.size() > kWidth) {
            out.append("\n");
            lineStart = out.size();
            out.append("     ");
        }
        out.append(" ").append(item);
    }
    return out + "\n";
}

}  // namespace velmira::options::detail
