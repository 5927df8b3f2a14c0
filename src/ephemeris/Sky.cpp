#include "ephemeris/Sky.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace velmira::ephemeris {

namespace {
constexpr double kDegToRad = ERFA_DD2R;
}  // namespace

SunPlace SunPlaceAt(JulianDate tt) {
    // 1. The earth at TT, au and au/day, BCRS.
    double earthHelio[2][3], earthBary[2][3];
    eraEpv00(tt.Whole, tt.Part, earthHelio, earthBary);

    // 2. The sun seen from the earth, back-dated by the light time tau:
    // sun(t - tau) - earth(t), the sun's barycentric velocity being
    // barycentric minus heliocentric earth velocity.
    double sun[3];
    for (int i = 0; i < 3; ++i) sun[i] = -earthHelio[0][i];
    const double tau = eraPm(sun) / ERFA_DC;  // days
    for (int i = 0; i < 3; ++i) sun[i] -= (earthBary[1][i] - earthHelio[1][i]) * tau;
    double distance = 0, natural[3];
    eraPn(sun, &distance, natural);

    // 3. Aberration: the earth's barycentric velocity in units of c.
    double v[3];
    for (int i = 0; i < 3; ++i) v[i] = earthBary[1][i] / ERFA_DC;
    const double bm1 = std::sqrt(1 - eraPdp(v, v));
    double proper[3];
    eraAb(natural, v, distance, bm1, proper);

    // 4. GCRS -> true equator and equinox of date.
    double rbpn[3][3], apparent[3];
    eraPnm06a(tt.Whole, tt.Part, rbpn);
    eraRxp(rbpn, proper, apparent);
    double ra = 0, dec = 0;
    eraC2s(apparent, &ra, &dec);

    // 5. The equation of the origins from the same matrix, as eraGst06 takes it.
    double x = 0, y = 0;
    eraBpn2xy(rbpn, &x, &y);
    SunPlace place;
    place.RightAscension = eraAnp(ra);
    place.Declination = dec;
    place.Distance = distance;
    place.EquationOfOrigins = eraEors(rbpn, eraS06(tt.Whole, tt.Part, x, y));
    return place;
}

Sky SkyFrom(const SunPlace& sun, JulianDate ut1) {
    Sky sky;
    sky.RightAscension = sun.RightAscension;
    sky.Declination = sun.Declination;
    sky.Distance = sun.Distance;
    sky.SiderealTime = eraAnp(eraEra00(ut1.Whole, ut1.Part) - sun.EquationOfOrigins);
    return sky;
}

Sky SkyAt(const TimeScales& t) { return SkyFrom(SunPlaceAt(t.Tt), t.Ut); }

double HourAngle(const Sky& sky, const Place& place) {
    return eraAnpm(sky.SiderealTime + place.Longitude * kDegToRad - sky.RightAscension);
}

double Altitude(const Sky& sky, const Place& place) {
    double azimuth = 0, altitude = 0;
    eraHd2ae(HourAngle(sky, place), sky.Declination, place.Latitude * kDegToRad, &azimuth, &altitude);
    return altitude;
}

SunSeen SunSeenFrom(const Sky& sky, const Place& place) {
    const double hourAngle = HourAngle(sky, place);
    double azimuth = 0, altitude = 0;
    eraHd2ae(hourAngle, sky.Declination, place.Latitude * kDegToRad, &azimuth, &altitude);
    return SunSeen{hourAngle * ERFA_DR2D, altitude * ERFA_DR2D, eraAnpm(azimuth - ERFA_DPI) * ERFA_DR2D};
}

}  // namespace velmira::ephemeris
