#include "cli/CsvOutput.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>

namespace velmira::cli {
namespace {

// The rows' fields are copied into the row in pieces of fixed size and
// tested sixteen bytes at a time, the whole row at once: both goals of
// bench/table.sh are missed when each field is tested a character at a
// time and appended to the row (medians of 15 rounds: the day at
// one-second steps took 32 ms against the goal of 25 ms, 207 million
// instructions against 150; the year table 0.053 x hdate against the goal
// of 0.05, 84 million instructions against 58).

// Sixteen bytes, tested all at once (GCC's and Clang's vector extension,
// SSE2 on x86-64).
using Bytes16 = unsigned char __attribute__((vector_size(16)));

// Whether sixteen bytes hold a comma, a double quote, a CR or an LF.
bool HasCsvSpecial(const Bytes16& bytes) {
    const auto found = (bytes == ',') | (bytes == '"') | (bytes == '\r') | (bytes == '\n');
    std::uint64_t halves[2];
    std::memcpy(halves, &found, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// Sixteen bytes from `at`.
Bytes16 Load16(const char* at) {
    Bytes16 bytes;
    std::memcpy(&bytes, at, sizeof bytes);
    return bytes;
}

// The bytes of a text shorter than sixteen, as two pieces of eight or of
// four that overlap (fixed sizes, a few moves), the rest zero bytes (none
// of the four).
Bytes16 LoadShort(std::string_view text) {
    const char* from = text.data();
    const std::size_t n = text.size();
    Bytes16 bytes{};
    auto* pieces = reinterpret_cast<unsigned char*>(&bytes);
    if (n >= 8) {
        std::memcpy(pieces, from, 8);
        std::memcpy(pieces + 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(pieces, from, 4);
        std::memcpy(pieces + 4, from + n - 4, 4);
    } else {
        for (std::size_t i = 0; i < n; ++i) pieces[i] = static_cast<unsigned char>(from[i]);
    }
    return bytes;
}

// Whether a text is a CSV field as it stands: it holds no comma, no double
// quote, no CR and no LF. Tested sixteen bytes at a time, the last sixteen
// overlapping the piece before them.
bool PlainCsvField(std::string_view text) {
    const std::size_t n = text.size();
    if (n < 16) return !HasCsvSpecial(LoadShort(text));
    for (std::size_t at = 0; at + 16 <= n; at += 16) {
        if (HasCsvSpecial(Load16(text.data() + at))) return false;
    }
    return n % 16 == 0 || !HasCsvSpecial(Load16(text.data() + n - 16));
}

// Copies a field to `at`; returns the end. A field of up to sixteen
// characters (nearly every caption) as two copies of fixed size that
// overlap, which the compiler makes a few moves, rather than a call of the
// C library's memcpy for a length it cannot know.
[[gnu::always_inline]] inline char* CopyField(std::string_view field, char* at) {
    const char* from = field.data();
    const std::size_t n = field.size();
    if (n >= 8 && n <= 16) {
        std::memcpy(at, from, 8);
        std::memcpy(at + n - 8, from + n - 8, 8);
    } else if (n >= 4 && n < 8) {
        std::memcpy(at, from, 4);
        std::memcpy(at + n - 4, from + n - 4, 4);
    } else if (n > 0) {
        std::memcpy(at, from, n);
    }
    return at + n;
}

// The end of a CSV row (a string_view: its length known, not counted).
constexpr std::string_view kCsvRowEnd = "\r\n";

enum class Lead { Comma, None };

// ",field,field...", or "field,field..." with Lead::None: copied in one
// piece and tested at once (the commas put in after the test), or field by
// field with their quotes when one needs them.
void AppendCsvFields(std::string& out, const auto& fields, Lead lead = Lead::Comma) {
    const std::size_t from = out.size();
    std::size_t size = 0;
    for (const std::string_view field : fields) size += 1 + field.size();
    if (lead == Lead::None && size > 0) --size;
    out.resize(from + size);
    // The fields, a place left for each comma (a zero, which needs no
    // quotes), then the commas once the fields need no quotes.
    char* at = out.data() + from;
    bool comma = lead == Lead::Comma;
    for (const std::string_view field : fields) {
        at = CopyField(field, at + (comma ? 1 : 0));
        comma = true;
    }
    if (PlainCsvField(std::string_view(out).substr(from))) {
        at = out.data() + from;
        comma = lead == Lead::Comma;
        for (const std::string_view field : fields) {
            if (comma) *at++ = ',';
            at += field.size();
            comma = true;
        }
        return;
    }
    out.resize(from);
    comma = lead == Lead::Comma;
    for (const std::string_view field : fields) {
        if (comma) out += ',';
        AppendCsvField(out, field);
        comma = true;
    }
}

// "first" + `encoded` + ",field,field...": a row whose middle is already
// CSV (the fields that every row of a day repeats), copied in one piece and
// tested at once like AppendCsvFields, the middle left out of the test.
template <std::size_t N>
void AppendCsvRow(std::string& out, std::string_view first, std::string_view encoded,
                  const std::array<std::string_view, N>& rest) {
    const std::size_t from = out.size();
    std::size_t size = first.size() + encoded.size();
    for (const std::string_view field : rest) size += 1 + field.size();
    out.resize(from + size);
    char* at = CopyField(first, out.data() + from);
    at = std::copy(encoded.begin(), encoded.end(), at);
    const auto restFrom = static_cast<std::size_t>(at - out.data());
    for (const std::string_view field : rest) at = CopyField(field, at + 1);
    if (PlainCsvField(first) && PlainCsvField(std::string_view(out).substr(restFrom))) {
        at = out.data() + restFrom;
        for (const std::string_view field : rest) {
            *at = ',';
            at += 1 + field.size();
        }
        return;
    }
    out.resize(from);
    AppendCsvField(out, first);
    out += encoded;
    AppendCsvFields(out, rest);
}

// The fields of a row: those of `first`, then those of `rest`.
template <std::size_t M, std::size_t N>
std::array<std::string_view, M + N> Fields(const std::array<std::string_view, M>& first,
                                           const std::array<std::string_view, N>& rest) {
    std::array<std::string_view, M + N> fields;
    std::copy(rest.begin(), rest.end(), std::copy(first.begin(), first.end(), fields.begin()));
    return fields;
}

// The sun's columns of a header, or of a row.
void AppendSunHeader(std::string& out) {
    for (std::size_t i = 0; i < kSunValues; ++i) (out += ',') += SunKey(i);
}

void AppendSunFields(std::string& out, const SunNumbers& sun) {
    for (const std::optional<double>& value : sun) {
        out += ',';
        if (!value) continue;
        char text[32];
        const char* end = std::to_chars(text, text + sizeof text, *value, std::chars_format::fixed, 6).ptr;
        std::string_view field(text, static_cast<std::size_t>(end - text));
        // A value that rounds to zero is written without a sign.
        if (field == "-0.000000") field.remove_prefix(1);
        out += field;
    }
}

}  // namespace

void AppendCsvField(std::string& out, std::string_view text) {
    if (PlainCsvField(text)) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void CsvOneDay::Day(const RowNames&, const DayCaptionTexts& day, const DayNumbers&) {
    std::string& out = out_.Text();
    out += "time";
    for (std::size_t i = 0; i < kDayDisplays; ++i) (out += ',') += DayKey(i);
    for (std::size_t i = 0; i < kTimeDisplays; ++i) (out += ',') += TimeKey(i);
    if (sunColumns_) AppendSunHeader(out);
    out += kCsvRowEnd;
    // The day's fields are the same in each of its rows: written once.
    dayFields_.clear();
    AppendCsvFields(dayFields_, day);
}

void CsvOneDay::Moment(std::string_view time, const TimeCaptionTexts& times, const TimeNumbers&,
                       const SunNumbers& sun) {
    std::string& out = out_.Text();
    AppendCsvRow(out, time, dayFields_, times);
    if (sunColumns_) AppendSunFields(out, sun);
    out += kCsvRowEnd;
}

CsvTable::CsvTable(OutputBuffer& out, const TableShape& shape) : out_(out), shape_(shape) {
    std::string& header = out_.Text();
    if (shape.dates) header += "date,";
    header += "day,lat,lon_diff";
    for (std::size_t i = 0; i < kDayDisplays; ++i) (header += ',') += DayKey(i);
    if (shape.times) {
        header += ",time";
        for (std::size_t i = 0; i < kTimeDisplays; ++i) (header += ',') += TimeKey(i);
        if (shape.sunColumns) AppendSunHeader(header);
    }
    header += kCsvRowEnd;
}

void CsvTable::Day(const RowNames& names, const DayCaptionTexts& day, const DayNumbers&) {
    // Without times the row itself, with times the start of each of
    // its rows.
    std::string& row = shape_.times ? prefix_ : out_.Text();
    if (shape_.times) prefix_.clear();
    if (shape_.dates)
        AppendCsvFields(row, Fields(std::array{names.date, names.day, names.latitude, names.longitudeDiff}, day),
                        Lead::None);
    else
        AppendCsvFields(row, Fields(std::array{names.day, names.latitude, names.longitudeDiff}, day), Lead::None);
    if (!shape_.times) row += kCsvRowEnd;
}

void CsvTable::Moment(std::string_view time, const TimeCaptionTexts& times, const TimeNumbers&, const SunNumbers& sun) {
    std::string& out = out_.Text();
    out += prefix_;
    AppendCsvFields(out, Fields(std::array{time}, times));
    if (shape_.sunColumns) AppendSunFields(out, sun);
    out += kCsvRowEnd;
}

}  // namespace velmira::cli
