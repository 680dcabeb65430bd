/*
 * Carries the script driver's requests into the running game. Pointer positions arrive as
 * fractions and are converted to screen coordinates before being injected as input, while button
 * and object lookups hand back positions a script can aim at. Files go to paths whose folders are
 * made first. Spawning and dumping depend on what the build includes; where that is absent they
 * still compile and report failure.
 */
#include "app/AppDriverHost.h"

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UIQuery.h"
#include "platform/PreferenceStore.h"
#ifdef BRAINLAB_HAS_DATA
#include "data/DataController.h"
#endif
#ifdef BRAINLAB_HAS_COLLECT_SCENE
#include "collect_scene/CollectSceneCR.h"
#include "engine/SceneManager.h"
#endif

void AppDriverHost::PointerDown(float fx, float fy) { eng::Input::InjectPointerDown(eng::Input::FractionToScreen(fx, fy)); }
void AppDriverHost::PointerMove(float fx, float fy) { eng::Input::InjectPointerMove(eng::Input::FractionToScreen(fx, fy)); }
void AppDriverHost::PointerUp() { eng::Input::InjectPointerUp(); }

eng::DriverHost::ButtonQuery AppDriverHost::QueryButton(const std::string& name) {
  eng::UIButtonState s = eng::UIQuery::FindButton(name);
  ButtonQuery q;
  q.found = s.found;
  q.clickable = s.clickable();
  q.fx = s.center.x;
  q.fy = s.center.y;
  // Set just for a button that exists outside its viewport. A missing button also gives false
  // here, so found has to be read first.
  q.needsScroll = s.found && !s.inViewport;
  q.dragFromX = s.dragFrom.x;
  q.dragFromY = s.dragFrom.y;
  q.dragToX = s.dragTo.x;
  q.dragToY = s.dragTo.y;
  return q;
}

bool AppDriverHost::Spawn(const std::string& kind, std::string& why) {
#ifdef BRAINLAB_HAS_COLLECT_SCENE
  // A missing root object and a root without the component both leave cr null, so both end in the
  // same message.
  eng::GameObject* root = eng::SceneManager::ActiveScene().Find("CollectScene");
  CollectSceneCR* cr = root ? root->GetComponent<CollectSceneCR>() : nullptr;
  if (!cr) {
    why = "not in the collect scene";
    return false;
  }
  // The accepted kinds are whatever ToString returns for the enum values, compared exactly. The
  // loop relies on those values running from 0 to Size - 1 without gaps.
  for (int i = 0; i < EnumInfo<CharactorType>::Size; ++i) {
    const auto type = static_cast<CharactorType>(i);
    if (ToString(type) != kind) continue;
    const bool spawned = cr->SpawnScheduled(type);
    eng::Log::Info("spawn " + kind + (spawned ? ": spawned" : ": refused"));
    // True means the kind was recognised, even if the scene refused the spawn; the refusal appears
    // in the log and why stays untouched.
    return true;
  }
  why = "unknown kind";
  return false;
#else
  why = "no collect scene in this build";
  return false;
#endif
}

bool AppDriverHost::QueryObject(const std::string& name, float& fx, float& fy) {
  eng::GameObject* obj = eng::GameObject::Find(name);
  // An object that exists but is off screen counts as not found. The outputs are written after
  // both checks, so on false the caller's values are unchanged.
  if (!obj || !eng::UIQuery::IsOnScreen(obj)) return false;
  eng::Vec2 w;
  if (!eng::UIQuery::WorldToWindow(obj, w)) return false;
  fx = w.x;
  fy = w.y;
  return true;
}

namespace {
void MakeParent(const std::string& path) {
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  // The error code overload reports a failure without throwing, and the result is left to the
  // write that follows. A bare name such as "shot.png" has an empty parent and needs no folder.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
}
}  // namespace

bool AppDriverHost::Screenshot(const std::string& path) {
  MakeParent(path);
  return display_.Screenshot(path);
}

bool AppDriverHost::Dump(const std::string& path) {
#ifdef BRAINLAB_HAS_DATA
  MakeParent(path);
  std::ofstream out(path);
  if (!out) return false;
  out << DataController::instance().DumpState().dump() << "\n";
  return static_cast<bool>(out);
#else
  (void)path;
  eng::Log::Error("dump: no game data in this build");
  return false;
#endif
}

void AppDriverHost::SetApplicationPaused(bool paused) {
  // Sound stops while the game is in the background and resumes where it was.
  eng::Audio::SetDevicePaused(paused);
  engine_.SetApplicationPaused(paused);
  // A phone may end a paused game at any moment: the pause returns only once
  // what the game saved for it is on disk.
  if (paused) platform::PreferenceStore::Instance().Flush();
}

// Unscaled time, so changing the game's time scale does not stretch the driver's clock.
double AppDriverHost::Now() { return eng::Time::unscaledTime(); }
