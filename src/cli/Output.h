#pragma once
// The three output formats of velmira-cli.
//
// text: the day values one to a line, title then caption, the captions
// aligned in one column; a blank line; then for one moment the seven time
// systems the same way, or for a range a table with the seven titles as
// header and one row per time, columns two spaces apart.
// csv (RFC 4180, CRLF): a header row, then one row per time: the time, the
// six day values, the seven time systems.
// json: {"input": {"lat", "lon_diff", "day"}, "day": {...}, "times": [{...}]}.
#include <string>
#include <string_view>

#include "cli/Displays.h"
#include "cli/Options.h"

namespace velmira::cli {

struct Input {
    std::string_view latitude;
    std::string_view longitudeDiff;
    std::string_view dayLabel;
};

std::string RenderText(const Displays& displays, bool table);
std::string RenderCsv(const Displays& displays);
std::string RenderJson(const Input& input, const Displays& displays);

// One CSV field as RFC 4180 wants it: quoted when it holds a comma, a
// double quote, CR or LF, with its double quotes doubled.
std::string CsvField(std::string_view text);
// A JSON string literal of UTF-8 text.
std::string JsonString(std::string_view text);

}  // namespace velmira::cli
