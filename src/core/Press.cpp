#include "core/Press.h"

#include "core/Captions.h"
#include "core/NumberError.h"
#include "core/ParseLeadingNumber.h"
#include "core/SolarTable.h"
#include "core/SunriseSunset.h"

namespace velmira {
namespace {

// A press's failure on its way out of the step that met it.
struct Failed {
    PressFailure failure;
};

// Runs a step of a part; a number out of range in it fails the press
// naming `input`.
template <class Step>
void ForInput(Input input, Step&& step) {
    try {
        step();
    } catch (const NumberError&) {
        throw Failed{{input, true}};
    }
}

// A part of the press, in `press`; the failure it met.
template <class Part>
std::optional<PressFailure> Run(PressResult& press, Part&& part) {
    try {
        part(press);
    } catch (const Failed& failed) {
        return failed.failure;
    }
    return std::nullopt;
}

// A value shown: its number, and its caption built in place by `put`.
template <class Put>
void Set(PressResult& result, DayValue value, std::optional<double> number, Put&& put) {
    const auto i = static_cast<std::size_t>(value);
    result.Values[i] = number;
    result.Captions[i].Clear();
    put(result.Captions[i]);
}

// A time of day in zone time, from hours of local true solar time.
void SetEvent(PressResult& result, DayValue value, double solarHours) {
    const SolarDay& day = result.Day;
    const double hours = ZoneHours(solarHours, day.LongitudeDiff, day.EquationOfTime);
    Set(result, value, WithinDay(hours), [&](CaptionText& t) { PutEventCaption(t, hours); });
}

// Declination, equation of time and longitude correction of the matched
// row (the table's equation of time is mean minus true solar time).
void ShowDayValues(PressResult& result, const SolarRow& row) {
    Set(result, DayValue::Declination, row.Declination, [&](CaptionText& t) { PutSignedCaption(t, row.Declination); });
    const double equation = -row.EquationOfTime;
    Set(result, DayValue::EquationOfTime, equation, [&](CaptionText& t) { PutEquationOfTimeCaption(t, equation); });
    const double correction = Checked(4 * result.Day.LongitudeDiff);
    Set(result, DayValue::LongitudeCorrection, correction, [&](CaptionText& t) { PutSignedCaption(t, correction); });
}

void RunDate(PressResult& result, double longitudeDiff, std::string_view date) {
    SolarDay& day = result.Day;
    day.LongitudeDiff = longitudeDiff;
    const SolarRowLookup lookup = FindSolarRow(date);
    day.RaOffset = lookup.RaOffset;
    day.RaSign = lookup.RaSign;
    // Kept rule PressWithoutADay: without a matching row the day values
    // stay those the previous press left, and nothing of them is shown.
    if (lookup.Row != nullptr) {
        result.RowFound = true;
        day.Declination = lookup.Row->Declination;
        day.EquationOfTime = lookup.Row->EquationOfTime;
        ForInput(Input::LongitudeDiff, [&] { ShowDayValues(result, *lookup.Row); });
    }
    // The transit is the same at every latitude; a number out of range in
    // it fails the press only where the sun rises, which the latitude's
    // part finds.
    try {
        SetEvent(result, DayValue::Transit, 12);
    } catch (const NumberError&) {
        result.Values[static_cast<std::size_t>(DayValue::Transit)].reset();
    }
}

void RunLatitude(PressResult& result, double latitude) {
    SolarDay& day = result.Day;
    ForInput(Input::Latitude, [&] {
        const SunEvents events = ComputeSunEvents(latitude, day.Declination);
        result.Latitude = events.Latitude;
        day.Declination = events.Declination;
        day.SunEventsDefined = events.Defined;
        if (events.Defined) {
            day.SunriseSolar = events.SunriseSolar;
            day.SunsetSolar = events.SunsetSolar;
        }
    });
    // Sunrise, transit and sunset in zone time, or "NON DEF." in all three.
    if (!day.SunEventsDefined) {
        for (DayValue value : {DayValue::Sunrise, DayValue::Transit, DayValue::Sunset}) {
            Set(result, value, std::nullopt, [](CaptionText& t) { t.Append(kNoEventCaption); });
        }
        return;
    }
    ForInput(Input::LongitudeDiff, [&] {
        if (!result.Value(DayValue::Transit)) throw NumberError("the transit is out of range");
        SetEvent(result, DayValue::Sunrise, day.SunriseSolar);
        SetEvent(result, DayValue::Sunset, day.SunsetSolar);
    });
}

}  // namespace

std::optional<std::string_view> PressResult::WrittenCaption(std::size_t value) const {
    if (!RowFound && value < static_cast<std::size_t>(DayValue::Sunrise)) return std::nullopt;
    return Captions[value].View();
}

Outcome<double, PressFailure> ReadInput(Input input, std::string_view text) {
    try {
        return ParseLeadingNumber(text);
    } catch (const NumberError&) {
        return PressFailure{input, false};
    }
}

Outcome<PressResult, PressFailure> PressDate(const SolarDay& carried, double longitudeDiff, std::string_view date) {
    PressResult result;
    result.Day = carried;
    if (const auto failure = Run(result, [&](PressResult& r) { RunDate(r, longitudeDiff, date); })) return *failure;
    return result;
}

std::optional<PressFailure> PressLatitude(PressResult& press, double latitude) {
    return Run(press, [&](PressResult& r) { RunLatitude(r, latitude); });
}

Outcome<PressResult, PressFailure> Press(const SolarDay& carried, const PressInputs& inputs) {
    const auto latitude = ReadInput(Input::Latitude, inputs.LatitudeText);
    if (!latitude) return latitude.failure();
    const auto longitudeDiff = ReadInput(Input::LongitudeDiff, inputs.LongitudeDiffText);
    if (!longitudeDiff) return longitudeDiff.failure();
    auto press = PressDate(carried, longitudeDiff.value(), inputs.Date);
    if (!press) return press;
    if (const auto failure = PressLatitude(press.value(), latitude.value())) return *failure;
    return press;
}

}  // namespace velmira
