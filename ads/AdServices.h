#pragma once
// The ad and consent services the game uses. A phone build installs its real
// SDKs at start-up; when nothing is installed, the game's own stand-ins are
// made on first use, so every build has both.
#include <memory>

#include "platform/AdSdk.h"
#include "platform/ConsentSdk.h"

class AdServices {
 public:
  /// The advertising service (the stand-in unless another was installed).
  static platform::AdSdk& Ads();
  /// The consent service (the stand-in unless another was installed).
  static platform::ConsentSdk& Consent();
  /// Installs the services to use from now on; null puts the stand-in back.
  static void Install(std::shared_ptr<platform::AdSdk> ads, std::shared_ptr<platform::ConsentSdk> consent);
};
