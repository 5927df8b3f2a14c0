#pragma once
// The sun's apparent geocentric place and the apparent sidereal time at an
// instant, and the sun's hour angle and altitude at a place.
#include "ephemeris/TimeScales.h"

namespace velmira::ephemeris {

// The sky at one instant.
struct Sky {
    double RightAscension = 0;  // radians, 0..2pi: the sun's apparent place,
    double Declination = 0;     // radians:        true equator and equinox of date
    double Distance = 0;        // au, geocentric distance of the sun
    double SiderealTime = 0;    // radians, 0..2pi: Greenwich apparent sidereal time
};

// Given an instant (UT1 and TT), returns the sun's apparent geocentric
// right ascension and declination referred to the true equator and equinox
// of date, its distance, and the Greenwich apparent sidereal time.
//
// The equinox-based chain of the Explanatory Supplement to the Astronomical
// Almanac (3rd ed., 2013, section 7.2) with ERFA:
//  1. the earth's heliocentric and barycentric position and velocity at TT,
//     eraEpv00 (BCRS, ICRS axes; stated accuracy a few km over 1900..2100);
//  2. the sun's barycentric position (barycentric minus heliocentric earth)
//     back-dated by the light time, seen from the earth: the astrometric
//     place;
//  3. annual aberration from the earth's barycentric velocity, eraAb
//     (relativistic form). The sun's gravitational light deflection
//     (eraLdsun) is not applied: the sun is the deflector, and its own light
//     is not bent towards it;
//  4. bias, precession (IAU 2006) and nutation (IAU 2000A), eraPnm06a:
//     from the GCRS to the true equator and equinox of date;
//  5. Greenwich apparent sidereal time, IAU 2006/2000A, eraGst06 with the
//     same matrix (so the equinox of the right ascension and of the
//     sidereal time is the same).
// Parallax (at most 8.8") is not applied: the place is geocentric.
Sky SkyAt(const TimeScales& t);

// The part of the sky that depends on TT alone: the sun's apparent place
// (steps 1 to 4 above) and the equation of the origins, the angle from the
// equinox of date to the Celestial Intermediate Origin along the true
// equator (eraEors with the CIO locator s of eraS06): the apparent sidereal
// time is the earth rotation angle of UT1 minus it (as in eraGst06).
struct SunPlace {
    double RightAscension = 0;     // radians, 0..2pi
    double Declination = 0;        // radians
    double Distance = 0;           // au
    double EquationOfOrigins = 0;  // radians
};

// Given an instant of TT, returns the sun's apparent place and the equation
// of the origins.
SunPlace SunPlaceAt(JulianDate tt);

// Given the sun's place at an instant and the instant's UT1, returns the sky:
// the sidereal time eraEra00(UT1) - the equation of the origins, 0..2pi.
Sky SkyFrom(const SunPlace& sun, JulianDate ut1);

// A place on the earth.
struct Place {
    double Latitude = 0;   // degrees, north positive, -90..90
    double Longitude = 0;  // degrees, east positive
};

// Given the sky at an instant and a place, returns the sun's local apparent
// hour angle in radians, -pi..pi, west (afternoon) positive:
// sidereal time + longitude - right ascension.
double HourAngle(const Sky& sky, const Place& place);

// Given the sky at an instant and a place, returns the geocentric altitude
// of the centre of the sun in radians, without refraction. ERFA eraHd2ae.
double Altitude(const Sky& sky, const Place& place);

// The sun in the sky of a place, in degrees, as dial designers count it.
struct SunSeen {
    double HourAngle = 0;  // -180..180, west (afternoon) positive: HourAngle()
    double Altitude = 0;   // geocentric, of the centre of the sun, without refraction
    double Azimuth = 0;    // -180..180, from the south, positive toward the west
};

// Given the sky at an instant and a place, returns the sun's hour angle,
// altitude and azimuth: eraHd2ae, whose azimuth runs from the north through
// the east, turned by 180 degrees to run from the south through the west.
SunSeen SunSeenFrom(const Sky& sky, const Place& place);

}  // namespace velmira::ephemeris
