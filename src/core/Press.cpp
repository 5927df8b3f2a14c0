#include "core/Press.h"

#include "core/Captions.h"
#include "core/NumberError.h"
#include "core/ParseLeadingNumber.h"
#include "core/SolarTable.h"
#include "core/SunEvents.h"

namespace velmira {
namespace {

// A press's failure on its way out of the step that met it.
struct Failed {
    PressFailure failure;
};

// Runs a step of the place's part; a number out of range in it fails the
// press naming `input`.
template <class Step>
void ForInput(Input input, Step&& step) {
    try {
        step();
    } catch (const NumberError&) {
        throw Failed{{input, true}};
    }
}

// A value shown: its number, and its caption built in place by `put`.
template <class Put>
void Set(PressResult& result, DayValue value, std::optional<double> number, Put&& put) {
    const auto i = static_cast<std::size_t>(value);
    result.Values[i] = number;
    result.Captions[i].Clear();
    put(result.Captions[i]);
}

// Sunrise, transit and sunset in zone time, or "NON DEF." in all three.
void ShowSunEvents(PressResult& result) {
    const SolarDay& day = result.Day;
    if (!day.SunEventsDefined) {
        for (DayValue value : {DayValue::Sunrise, DayValue::Transit, DayValue::Sunset}) {
            Set(result, value, std::nullopt, [](CaptionText& t) { t.Append(kNoEventCaption); });
        }
        return;
    }
    const auto event = [&](DayValue value, double solarHours) {
        const double hours = ZoneHours(solarHours, day.LongitudeDiff, day.EquationOfTime);
        Set(result, value, WithinDay(hours), [&](CaptionText& t) { PutEventCaption(t, hours); });
    };
    event(DayValue::Sunrise, day.SunriseSolar);
    event(DayValue::Transit, 12);
    event(DayValue::Sunset, day.SunsetSolar);
}

// The place's part, into `result`, which holds the date's.
void RunPlace(PressResult& result, double latitude, double longitudeDiff) {
    SolarDay& day = result.Day;
    day.LongitudeDiff = longitudeDiff;
    if (result.RowFound) {
        ForInput(Input::LongitudeDiff, [&] {
            const double correction = Checked(4 * longitudeDiff);
            Set(result, DayValue::LongitudeCorrection, correction,
                [&](CaptionText& t) { PutSignedCaption(t, correction); });
        });
    }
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
    ForInput(Input::LongitudeDiff, [&] { ShowSunEvents(result); });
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

PressResult PressDate(const SolarDay& carried, std::string_view date) {
    PressResult result;
    result.Day = carried;
    SolarDay& day = result.Day;
    const SolarRowLookup lookup = FindSolarRow(date);
    day.RaOffset = lookup.RaOffset;
    day.RaSign = lookup.RaSign;
    // Kept rule PressWithoutADay: without a matching row the day values
    // stay those the previous press left, and nothing of them is shown.
    if (lookup.Row != nullptr) {
        const SolarRow& row = *lookup.Row;
        result.RowFound = true;
        day.Declination = row.Declination;
        day.EquationOfTime = row.EquationOfTime;
        // The table's equation of time is mean minus true solar time.
        const double equation = -row.EquationOfTime;
        Set(result, DayValue::Declination, row.Declination,
            [&](CaptionText& t) { PutSignedCaption(t, row.Declination); });
        Set(result, DayValue::EquationOfTime, equation, [&](CaptionText& t) { PutEquationOfTimeCaption(t, equation); });
    }
    return result;
}

Outcome<PressResult, PressFailure> PressPlace(const PressResult& date, double latitude, double longitudeDiff) {
    // Built where it is returned to.
    Outcome<PressResult, PressFailure> press(date);
    try {
        RunPlace(press.value(), latitude, longitudeDiff);
    } catch (const Failed& failed) {
        press = failed.failure;
    }
    return press;
}

Outcome<PressResult, PressFailure> Press(const SolarDay& carried, const PressInputs& inputs) {
    const auto latitude = ReadInput(Input::Latitude, inputs.LatitudeText);
    if (!latitude) return latitude.failure();
    const auto longitudeDiff = ReadInput(Input::LongitudeDiff, inputs.LongitudeDiffText);
    if (!longitudeDiff) return longitudeDiff.failure();
    return PressPlace(PressDate(carried, inputs.Date), latitude.value(), longitudeDiff.value());
}

}  // namespace velmira
