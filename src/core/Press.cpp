#include "core/Press.h"

#include <string>

#include "core/Captions.h"
#include "core/NumberError.h"
#include "core/ParseLeadingNumber.h"
#include "core/SolarTable.h"
#include "core/SunEvents.h"

namespace velmira {
namespace {

struct Failed {
    PressFailure failure;
};

// Runs a step; a number out of range in it fails the press naming `input`.
template <class Step>
auto ForInput(Input input, bool textsRead, Step&& step) {
    try {
        return step();
    } catch (const NumberError&) {
        throw Failed{{input, textsRead}};
    }
}

// A value shown: its number, and its caption built in place by `put`.
template <class Put>
void Set(PressTexts& result, DayValue value, std::optional<double> number, Put&& put) {
    const auto i = static_cast<std::size_t>(value);
    result.Values[i] = number;
    result.Captions[i].Clear();
    put(result.Captions[i]);
}

// Declination, equation of time (the table's is mean minus true solar
// time) and longitude correction of the matched row.
void ShowDayValues(PressTexts& result, const SolarRow& row) {
    Set(result, DayValue::Declination, row.Declination, [&](CaptionText& t) { PutSignedCaption(t, row.Declination); });
    const double equation = -row.EquationOfTime;
    Set(result, DayValue::EquationOfTime, equation, [&](CaptionText& t) { PutEquationOfTimeCaption(t, equation); });
    const double correction = Checked(4 * result.Day.LongitudeDiff);
    Set(result, DayValue::LongitudeCorrection, correction, [&](CaptionText& t) { PutSignedCaption(t, correction); });
}

// Sunrise, transit and sunset in zone time, or "NON DEF." in all three.
// The transit, the same at every latitude, was shown by ShowTransit; it
// stays unless the sun does not rise.
void ShowSunEvents(PressTexts& result, const TransitShown& transit) {
    const SolarDay& day = result.Day;
    if (!day.SunEventsDefined) {
        for (DayValue value : {DayValue::Sunrise, DayValue::Transit, DayValue::Sunset}) {
            Set(result, value, std::nullopt, [](CaptionText& t) { t.Append(kNoEventCaption); });
        }
        return;
    }
    if (transit.Failed) throw NumberError("the transit is out of range");
    const auto event = [&](DayValue value, double hours) {
        Set(result, value, WithinDay(hours), [&](CaptionText& t) { PutEventCaption(t, hours); });
    };
    event(DayValue::Sunrise, ZoneHours(day.SunriseSolar, day.LongitudeDiff, day.EquationOfTime));
    event(DayValue::Sunset, ZoneHours(day.SunsetSolar, day.LongitudeDiff, day.EquationOfTime));
}

// The transit in zone time, shown as if the sun rises: a number out of
// range in it fails the press only where the sun does rise.
TransitShown ShowTransit(PressTexts& result) {
    const SolarDay& day = result.Day;
    try {
        const double hours = ZoneHours(12, day.LongitudeDiff, day.EquationOfTime);
        Set(result, DayValue::Transit, WithinDay(hours), [&](CaptionText& t) { PutEventCaption(t, hours); });
        return TransitShown{false};
    } catch (const NumberError&) {
        return TransitShown{true};
    }
}

PressNumbers Read(std::string_view latitudeText, std::string_view longitudeDiffText) {
    PressNumbers numbers{};
    numbers.Latitude = ForInput(Input::Latitude, false, [&] { return ParseLeadingNumber(latitudeText); });
    numbers.LongitudeDiff =
        ForInput(Input::LongitudeDiff, false, [&] { return ParseLeadingNumber(longitudeDiffText); });
    return numbers;
}

// The part of a press that depends on the date and the longitude
// difference alone.
TransitShown RunDate(const SolarDay& carried, double longitudeDiff, std::string_view date, PressTexts& result) {
    result.Day = carried;
    result.Latitude = 0;
    result.RowFound = false;
    result.Values.fill(std::nullopt);
    for (CaptionText& caption : result.Captions) caption.Clear();
    SolarDay& day = result.Day;
    day.LongitudeDiff = longitudeDiff;

    ForInput(Input::LongitudeDiff, true, [&] {
        const SolarRowLookup lookup = FindSolarRow(date);
        day.RaOffset = lookup.RaOffset;
        day.RaSign = lookup.RaSign;
        // Kept rule PressWithoutADay: without a matching row the day values
        // stay those the previous press left, and nothing of them is shown.
        if (lookup.Row != nullptr) {
            result.RowFound = true;
            day.Declination = lookup.Row->Declination;
            day.EquationOfTime = lookup.Row->EquationOfTime;
            ShowDayValues(result, *lookup.Row);
        }
    });
    return ShowTransit(result);
}

// The rest of the press, at a latitude.
void RunLatitude(double latitude, const TransitShown& transit, PressTexts& result) {
    SolarDay& day = result.Day;
    ForInput(Input::Latitude, true, [&] {
        const SunEvents events = ComputeSunEvents(latitude, day.Declination);
        result.Latitude = events.Latitude;
        day.Declination = events.Declination;
        day.SunEventsDefined = events.Defined;
        if (events.Defined) {
            day.SunriseSolar = events.SunriseSolar;
            day.SunsetSolar = events.SunsetSolar;
        }
    });
    ForInput(Input::LongitudeDiff, true, [&] { ShowSunEvents(result, transit); });
}

}  // namespace

std::optional<std::string_view> PressResult::WrittenCaption(std::size_t value) const {
    if (!RowFound && value < static_cast<std::size_t>(DayValue::Sunrise)) return std::nullopt;
    return Values[value].Caption;
}

Outcome<PressNumbers, PressFailure> ReadPressNumbers(std::string_view latitudeText,
                                                     std::string_view longitudeDiffText) {
    try {
        return Read(latitudeText, longitudeDiffText);
    } catch (const Failed& failed) {
        return failed.failure;
    }
}

std::optional<PressFailure> PressInto(const SolarDay& carried, const PressNumbers& numbers, std::string_view date,
                                      PressTexts& out) {
    try {
        RunLatitude(numbers.Latitude, RunDate(carried, numbers.LongitudeDiff, date, out), out);
    } catch (const Failed& failed) {
        return failed.failure;
    }
    return std::nullopt;
}

void PressDateInto(const SolarDay& carried, double longitudeDiff, std::string_view date, PressedDate& out) {
    out.Failure.reset();
    try {
        out.Transit = RunDate(carried, longitudeDiff, date, out.Texts);
    } catch (const Failed& failed) {
        out.Failure = failed.failure;
    }
}

std::optional<PressFailure> PressAtLatitude(const PressedDate& date, double latitude, PressTexts& out) {
    if (date.Failure) return date.Failure;
    out = date.Texts;
    try {
        RunLatitude(latitude, date.Transit, out);
    } catch (const Failed& failed) {
        return failed.failure;
    }
    return std::nullopt;
}

Outcome<PressResult, PressFailure> Press(const SolarDay& carried, const PressNumbers& numbers, std::string_view date) {
    PressTexts texts;
    if (const std::optional<PressFailure> failure = PressInto(carried, numbers, date, texts)) return *failure;
    PressResult result{texts.Day, texts.Latitude, texts.RowFound, {}};
    for (std::size_t i = 0; i < kDayValueCount; ++i) {
        result.Values[i].Value = texts.Values[i];
        result.Values[i].Caption.assign(texts.Captions[i].View());
    }
    return result;
}

Outcome<PressResult, PressFailure> Press(const SolarDay& carried, const PressInputs& inputs) {
    auto numbers = ReadPressNumbers(inputs.LatitudeText, inputs.LongitudeDiffText);
    if (!numbers) return numbers.failure();
    return Press(carried, numbers.value(), inputs.Date);
}

}  // namespace velmira
