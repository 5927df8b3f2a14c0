#include "cli/TextOutput.h"

#include <algorithm>

#include "core/Captions.h"

namespace velmira::cli {
namespace {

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

// The time systems' columns of a table are as wide as their titles, and
// Italian hours as wide as "NON DEFINITO".
std::size_t TableTimeWidth(std::size_t i) { return std::max(TimeTitle(i).size(), kNoHoursCaption.size()); }

}  // namespace

TimeWidths TitleWidths() {
    TimeWidths widths{};
    for (std::size_t i = 0; i < kTimeDisplays; ++i) widths[i] = TimeTitle(i).size();
    return widths;
}

void Widen(TimeWidths& widths, const TimeCaptionTexts& times) {
    for (std::size_t i = 0; i < kTimeDisplays; ++i) widths[i] = std::max(widths[i], times[i].size());
}

TextOneDay::TextOneDay(OutputBuffer& out, bool oneMoment, const TimeWidths& widths)
    : out_(out), oneMoment_(oneMoment), widths_(widths) {
    for (std::size_t i = 0; i < kDayDisplays; ++i) titleWidth_ = std::max(titleWidth_, DayTitle(i).size());
    for (std::size_t i = 0; i < kTimeDisplays; ++i) titleWidth_ = std::max(titleWidth_, TimeTitle(i).size());
}

void TextOneDay::Day(const RowNames&, const DayCaptionTexts& day, const DayNumbers&) {
    for (std::size_t i = 0; i < kDayDisplays; ++i) Line(DayTitle(i), day[i]);
}

void TextOneDay::Moment(std::string_view, const TimeCaptionTexts& times, const TimeNumbers&, const SunNumbers&) {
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

void TextOneDay::Line(std::string_view title, std::string_view caption) {
    std::string& out = out_.Text();
    out += title;
    out.append(titleWidth_ - title.size() + 2, ' ');
    out += caption;
    out += '\n';
}

TextTable::TextTable(OutputBuffer& out, const TableShape& shape)
    : out_(out),
      shape_(shape),
      widths_{10, 6, std::max<std::size_t>(4, shape.latitudeWidth), std::max<std::size_t>(10, shape.longitudeDiffWidth),
              8} {
    std::string& header = out_.Text();
    if (shape.dates) Cell(header, "Data", kDate);
    Cell(header, "Giorno", kDay);
    Cell(header, "LAT.", kLatitude);
    Cell(header, "DIF. LONG.", kLongitudeDiff);
    for (std::size_t i = 0; i < kDayDisplays; ++i) AppendCell(header, DayTitle(i), DayTitle(i).size());
    if (shape.times) {
        Cell(header, "Ora", kTime);
        for (std::size_t i = 0; i < kTimeDisplays; ++i) AppendCell(header, TimeTitle(i), TableTimeWidth(i));
    }
    EndLine(header);
}

void TextTable::Day(const RowNames& names, const DayCaptionTexts& day, const DayNumbers&) {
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

void TextTable::Moment(std::string_view time, const TimeCaptionTexts& times, const TimeNumbers&, const SunNumbers&) {
    std::string& out = out_.Text();
    out += prefix_;
    Cell(out, time, kTime);
    for (std::size_t i = 0; i < kTimeDisplays; ++i) AppendCell(out, times[i], TableTimeWidth(i));
    EndLine(out);
}

void TextTable::Cell(std::string& out, std::string_view text, Column column) const {
    AppendCell(out, text, widths_[column]);
}

}  // namespace velmira::cli
