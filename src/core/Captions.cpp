#include "core/Captions.h"

#include "core/Format.h"

namespace velmira {

std::string SignedCaption(double value) { return FormatSigned(value > 0 ? "+" : "-", value); }

std::string EquationOfTimeCaption(double trueMinusMean) {
    return FormatSigned(trueMinusMean < 0 ? "-" : "+", trueMinusMean);
}

std::string EventCaption(double hours) { return FormatHours(HoursMember::Day, hours); }

std::string CountedHoursCaption(double hours) { return FormatHours(HoursMember::Live, hours); }

std::string TemporaryHoursCaption(double hours, bool daytime) {
    std::string text = FormatHours(HoursMember::Live, hours);
    text += daytime ? " di GIORNO" : " di NOTTE";
    return text;
}

}  // namespace velmira
