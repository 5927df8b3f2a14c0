#include "core/Moment.h"

#include <cmath>
#include <string_view>

#include "core/Angles.h"
#include "core/Captions.h"
#include "core/Format.h"
#include "core/NumberError.h"

namespace velmira {
namespace {

// True solar time below -SunriseSolar lies before the previous day's sunset
// (far west of the zone meridian just after midnight, on a very short night):
// the last sunset and the start of the current day or night are then one or
// more days further back than the formulas assume, which would make them
// give hours below zero. That holds only where the day's events come in
// their order, the previous day's sunset (SunsetSolar - 24, that is
// -SunriseSolar) not after sunrise and sunrise not after sunset:
// 0 <= SunriseSolar <= 12, as for every latitude within -90..90. Beyond the
// poles sunrise can come out negative or after sunset; there the formulas
// define the hours as they stand and are used unchanged.
bool EventsInOrder(double sunrise) { return sunrise >= 0 && sunrise <= 12; }

// Whole days to go back so that the last event at true solar time `event`
// lies before `tsh`: 0 normally, 1 or more before the previous day's event.
double DaysBack(double tsh, double event, bool inOrder) {
    const double since = (tsh + 24) - event;
    return inOrder && since < 0 ? std::ceil(-since / 24) : 0;
}

// Hours since the last event at true solar time `event`: today's when it
// has passed, otherwise the previous day's, or one further back.
double SinceLast(double tsh, double event, bool inOrder) {
    if (tsh >= event) return tsh - event;
    const double since = (tsh + 24) - event;
    return since < 0 ? since + DaysBack(tsh, event, inOrder) * 24 : since;
}

// Where the day's events are out of order (beyond the poles) the formulas
// can give hours below 0, which no caption can show, Babylonian hours past 24
// after a negative sunrise, or more than twelve temporary hours on a "night"
// of negative length. There a value outside its range is brought into it by
// whole cycles: Italian and Babylonian hours by whole days, since the same
// event recurs every 24 hours, and temporary hours by whole sets of twelve, a
// day's or a night's count. A value within the range is shown as the formula
// gives it, and days whose events are in order keep their formulas' values.
double WithinCycle(double hours, double cycle, bool inOrder) {
    if (inOrder || (hours >= 0 && hours <= cycle)) return hours;
    return Checked(hours - cycle * std::floor(hours / cycle));
}

// Builds the captions in place, counting those built.
class Builder {
public:
    explicit Builder(MomentTexts& out) : out_(out) { out_.BuiltCount = 0; }
    template <class Put>
    void Add(TimeSystem system, std::optional<double> value, Put&& put) {
        const auto i = static_cast<std::size_t>(system);
        out_.Captions[i].Clear();
        put(out_.Captions[i]);
        out_.Values[i] = value;
        ++out_.BuiltCount;
    }
    void AddNone(TimeSystem system) {
        Add(system, std::nullopt, [](CaptionText& text) { text.Append(kNoHoursCaption); });
    }

private:
    MomentTexts& out_;
};

// The sidereal time's term from the sun's right ascension, in seconds.
double SiderealTerm(const SolarDay& s) {
    const AngleConstants& angles = Angles();
    const double declinationRadians = Checked(s.Declination * angles.DegToRad);
    const double sine = Checked(std::sin(std::fabs(declinationRadians)) / std::sin(kObliquity * angles.DegToRad));
    const double lambda = sine != 1 ? Checked(std::atan(sine / std::sqrt(1 - sine * sine)) * angles.RadToDeg) : 90;
    const double t = Checked(std::tan(lambda * angles.DegToRad) * std::cos(kObliquity * angles.DegToRad));
    const double alpha = lambda != 90 ? Checked(std::atan(t) * angles.RadToDeg) : 90;
    const double rightAscension = s.RaOffset + s.RaSign * alpha;
    return 3600 * (rightAscension / 15 + 12);
}

void Build(const MomentDay& d, const ClockFields& clock, Builder& out) {
    const SolarDay& s = d.Day;
    // Continuous times, in seconds.
    const double zoneSeconds = 3600 * clock.hours + 60 * clock.minutes + clock.seconds;
    const double longitudeTerm = Checked((s.LongitudeDiff * 4) * 60);
    const double localMeanSeconds = Checked(zoneSeconds + longitudeTerm);
    const double equationTerm = Checked(s.EquationOfTime * 60);
    const double localTrueSeconds = Checked(localMeanSeconds - equationTerm);
    if (d.Failed) throw NumberError("the sun's right ascension is out of range");
    const double siderealSeconds = Checked(localTrueSeconds + d.SiderealTerm);

    out.Add(TimeSystem::ZoneMean, WithinDay(zoneSeconds / 3600), [&](CaptionText& t) { PutClockEcho(t, clock); });
    const auto seconds = [&](TimeSystem system, double value) {
        out.Add(system, WithinDay(value / 3600), [&](CaptionText& t) { PutSeconds(t, value); });
    };
    seconds(TimeSystem::LocalMean, localMeanSeconds);
    seconds(TimeSystem::LocalTrue, localTrueSeconds);
    seconds(TimeSystem::Sidereal, siderealSeconds);

    // Hours from sunset and sunrise, temporary hours.
    double trueSolarHours = localTrueSeconds / 3600;
    if (trueSolarHours > 24) trueSolarHours -= 24;

    if (!s.SunEventsDefined) {
        out.AddNone(TimeSystem::Italian);
        out.AddNone(TimeSystem::Babylonian);
        out.AddNone(TimeSystem::Temporary);
        return;
    }
    const double sunrise = s.SunriseSolar;
    const double sunset = s.SunsetSolar;
    const bool inOrder = EventsInOrder(sunrise);

    const double italianHours = WithinCycle(Checked(SinceLast(trueSolarHours, sunset, inOrder)), 24, inOrder);
    out.Add(TimeSystem::Italian, italianHours, [&](CaptionText& t) { PutCountedHoursCaption(t, italianHours); });

    const double babylonianHours = WithinCycle(Checked(SinceLast(trueSolarHours, sunrise, inOrder)), 24, inOrder);
    out.Add(TimeSystem::Babylonian, babylonianHours,
            [&](CaptionText& t) { PutCountedHoursCaption(t, babylonianHours); });

    // Temporary hours are counted within the day or night that holds the
    // last sunset found above.
    const double tsh = trueSolarHours + DaysBack(trueSolarHours, sunset, inOrder) * 24;
    const double dayLength = sunset - sunrise;
    const double nightLength = (sunrise + 24) - sunset;
    double temporaryHours = 0;
    bool day = false;
    if (nightLength == 0) {
        // The sun never sets: the whole day is day, in twelve hours from sunrise.
        const double dayFactor = Checked(12 / dayLength);
        temporaryHours = Checked((tsh >= sunrise ? tsh - sunrise : (tsh + 24) - sunrise) * dayFactor);
        day = true;
    } else if (dayLength == 0) {
        // The sun only touches the horizon at noon: the whole day is night.
        const double nightFactor = Checked(12 / nightLength);
        temporaryHours = Checked((tsh >= sunset ? tsh - sunset : (tsh + 24) - sunset) * nightFactor);
    } else {
        const double dayFactor = Checked(12 / dayLength);
        const double nightFactor = Checked(12 / nightLength);
        if (tsh >= sunrise && tsh <= sunset) {
            temporaryHours = Checked((tsh - sunrise) * dayFactor);
            day = true;
        }
        if (tsh <= sunrise) {
            temporaryHours = Checked(((tsh + 24) - sunset) * nightFactor);
            day = false;
        }
        if (tsh >= sunset) {
            temporaryHours = Checked((tsh - sunset) * nightFactor);
            day = false;
        }
    }
    temporaryHours = WithinCycle(temporaryHours, 12, inOrder);
    out.Add(TimeSystem::Temporary, temporaryHours,
            [&](CaptionText& t) { PutTemporaryHoursCaption(t, temporaryHours, day); });
}

}  // namespace

MomentDay PrepareMomentDay(const SolarDay& day) {
    MomentDay prepared{day, 0, false};
    try {
        prepared.SiderealTerm = SiderealTerm(day);
    } catch (const NumberError&) {
        prepared.Failed = true;
    }
    return prepared;
}

std::optional<Input> ComputeMomentTexts(const MomentDay& day, const ClockFields& clock, MomentTexts& out) {
    Builder builder(out);
    try {
        Build(day, clock, builder);
    } catch (const NumberError&) {
        return Input::LongitudeDiff;
    }
    return std::nullopt;
}

Outcome<Moment, MomentFailure> ComputeMoment(const SolarDay& day, const ClockFields& clock) {
    MomentTexts texts;
    const std::optional<Input> failed = ComputeMomentTexts(PrepareMomentDay(day), clock, texts);
    Moment moment;
    for (std::size_t i = 0; i < texts.BuiltCount; ++i) {
        moment.Systems[i].Value = texts.Values[i];
        moment.Systems[i].Caption.assign(texts.Captions[i].View());
    }
    if (failed) return MomentFailure{*failed, std::move(moment), texts.BuiltCount};
    return moment;
}

}  // namespace velmira
