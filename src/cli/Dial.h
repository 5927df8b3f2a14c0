#pragma once
// velmira-cli dial: the drawing of a planar sundial for a place (its
// options and drawing: src/design), written as SVG, PDF, DXF, JSON or the
// CSV of its points (src/formats).
#include <functional>
#include <span>
#include <string_view>

#include "cli/Output.h"
#include "platform/SystemClock.h"

namespace velmira::cli {

// Run "velmira-cli dial ...": as Run.
int RunDial(std::span<const std::string_view> args, const std::function<LocalNow()>& now, Sink& out, Sink& err);

}  // namespace velmira::cli
