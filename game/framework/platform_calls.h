#pragma once
// The platform side's classes that the start-up calls by name, and the guarded call the vendor bridges use.
#include <string>

#include "engine/platform/bridge.h"

namespace stagor {

struct PlatformClasses {
  /// The app's current activity: the login gate ("GameDL") and the tracking points ("MaiDian").
  static constexpr const char* kActivity = "GameActivity";
  /// The phone vendor's account service.
  static constexpr const char* kVendorAccount = "com.qel.xiaomi.XiaoMiBridge";
  /// The analytics service.
  static constexpr const char* kAnalytics = "Analytics";
};

}  // namespace stagor
