#include "swiss_sun.h"

#include <swephexp.h>

#include <array>
#include <cmath>
#include <stdexcept>

namespace accuracy {

namespace {

constexpr const char* kEphemerisFolder = "/usr/share/libswe/ephe";
constexpr int kFlags = SEFLG_SWIEPH | SEFLG_EQUATORIAL | SEFLG_NOGDEFL;

std::array<double, 6> Calc(double jde, int body, int flags) {
    std::array<double, 6> x{};
    char error[AS_MAXCH] = "";
    const int got = swe_calc(jde, body, flags, x.data(), error);
    if (got < 0) throw std::runtime_error(std::string("Swiss Ephemeris: ") + error);
    if (body == SE_SUN && (got & SEFLG_SWIEPH) == 0) {
        throw std::runtime_error(std::string("Swiss Ephemeris: the files of ") + kEphemerisFolder +
                                 " were not used (swe-basic-data missing?) " + error);
    }
    return x;
}

}  // namespace

void OpenSwissEphemeris() {
    swe_set_ephe_path(kEphemerisFolder);
    const SunPosition p = SwissApparentSun(2448908.5);
    const double dRa = (p.ra - (13 + 13 / 60.0 + 30.749 / 3600.0) * 15) * 3600;
    const double dDec = (p.dec + (7 + 47 / 60.0 + 1.74 / 3600.0)) * 3600;
    if (std::fabs(dRa) > 0.5 || std::fabs(dDec) > 0.5) {
        throw std::runtime_error("the Swiss Ephemeris sun is off the published example by " + std::to_string(dRa) +
                                 "\" in right ascension, " + std::to_string(dDec) + "\" in declination");
    }
}

std::string SwissEphemerisVersion() {
    char version[AS_MAXCH] = "";
    swe_version(version);
    return std::string(version) + ", files of " + kEphemerisFolder;
}

SunPosition SwissApparentSun(double jde) {
    const std::array<double, 6> x = Calc(jde, SE_SUN, kFlags);
    return {x[0], x[1], x[2]};
}

double SwissApparentSiderealTime(double jdUt, double jde) {
    // SE_ECL_NUT: true obliquity, mean obliquity, nutation in longitude and
    // in obliquity, degrees.
    const std::array<double, 6> n = Calc(jde, SE_ECL_NUT, SEFLG_SWIEPH);
    return swe_sidtime0(jdUt, n[0], n[2]);
}

}  // namespace accuracy
