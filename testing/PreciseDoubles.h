#pragma once
// The ports of the window on the precise model in memory: a zone's clock
// that shows whatever year and time it is told, and a sky that records what
// it is asked and answers with captions made from the question.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/PreciseMode.h"

namespace velmira::testing {

class FixedCalendarClock : public CalendarClock {
public:
    FixedCalendarClock(int y, std::string time) : year(y), text(std::move(time)) {}
    int year;
    std::string text;
    CalendarDay today{year, 1, 1};
    int summer = 0;
    int Year() override { return year; }
    std::string TimeOfDayText() override { return text; }
    CalendarDay Today() override { return today; }
    int SummerOffsetSeconds() override { return summer; }
};

class MemorySky : public PreciseSky {
public:
    struct DayAsked {
        CalendarDay date;
        double latitude;
        double longitudeDiff;
    };
    std::vector<DayAsked> days;
    std::vector<double> moments;              // the clock seconds asked for
    std::vector<std::optional<int>> summers;  // and the summer time given with them
    bool dayFails = false;
    bool momentFails = false;

    std::string ZoneName() const override { return "Europe/Rome"; }
    // Each caption names the date (day values) or the clock seconds (systems).
    std::optional<PreciseDayTexts> StartDay(const CalendarDay& date, double latitude, double longitudeDiff) override {
        if (dayFails) return std::nullopt;
        days.push_back({date, latitude, longitudeDiff});
        PreciseDayTexts texts;
        for (std::string& t : texts) t = std::to_string(date.Month) + "/" + std::to_string(date.Day);
        return texts;
    }
    std::optional<PreciseMomentTexts> MomentAt(double clockSeconds, std::optional<int> summer) override {
        if (momentFails) return std::nullopt;
        moments.push_back(clockSeconds);
        summers.push_back(summer);
        PreciseMomentTexts texts;
        for (std::string& t : texts) t = std::to_string(static_cast<long long>(clockSeconds));
        return texts;
    }
};

}  // namespace velmira::testing
