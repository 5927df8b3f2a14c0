#include "cli/JsonOutput.h"

#include <charconv>
#include <cstdint>

namespace velmira::cli {
namespace {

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

}  // namespace

void JsonOneDay::Day(const RowNames& names, const DayCaptionTexts& day, const DayNumbers& values) {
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

void JsonOneDay::Moment(std::string_view time, const TimeCaptionTexts& times, const TimeNumbers& values,
                        const SunNumbers& sun) {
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

void JsonOneDay::End() {
    if (!times_)
        out_.Text() += "\n}\n";
    else
        out_.Text() += moments_ == 0 ? "]\n}\n" : "\n  ]\n}\n";
}

JsonTable::JsonTable(OutputBuffer& out, const TableShape& shape) : out_(out), shape_(shape) {
    std::string& header = out_.Text();
    header += "{\n  ";
    if (!shape.model.empty()) {
        header += "\"input\": {";
        AppendModelMembers(header, shape, true);
        header += "},\n  ";
    }
    header += "\"rows\": [";
}

void JsonTable::Day(const RowNames& names, const DayCaptionTexts& day, const DayNumbers& values) {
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

void JsonTable::Moment(std::string_view time, const TimeCaptionTexts& times, const TimeNumbers& values,
                       const SunNumbers& sun) {
    std::string& out = Row();
    AppendJsonMember(out, "time", time, false);
    for (std::size_t i = 0; i < kTimeDisplays; ++i) AppendJsonMember(out, TimeKey(i), times[i], false);
    ((out += ", \"values\": {") += dayValues_) += ", ";
    AppendValueMembers(out, values, TimeKey);
    AppendSunMembers(out, sun);
    out += "}}";
}

void JsonTable::End() { out_.Text() += rows_ == 0 ? "]\n}\n" : "\n  ]\n}\n"; }

std::string& JsonTable::Row() {
    std::string& out = out_.Text();
    out += rows_ == 0 ? "\n    {" : ",\n    {";
    out += prefix_;
    ++rows_;
    return out;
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
