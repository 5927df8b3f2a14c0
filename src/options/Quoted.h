#pragma once
// A user's text inside a one-line message.
#include <string>
#include <string_view>

namespace velmira::options {

// Quoted in « », control characters escaped (\x0A), and beyond its first
// 40 characters cut short with "…" (a character being a UTF-8 sequence,
// never split).
std::string Quoted(std::string_view text);

}  // namespace velmira::options
