#pragma once
// The text output: columns for a reader, in the window's own titles and
// captions, lines ended by LF.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "cli/Output.h"

namespace velmira::cli {

// For the text of one place and one day with a range of times: the widths
// of the seven columns, which the widest caption of each sets.
using TimeWidths = std::array<std::size_t, kTimeDisplays>;
TimeWidths TitleWidths();
void Widen(TimeWidths& widths, const TimeCaptionTexts& times);

// One place and one day: the six day values one to a line, title then
// caption, the captions aligned in one column:
//   Decl. Sole                 +23:26
//   ...
// then, for one moment, a blank line and the seven time systems the same
// way (all thirteen captions in one column); for a range of times, a blank
// line and a table with the seven titles as its header and a row per time,
// each column as wide as its widest caption (`widths`), two spaces apart.
class TextOneDay final : public RowWriter {
public:
    TextOneDay(OutputBuffer& out, bool oneMoment, const TimeWidths& widths);
    void Day(const RowNames& names, const DayCaptionTexts& day, const DayNumbers& values) override;
    void Moment(std::string_view time, const TimeCaptionTexts& times, const TimeNumbers& values,
                const SunNumbers& sun) override;
    void End() override {}

private:
    void Line(std::string_view title, std::string_view caption);

    OutputBuffer& out_;
    bool oneMoment_;
    TimeWidths widths_;
    std::size_t titleWidth_ = 0;
    bool headed_ = false;
};

// A table: a header line of titles, "Data" (when the days are dates),
// "Giorno", "LAT.", "DIF. LONG.", the six day values' titles and, with
// times, "Ora" and the seven time systems' titles; then a line per row.
// Columns are two spaces apart, each as wide as its title or, for those
// that name a row, its widest text; the time systems' as wide as their
// titles and at least "NON DEFINITO". No line ends in spaces.
class TextTable final : public RowWriter {
public:
    TextTable(OutputBuffer& out, const TableShape& shape);
    void Day(const RowNames& names, const DayCaptionTexts& day, const DayNumbers& values) override;
    void Moment(std::string_view time, const TimeCaptionTexts& times, const TimeNumbers& values,
                const SunNumbers& sun) override;
    void End() override {}

private:
    enum Column { kDate, kDay, kLatitude, kLongitudeDiff, kTime };
    void Cell(std::string& out, std::string_view text, Column column) const;

    OutputBuffer& out_;
    TableShape shape_;
    std::array<std::size_t, 5> widths_;
    std::string prefix_;  // the cells of the row before its time
};

}  // namespace velmira::cli
