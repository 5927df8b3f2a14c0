#pragma once
// The second reference sun of the accuracy report: the Swiss Ephemeris
// (Astrodienst's compression of JPL's DE431, the files of Debian's
// swe-basic-data), apparent and of date.
#include <string>

#include "libnova_sun.h"

namespace accuracy {

// Points the library at the ephemeris files; throws unless the sun comes
// from them (and not from the library's own Moshier fallback) and Meeus'
// example 25.b (1992 October 13.0 TD) holds within 0.5".
void OpenSwissEphemeris();

// The library's version and the folder of its files, for the report.
std::string SwissEphemerisVersion();

// The sun's apparent place at a Julian ephemeris day (TT): light time,
// aberration, precession and nutation of the library's defaults; the sun's
// own light deflection left out, as in the model.
SunPosition SwissApparentSun(double jde);

// Greenwich apparent sidereal time at a Julian day (UT), hours, with the
// library's true obliquity and nutation in longitude at `jde`, the TT of
// the same instant.
double SwissApparentSiderealTime(double jdUt, double jde);

}  // namespace accuracy
