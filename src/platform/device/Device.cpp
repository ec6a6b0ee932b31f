#include "platform/device/Device.h"

#include <algorithm>

namespace gelbound {

namespace {

// Between the tallest phone held sideways and the smallest tablet.
constexpr float kPhoneShortSide = 500.0f;

}  // namespace

bool IsPhoneSized(ScreenPoints screen) { return std::min(screen.width, screen.height) < kPhoneShortSide; }

}  // namespace gelbound
