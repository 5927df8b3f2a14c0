#include "core/Captions.h"

namespace velmira {
namespace {

// The text of a caption built in place.
template <class Put>
std::string Built(Put&& put) {
    CaptionText text;
    put(text);
    return std::string(text.View());
}

}  // namespace

void PutSignedCaption(CaptionText& out, double value) {
    out.Append(value > 0 ? "+" : "-");
    PutSixtieths(out, value);
}

void PutEquationOfTimeCaption(CaptionText& out, double trueMinusMean) {
    out.Append(trueMinusMean < 0 ? "-" : "+");
    PutSixtieths(out, trueMinusMean);
}

void PutEventCaption(CaptionText& out, double hours) { PutHours(out, HoursMember::Day, hours); }

void PutCountedHoursCaption(CaptionText& out, double hours) { PutHours(out, HoursMember::Live, hours); }

void PutTemporaryHoursCaption(CaptionText& out, double hours, bool daytime) {
    PutHours(out, HoursMember::Live, hours);
    // Each word appended as a text of known length: a few moves.
    if (daytime) {
        out.Append(" di GIORNO");
    } else {
        out.Append(" di NOTTE");
    }
}

std::string SignedCaption(double value) {
    return Built([&](CaptionText& text) { PutSignedCaption(text, value); });
}

std::string EquationOfTimeCaption(double trueMinusMean) {
    return Built([&](CaptionText& text) { PutEquationOfTimeCaption(text, trueMinusMean); });
}

std::string EventCaption(double hours) {
    return Built([&](CaptionText& text) { PutEventCaption(text, hours); });
}

std::string CountedHoursCaption(double hours) {
    return Built([&](CaptionText& text) { PutCountedHoursCaption(text, hours); });
}

std::string TemporaryHoursCaption(double hours, bool daytime) {
    return Built([&](CaptionText& text) { PutTemporaryHoursCaption(text, hours, daytime); });
}

}  // namespace velmira
