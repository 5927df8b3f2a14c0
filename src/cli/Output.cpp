#include "cli/Output.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "core/Captions.h"

namespace velmira::cli {
namespace {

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

void AppendJsonMember(std::string& out, std::string_view key, std::string_view value, bool first) {
    if (!first) out += ", ";
    AppendJsonString(out, key);
    out += ": ";
    AppendJsonString(out, value);
}

// The members that name the ephemeris model's inputs.
void AppendModelMembers(std::string& out, const TableShape& shape, bool first) {
    AppendJsonMember(out, "lon", shape.longitude, first);
    AppendJsonMember(out, "tz", shape.zone, false);
    AppendJsonMember(out, "model", shape.model, false);
    AppendJsonMember(out, "horizon", shape.horizon, false);
}

// The members "key": number of a "values" object, the keys those of the
// displays' columns.
template <std::size_t N, class Key>
void AppendValueMembers(std::string& out, const std::array<std::optional<double>, N>& values, Key key) {
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) out += ", ";
        AppendJsonString(out, key(i));
        out += ": ";
        AppendJsonNumber(out, values[i]);
    }
}

// The sun's members at the end of a moment's "values".
void AppendSunMembers(std::string& out, const SunNumbers& sun) {
    out += ", ";
    AppendValueMembers(out, sun, SunKey);
}

// `text` padded with spaces to `width`, then the two spaces between columns.
void AppendCell(std::string& out, std::string_view text, std::size_t width) {
    out += text;
    out.append(width > text.size() ? width - text.size() + 2 : 2, ' ');
}

// Ends a line of cells: without the spaces after its last cell.
void EndLine(std::string& out) {
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out += '\n';
}

// --- One place and one day -------------------------------------------------

class TextOneDay : public RowWriter {
public:
    TextOneDay(OutputBuffer& out, bool oneMoment, const TimeWidths& widths)
        : out_(out), oneMoment_(oneMoment), widths_(widths) {
        for (std::size_t i = 0; i < kDayDisplays; ++i) titleWidth_ = std::max(titleWidth_, DayTitle(i).size());
        for (std::size_t i = 0; i < kTimeDisplays; ++i) titleWidth_ = std::max(titleWidth_, TimeTitle(i).size());
    }

    void Day(const RowNames&, const DayCaptionTexts& day, const DayNumbers&) override {
        for (std::size_t i = 0; i < kDayDisplays; ++i) Line(DayTitle(i), day[i]);
    }

    void Moment(std::string_view, const TimeCaptionTexts& times, const TimeNumbers&, const SunNumbers&) override {
        std::string& out = out_.Text();
        if (oneMoment_) {
            out += '\n';
            for (std::size_t i = 0; i < kTimeDisplays; ++i) Line(TimeTitle(i), times[i]);
            return;
        }
        if (!headed_) {
            out += '\n';
            for (std::size_t i = 0; i < kTimeDisplays; ++i) AppendCell(out, TimeTitle(i), widths_[i]);
            EndLine(out);
            headed_ = true;
        }
        for (std::size_t i = 0; i < kTimeDisplays; ++i) AppendCell(out, times[i], widths_[i]);
        EndLine(out);
    }

    void End() override {}

private:
    void Line(std::string_view title, std::string_view caption) {
        std::string& out = out_.Text();
        out += title;
        out.append(titleWidth_ - title.size() + 2, ' ');
        out += caption;
        out += '\n';
    }

    OutputBuffer& out_;
    bool oneMoment_;
    TimeWidths widths_;
    std::size_t titleWidth_ = 0;
    bool headed_ = false;
};

class CsvOneDay : public RowWriter {
public:
    CsvOneDay(OutputBuffer& out, bool sunColumns) : out_(out), sunColumns_(sunColumns) {}

    void Day(const RowNames&, const DayCaptionTexts& day, const DayNumbers&) override {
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

    void Moment(std::string_view time, const TimeCaptionTexts& times, const TimeNumbers&,
                const SunNumbers& sun) override {
        std::string& out = out_.Text();
        AppendCsvRow(out, time, dayFields_, times);
        if (sunColumns_) AppendSunFields(out, sun);
        out += kCsvRowEnd;
    }

    void End() override {}

private:
    OutputBuffer& out_;
    bool sunColumns_;
    std::string dayFields_;  // ",field,field..." of the day's captions, kept for its rows
};

class JsonOneDay : public RowWriter {
public:
    JsonOneDay(OutputBuffer& out, const TableShape& shape) : out_(out), shape_(shape), times_(shape.times) {}

    void Day(const RowNames& names, const DayCaptionTexts& day, const DayNumbers& values) override {
        std::string& out = out_.Text();
        out += "{\n  \"input\": {";
        AppendJsonMember(out, "lat", names.latitude, true);
        AppendJsonMember(out, "lon_diff", names.longitudeDiff, false);
        AppendJsonMember(out, "day", names.day, false);
        if (!shape_.model.empty()) {
            AppendJsonMember(out, "date", names.date, false);
            AppendModelMembers(out, shape_, false);
        }
        out += "},\n  \"day\": {";
        for (std::size_t i = 0; i < kDayDisplays; ++i) AppendJsonMember(out, DayKey(i), day[i], i == 0);
        out += ", \"values\": {";
        AppendValueMembers(out, values, DayKey);
        out += times_ ? "}},\n  \"times\": [" : "}}";
    }

    void Moment(std::string_view time, const TimeCaptionTexts& times, const TimeNumbers& values,
                const SunNumbers& sun) override {
        std::string& out = out_.Text();
        out += moments_ == 0 ? "\n    {" : ",\n    {";
        AppendJsonMember(out, "time", time, true);
        for (std::size_t i = 0; i < kTimeDisplays; ++i) AppendJsonMember(out, TimeKey(i), times[i], false);
        out += ", \"values\": {";
        AppendValueMembers(out, values, TimeKey);
        AppendSunMembers(out, sun);
        out += "}}";
        ++moments_;
    }

    void End() override {
        if (!times_)
            out_.Text() += "\n}\n";
        else
            out_.Text() += moments_ == 0 ? "]\n}\n" : "\n  ]\n}\n";
    }

private:
    OutputBuffer& out_;
    TableShape shape_;
    bool times_;
    std::size_t moments_ = 0;
};

// --- Tables -----------------------------------------------------------------

class TextTable : public RowWriter {
public:
    // The columns that name a row are as wide as their titles or their
    // widest texts.
    TextTable(OutputBuffer& out, const TableShape& shape)
        : out_(out),
          shape_(shape),
          widths_{10, 6, std::max<std::size_t>(4, shape.latitudeWidth),
                  std::max<std::size_t>(10, shape.longitudeDiffWidth), 8} {
        std::string& header = out_.Text();
        if (shape.dates) Cell(header, "Data", kDate);
        Cell(header, "Giorno", kDay);
        Cell(header, "LAT.", kLatitude);
        Cell(header, "DIF. LONG.", kLongitudeDiff);
        for (std::size_t i = 0; i < kDayDisplays; ++i) AppendCell(header, DayTitle(i), DayTitle(i).size());
        if (shape.times) {
            Cell(header, "Ora", kTime);
            for (std::size_t i = 0; i < kTimeDisplays; ++i) AppendCell(header, TimeTitle(i), TimeWidth(i));
        }
        EndLine(header);
    }

    void Day(const RowNames& names, const DayCaptionTexts& day, const DayNumbers&) override {
        prefix_.clear();
        if (shape_.dates) Cell(prefix_, names.date, kDate);
        Cell(prefix_, names.day, kDay);
        Cell(prefix_, names.latitude, kLatitude);
        Cell(prefix_, names.longitudeDiff, kLongitudeDiff);
        for (std::size_t i = 0; i < kDayDisplays; ++i) AppendCell(prefix_, day[i], DayTitle(i).size());
        if (!shape_.times) {
            out_.Text() += prefix_;
            EndLine(out_.Text());
        }
    }

    void Moment(std::string_view time, const TimeCaptionTexts& times, const TimeNumbers&, const SunNumbers&) override {
        std::string& out = out_.Text();
        out += prefix_;
        Cell(out, time, kTime);
        for (std::size_t i = 0; i < kTimeDisplays; ++i) AppendCell(out, times[i], TimeWidth(i));
        EndLine(out);
    }

    void End() override {}

private:
    enum Column { kDate, kDay, kLatitude, kLongitudeDiff, kTime };

    void Cell(std::string& out, std::string_view text, Column column) const { AppendCell(out, text, widths_[column]); }

    // The time systems' columns are as wide as their titles, and Italian
    // hours as wide as "NON DEFINITO".
    static std::size_t TimeWidth(std::size_t i) { return std::max(TimeTitle(i).size(), kNoHoursCaption.size()); }

    OutputBuffer& out_;
    TableShape shape_;
    std::array<std::size_t, 5> widths_;
    std::string prefix_;
};

class CsvTable : public RowWriter {
public:
    CsvTable(OutputBuffer& out, const TableShape& shape) : out_(out), shape_(shape) {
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

    void Day(const RowNames& names, const DayCaptionTexts& day, const DayNumbers&) override {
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

    void Moment(std::string_view time, const TimeCaptionTexts& times, const TimeNumbers&,
                const SunNumbers& sun) override {
        std::string& out = out_.Text();
        out += prefix_;
        AppendCsvFields(out, Fields(std::array{time}, times));
        if (shape_.sunColumns) AppendSunFields(out, sun);
        out += kCsvRowEnd;
    }

    void End() override {}

private:
    OutputBuffer& out_;
    TableShape shape_;
    std::string prefix_;  // the fields of the row before its time
};

class JsonTable : public RowWriter {
public:
    JsonTable(OutputBuffer& out, const TableShape& shape) : out_(out), shape_(shape) {
        std::string& header = out_.Text();
        header += "{\n  ";
        if (!shape.model.empty()) {
            header += "\"input\": {";
            AppendModelMembers(header, shape, true);
            header += "},\n  ";
        }
        header += "\"rows\": [";
    }

    void Day(const RowNames& names, const DayCaptionTexts& day, const DayNumbers& values) override {
        prefix_.clear();
        bool first = true;
        if (shape_.dates) {
            AppendJsonMember(prefix_, "date", names.date, true);
            first = false;
        }
        AppendJsonMember(prefix_, "day", names.day, first);
        AppendJsonMember(prefix_, "lat", names.latitude, false);
        AppendJsonMember(prefix_, "lon_diff", names.longitudeDiff, false);
        for (std::size_t i = 0; i < kDayDisplays; ++i) AppendJsonMember(prefix_, DayKey(i), day[i], false);
        dayValues_.clear();
        AppendValueMembers(dayValues_, values, DayKey);
        if (!shape_.times) {
            std::string& out = Row();
            ((out += ", \"values\": {") += dayValues_) += "}}";
        }
    }

    void Moment(std::string_view time, const TimeCaptionTexts& times, const TimeNumbers& values,
                const SunNumbers& sun) override {
        std::string& out = Row();
        AppendJsonMember(out, "time", time, false);
        for (std::size_t i = 0; i < kTimeDisplays; ++i) AppendJsonMember(out, TimeKey(i), times[i], false);
        ((out += ", \"values\": {") += dayValues_) += ", ";
        AppendValueMembers(out, values, TimeKey);
        AppendSunMembers(out, sun);
        out += "}}";
    }

    void End() override { out_.Text() += rows_ == 0 ? "]\n}\n" : "\n  ]\n}\n"; }

private:
    // A new row, begun with the members that name it and the day values.
    std::string& Row() {
        std::string& out = out_.Text();
        out += rows_ == 0 ? "\n    {" : ",\n    {";
        out += prefix_;
        ++rows_;
        return out;
    }

    OutputBuffer& out_;
    TableShape shape_;
    std::string prefix_;     // the members that name the row, and the day's captions
    std::string dayValues_;  // the day's members of the row's "values"
    std::uint64_t rows_ = 0;
};

}  // namespace

bool OutputBuffer::Flush() {
    if (status_ == Sink::Status::Ok && !text_.empty()) status_ = sink_.Write(text_);
    text_.clear();
    return status_ == Sink::Status::Ok;
}

TimeWidths TitleWidths() {
    TimeWidths widths{};
    for (std::size_t i = 0; i < kTimeDisplays; ++i) widths[i] = TimeTitle(i).size();
    return widths;
}

void Widen(TimeWidths& widths, const TimeCaptionTexts& times) {
    for (std::size_t i = 0; i < kTimeDisplays; ++i) widths[i] = std::max(widths[i], times[i].size());
}

std::unique_ptr<RowWriter> MakeRowWriter(const TableShape& shape, OutputBuffer& out, const TimeWidths& widths) {
    if (shape.layout == Layout::OnePlaceOneDay) {
        switch (shape.format) {
            case Format::Text: return std::make_unique<TextOneDay>(out, shape.oneMoment, widths);
            case Format::Csv: return std::make_unique<CsvOneDay>(out, shape.sunColumns);
            case Format::Json: return std::make_unique<JsonOneDay>(out, shape);
        }
    }
    switch (shape.format) {
        case Format::Text: return std::make_unique<TextTable>(out, shape);
        case Format::Csv: return std::make_unique<CsvTable>(out, shape);
        case Format::Json: return std::make_unique<JsonTable>(out, shape);
    }
    return nullptr;
}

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

void AppendJsonNumber(std::string& out, const std::optional<double>& value) {
    if (!value) {
        out += "null";
        return;
    }
    char text[32];
    out.append(text, std::to_chars(text, text + sizeof text, *value).ptr);
}

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text, plainFrom, i - plainFrom);
        plainFrom = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\u00";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xF];
        }
    }
    out.append(text, plainFrom, text.size() - plainFrom);
    out += '"';
}

}  // namespace velmira::cli
