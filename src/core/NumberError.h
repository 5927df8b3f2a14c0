#pragma once
// A number of a computation that is not finite (overflow, division by zero,
// invalid operation) or too large to be shown. The core raises it inside a
// step and turns it into a failure that names the input at the step's edge;
// its text is for developers and is never shown to a user.
#include <cmath>
#include <stdexcept>

namespace velmira {

class NumberError : public std::range_error {
public:
    using std::range_error::range_error;
};

[[noreturn]] void NotFinite();

// Returns v, or raises a NumberError when v is not finite. Used on every
// number a step stores, right after computing it (inline: a moment checks
// a dozen numbers).
inline double Checked(double v) {
    if (!std::isfinite(v)) NotFinite();
    return v;
}

}  // namespace velmira
