#pragma once
// The CSV output, as RFC 4180 has it: fields separated by commas, a field
// in double quotes (its double quotes doubled) when it holds a comma, a
// double quote, CR or LF, every row ended by CR LF; a header row of keys
// first. The fields are the captions as the window shows them; the keys
// are those of Display (app/Display.h): "declination", ..., "temporary".
#include <string>
#include <string_view>

#include "cli/Output.h"

namespace velmira::cli {

// One place and one day, with a time: the header
//   time,declination,...,sunset,zone_mean,...,temporary
// then a row per time: the time as given or written, the six day values,
// the seven time systems. With the sun's columns (--sun), after the time
// systems: hour_angle,altitude,azimuth, in degrees with six decimals, a
// field empty where a value is absent.
class CsvOneDay final : public RowWriter {
public:
    CsvOneDay(OutputBuffer& out, bool sunColumns) : out_(out), sunColumns_(sunColumns) {}
    void Day(const RowNames& names, const DayCaptionTexts& day, const DayNumbers& values) override;
    void Moment(std::string_view time, const TimeCaptionTexts& times, const TimeNumbers& values,
                const SunNumbers& sun) override;
    void End() override {}

private:
    OutputBuffer& out_;
    bool sunColumns_;
    std::string dayFields_;  // ",field,field..." of the day's captions, the same in each of its rows
};

// A table: the header
//   [date,]day,lat,lon_diff,declination,...,sunset[,time,zone_mean,...,temporary[,hour_angle,altitude,azimuth]]
// then a row per place, day and time: the date ("2026-06-21", when the
// days are dates), the day's label, the latitude and the longitude
// difference as the rows name them, the six day values and, with times,
// the time, the seven time systems and the sun's columns as above.
class CsvTable final : public RowWriter {
public:
    CsvTable(OutputBuffer& out, const TableShape& shape);
    void Day(const RowNames& names, const DayCaptionTexts& day, const DayNumbers& values) override;
    void Moment(std::string_view time, const TimeCaptionTexts& times, const TimeNumbers& values,
                const SunNumbers& sun) override;
    void End() override {}

private:
    OutputBuffer& out_;
    TableShape shape_;
    std::string prefix_;  // the fields of the row before its time
};

// One CSV field: as it stands, or in double quotes with its double quotes
// doubled when it holds a comma, a double quote, CR or LF.
void AppendCsvField(std::string& out, std::string_view text);

}  // namespace velmira::cli
