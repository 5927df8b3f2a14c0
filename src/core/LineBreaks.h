#pragma once
// The one rule for the line breaks of a text that reaches the core from a
// text box: the core holds UTF-8 with every line break as carriage return
// + line feed.
#include <string>
#include <string_view>

namespace velmira {

// Every line break — a line feed, U+2028 or U+2029 — as CR LF; a CR LF
// stays one line break, and every other character, a lone carriage return
// and a non-breaking space among them, stays as it is. Into `typed`.
void ToCoreLineBreaks(std::string_view text, std::string& typed);
std::string ToCoreLineBreaks(std::string_view text);

}  // namespace velmira
