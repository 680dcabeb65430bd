/*
 * Keeps the player's consent to ads as one of two strings in the preference store and shows a
 * dialog to get it. An update first sets a flag in the shared state, and the form then opens
 * unless a stored answer or the settings make it needless. Whether ads may be requested is worked
 * out afresh from the store, the flag and the settings, so a new answer counts at once. The
 * privacy options open the same dialog even when an answer is stored.
 */
#include "ads/StandInConsentSdk.h"

#include <string>

#include "ads/AdStandInViews.h"
#include "ads/StandInRunner.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "platform/PreferenceStore.h"
#include "platform/Settings.h"

struct StandInConsentSdk::State {
  bool updated = false;
  // The dialog on screen, so a second request does not stack another one.
  eng::Ref<ConsentDialogView> dialog;
};

namespace {

std::string Answer() {
  return DataController::instance().Store().GetString(StandInConsentSdk::KEY, "");
}

}  // namespace

StandInConsentSdk::StandInConsentSdk() : state_(std::make_shared<State>()) {}

bool StandInConsentSdk::Required() const {
  return platform::Settings::Instance().GetBool("ConsentStandIn_Required", true);
}

void StandInConsentSdk::Update(const platform::ConsentRequestParameters&, ErrorCallback onUpdated) {
  const bool fails = platform::Settings::Instance().GetBool("ConsentStandIn_UpdateFails", false);
  // The timer holds the state weakly: if this object is gone by the next frame, the answer is
  // dropped and the callback does not run.
  std::weak_ptr<State> state = state_;
  StandInRunner::Get().After(0, [state, fails, onUpdated] {
    auto s = state.lock();
    if (!s) return;
    if (!fails) s->updated = true;
    if (!onUpdated) return;
    StandInRunner::OnWorkerThread([&] {
      if (fails) onUpdated(platform::ConsentError{1, "The consent information could not be updated."});
      else onUpdated(std::nullopt);
    });
  });
}

void StandInConsentSdk::LoadAndShowConsentFormIfRequired(ErrorCallback onDismissed) {
  const std::string answer = Answer();
  if (!Required() || answer == AGREED || answer == DECLINED) {
    if (onDismissed) onDismissed(std::nullopt);
    return;
  }
  ShowForm(std::move(onDismissed));
}

void StandInConsentSdk::ShowForm(ErrorCallback onDismissed) {
  // A request made while the dialog is up is told at once, without an error, that it is done,
  // although the player has not answered yet.
  if (state_->dialog) {
    if (onDismissed) onDismissed(std::nullopt);
    return;
  }
  eng::Template view = eng::Template::Get("ads/ConsentDialog");
  eng::GameObject* root = view ? view.Instantiate() : nullptr;
  auto* v = root ? root->GetComponent<ConsentDialogView>() : nullptr;
  if (!v) {
    if (root) eng::GameObject::Destroy(root);
    if (onDismissed) onDismissed(platform::ConsentError{2, "The consent form could not be shown."});
    return;
  }
  state_->dialog = v;
  v->OnAnswer = [onDismissed](ConsentDialogView::Result result) {
    if (result == ConsentDialogView::Result::Later) {
      // Put away unanswered: no ads now, the form comes again at the next start.
      eng::Log::Info("Consent form put away without an answer.");
    } else {
      const bool agreed = result == ConsentDialogView::Result::Agreed;
      platform::PreferenceStore& store = DataController::instance().Store();
      // Stored before the callback runs, so a caller that asks CanRequestAds from there already
      // sees the new answer.
      store.SetString(KEY, agreed ? AGREED : DECLINED);
      store.Save();
      eng::Log::Info(std::string("Consent answered: ") + (agreed ? AGREED : DECLINED));
    }
    if (onDismissed) onDismissed(std::nullopt);
  };
}

// A stored answer outweighs the settings and needs no update in this run. Without one, ads need
// both a successful update and Required() being false.
bool StandInConsentSdk::CanRequestAds() const {
  const std::string answer = Answer();
  if (answer == AGREED) return true;
  if (answer == DECLINED) return false;
  return state_->updated && !Required();
}

void StandInConsentSdk::Reset() {
  platform::PreferenceStore& store = DataController::instance().Store();
  store.DeleteKey(KEY);
  store.Save();
  eng::Log::Info("Consent information reset.");
}

bool StandInConsentSdk::PrivacyOptionsRequired() const { return Required(); }

void StandInConsentSdk::ShowPrivacyOptionsForm(ErrorCallback onDismissed) { ShowForm(std::move(onDismissed)); }
