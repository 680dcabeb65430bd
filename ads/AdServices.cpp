/*
 * Hands out references to two process-wide services, filling an empty slot on access.
 */
#include "ads/AdServices.h"

#include "ads/StandInAdSdk.h"
#include "ads/StandInConsentSdk.h"

namespace {
std::shared_ptr<platform::AdSdk> g_ads;
std::shared_ptr<platform::ConsentSdk> g_consent;
}  // namespace

platform::AdSdk& AdServices::Ads() {
  if (!g_ads) g_ads = std::make_shared<StandInAdSdk>();
  return *g_ads;
}

platform::ConsentSdk& AdServices::Consent() {
  if (!g_consent) g_consent = std::make_shared<StandInConsentSdk>();
  return *g_consent;
}

// Fetch the services afresh after this: a reference taken earlier dangles once the old service
// loses its last owner.
void AdServices::Install(std::shared_ptr<platform::AdSdk> ads, std::shared_ptr<platform::ConsentSdk> consent) {
  g_ads = std::move(ads);
  g_consent = std::move(consent);
}
