#pragma once
// Decimal numbers as velmira-cli writes them: exactly, from the decimals
// the command line read (options/Decimal.h).
#include <string>

#include "options/Decimal.h"

namespace velmira::cli {

using options::Decimal;
using options::ParseDecimal;
using options::ScaledTo;

// The text of a decimal with `decimals` decimals (at least its own), "." as
// the point, no sign for zero.
std::string DecimalText(Decimal value, int decimals);
// The text of a decimal without the zeros that end its decimals ("-2.52",
// "15").
std::string ShortDecimalText(Decimal value);

}  // namespace velmira::cli
