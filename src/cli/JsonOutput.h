#pragma once
// The JSON output (RFC 8259, UTF-8): one object, its members in a fixed
// order, each member of the outer object on a line of its own and each
// element of its array on a line of its own; the captions as strings
// beside their numbers. A "values" object holds each caption's number, unrounded, in
// the caption's unit and sign (degrees, minutes, hours: DayNumbers and
// TimeNumbers), null where the caption says there is none ("NON DEF.",
// "NON DEFINITO"), each the shortest text that reads back as the same
// double; a time's ends with the sun's "hour_angle", "altitude" and
// "azimuth" (SunNumbers). The keys are those of Display (app/Display.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cli/Output.h"

namespace velmira::cli {

// One place and one day:
//   {
//     "input": {"lat": ..., "lon_diff": ..., "day": ...},
//     "day": {"declination": ..., ..., "sunset": ..., "values": {...}},
//     "times": [
//       {"time": ..., "zone_mean": ..., ..., "temporary": ..., "values": {...}}
//     ]
//   }
// "times" left out without a time. With the ephemeris model "input" also
// names the date, the longitude ("lon"), the zone ("tz"), the model and
// the horizon.
class JsonOneDay final : public RowWriter {
public:
    JsonOneDay(OutputBuffer& out, const TableShape& shape) : out_(out), shape_(shape), times_(shape.times) {}
    void Day(const RowNames& names, const DayCaptionTexts& day, const DayNumbers& values) override;
    void Moment(std::string_view time, const TimeCaptionTexts& times, const TimeNumbers& values,
                const SunNumbers& sun) override;
    void End() override;

private:
    OutputBuffer& out_;
    TableShape shape_;
    bool times_;
    std::size_t moments_ = 0;
};

// A table: {"rows": [...]}, a row per place, day and time, one to a line:
//   {"date": ..., "day": ..., "lat": ..., "lon_diff": ..., "declination": ..., ..., "sunset": ...,
//    "time": ..., "zone_mean": ..., ..., "temporary": ..., "values": {...}}
// "date" only when the days are dates, "time" and the time systems only
// with times; the row's "values" hold the day values' numbers, then the
// time systems' and the sun's. With the ephemeris model
// {"input": {"lon", "tz", "model", "horizon"}, "rows": [...]}.
class JsonTable final : public RowWriter {
public:
    JsonTable(OutputBuffer& out, const TableShape& shape);
    void Day(const RowNames& names, const DayCaptionTexts& day, const DayNumbers& values) override;
    void Moment(std::string_view time, const TimeCaptionTexts& times, const TimeNumbers& values,
                const SunNumbers& sun) override;
    void End() override;

private:
    // A new row, begun with the members that name it and the day values.
    std::string& Row();

    OutputBuffer& out_;
    TableShape shape_;
    std::string prefix_;     // the members that name the row, and the day's captions
    std::string dayValues_;  // the day's members of the row's "values"
    std::uint64_t rows_ = 0;
};

// A JSON string literal of UTF-8 text.
void AppendJsonString(std::string& out, std::string_view text);
// A JSON number, the shortest text that reads back as the same double; null
// for none.
void AppendJsonNumber(std::string& out, const std::optional<double>& value);

}  // namespace velmira::cli
