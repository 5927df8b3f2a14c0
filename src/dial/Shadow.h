#pragma once
// The nodus's shadow at one moment: where the ray from the sun through the
// nodus meets the plane (DialFrame::Shadow), or why it meets none. The sun
// is given by its direction in the horizon frame (Geometry.h), from its
// hour angle and declination (SunDirection) or from its altitude and
// azimuth (SunFromAltitudeAzimuth).
#include "dial/Geometry.h"

namespace velmira::dial {

struct NodusShadow {
    enum class Falls {
        OnPlane,          // at `At`, on the plate or off it
        SunBelowHorizon,  // the sun's centre below the mathematical horizon
        SunBehindPlane,   // above the horizon, but lighting the plane's back
    };
    Falls Where = Falls::OnPlane;
    PlanePoint At;  // with OnPlane, mm in the dial's frame (the origin at the foot)
};

// The unit vector toward a sun at `altitude` degrees above the horizon and
// `azimuth` degrees from the south, positive toward the west (as
// gnomonists count it: -90 east, 90 west).
Vec3 SunFromAltitudeAzimuth(double altitude, double azimuth);

// The shadow of the nodus of `frame` for a sun in direction `sun`: on the
// plane when the sun stands above the horizon in front of it.
NodusShadow ShadowOfNodus(const DialFrame& frame, const Vec3& sun);

// Whether a point of the dial's frame lies on the plate, edges included.
bool OnPlate(const Plate& plate, const PlanePoint& p);

}  // namespace velmira::dial
