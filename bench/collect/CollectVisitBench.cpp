// A whole level-0 visit of the collect scene, headless at 720x1280: the field
// kept full by the schedule (mice and scavengers up to the capacity), the
// finger held before the door so the launcher strikes at every charge, every
// downed enemy carried into the mouth and digested (combos, payouts, value
// texts, kill counter and titles, unlock panels), then the robot boss with
// its entrance (alert, warning, typed panel, life gauge), its gears and its
// fall into scrap, which is eaten too; her remarks every 30 s throughout.
//
// Reports the thread CPU time of each frame over the whole visit: median and
// 99th percentile (goal: 1 ms and 2 ms), with the frame counts of each phase.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "collect_scene/Charactor.h"
#include "collect_scene/CollectSceneBuilder.h"
#include "collect_scene/CollectSceneCR.h"
#include "data/DataController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "main_scene/MainSceneBuilder.h"
#include "platform/PreferenceStore.h"

namespace {

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  size_t k = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
  std::nth_element(v.begin(), v.begin() + long(k), v.end());
  return v[k];
}

constexpr float kDt = 1.0f / 60;
// At most 15 minutes of game time; the visit ends itself well before.
constexpr int kMaxFrames = 54000;

class Visit {
 public:
  Visit() {
    eng::Log::SetEchoToStderr(getenv("BENCH_LOG") != nullptr);
    dir_ = std::filesystem::temp_directory_path() / "brainlab-bench-collect";
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    store_.Open(dir_.string());
    eng::DisplayConfig cfg;
    cfg.width = 720;
    cfg.height = 1280;
    cfg.headless = true;
    display_.Open(cfg);
    graphics_ = std::make_unique<eng::Graphics>(engine_, &display_);
    eng::Sprites::SetRoot(std::string(BRAINLAB_ASSET_DIR) + "/sprites");
    eng::AnimationLibrary::SetRoot(std::string(BRAINLAB_ASSET_DIR) + "/animations");
    eng::AudioClip::AddSearchPath(std::string(BRAINLAB_GENERATED_DIR) + "/sounds");
    eng::Random::Seed(5);
    DataController::ResetInstance(store_);
    DataController& dc = DataController::instance();
    for (GameFlag f : {GameFlag::OpeningEvent1_End, GameFlag::Tutrial_CollectScene_End, GameFlag::OpeningEvent2_End})
      dc.AddGameFlag(f);
    dc.SetDoorLife(10000);
    MainSceneBuilder::Register();
    CollectSceneBuilder::Register();
    eng::SceneManager::LoadScene("CollectScene");
    Frame();
    Frame();
  }
  ~Visit() {
    graphics_.reset();
    display_.Close();
    static platform::PreferenceStore parked;
    DataController::ResetInstance(parked);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  bool ok() const { return display_.isOpen() && cr(); }
  CollectSceneCR* cr() const {
    auto* o = eng::SceneManager::ActiveScene().Find("CollectScene");
    return o ? o->GetComponent<CollectSceneCR>() : nullptr;
  }
  void Frame() { engine_.Frame(kDt); }

  /// The player's hand between frames: the finger held at `fingerX`, downed
  /// enemies and scrap let go over the mouth (they fall in and are digested).
  void Play(float fingerX) {
    CollectSceneCR* c = cr();
    // The visit is about the field, not the door's end: it is kept whole.
    DataController::instance().SetDoorLife(10000);
    const eng::Vec3 s = eng::Camera::main()->WorldToScreenPoint({fingerX, 0.2f, 0});
    if (!holding_) {
      eng::Input::InjectPointerDown({s.x, s.y});
      holding_ = true;
      fingerX_ = fingerX;
    } else if (fingerX != fingerX_) {
      eng::Input::InjectPointerMove({s.x, s.y});
      fingerX_ = fingerX;
    }
    const eng::Vec3 m = c->_Mouth->transform().position();
    auto feed = [&](eng::GameObject* o) {
      auto* ai = o->GetComponent<AI_Base>();
      auto* grab = o->GetComponent<GrapObject>();
      if (!ai || ai->Alive() || !grab || !grab->AllowTouch() || o->layer != LayerName::Charactor_Dead) return;
      o->transform().SetPosition({m.x, m.y + 0.05f, 0});
      c->CharactorGrapIsEnd(o, {m.x, m.y, 0});
      ++fed_;
    };
    for (auto& r : c->_ListCharactorInScene)
      if (r) feed(r.get());
    for (auto& root : eng::SceneManager::ActiveScene().roots())
      if (root->name.rfind("Destroyed_", 0) == 0) feed(root.get());
  }
  int fed() const { return fed_; }

 private:
  std::filesystem::path dir_;
  platform::PreferenceStore store_;
  eng::Engine engine_;
  eng::Display display_;
  std::unique_ptr<eng::Graphics> graphics_;
  bool holding_ = false;
  float fingerX_ = 0;
  int fed_ = 0;
};

void BM_CollectVisit(benchmark::State& state) {
  Visit visit;
  if (!visit.ok()) {
    state.SkipWithError("the collect scene did not start");
    return;
  }
  std::vector<double> cpu;
  cpu.reserve(20000);
  int fieldFrames = 0, bossFrames = 0, maxRoster = 0, frames = 0;
  bool bossCalled = false, bossDown = false;
  // One iteration is the whole visit; every frame of it is a sample.
  for (auto _ : state)
  while (frames < kMaxFrames) {
    CollectSceneCR* cr = visit.cr();
    if (!cr) {
      state.SkipWithError("the visit left the collect scene");
      break;
    }
    // Two minutes of the schedule, then the boss is called; after its fall
    // the field fills again for half a minute.
    const float t = frames * kDt;
    if (!bossCalled && t >= 120) {
      cr->_BossAppearCount = 0;
      bossCalled = true;
    }
    const bool bossOn = cr->_NowBoss.get() != nullptr;
    if (bossOn) {
      // Its weak spot, over its eyes.
      const float x = cr->_NowBoss->GetComponent<HitPointChecker>()->_HeavyDamagePoint.object->transform().position().x;
      visit.Play(x);
      if (cr->_NowBoss && !cr->_NowBoss->GetComponent<AI_Base>()->Alive()) bossDown = true;
    } else {
      visit.Play(-0.42f);
    }
    int roster = 0;
    for (auto& r : cr->_ListCharactorInScene) roster += r ? 1 : 0;
    maxRoster = std::max(maxRoster, roster);
    (bossOn ? bossFrames : fieldFrames) += 1;
    const double c0 = ThreadCpuMs();
    visit.Frame();
    cpu.push_back(ThreadCpuMs() - c0);
    ++frames;
    if (bossDown && !cr->_NowBoss && t > 200) break;
  }
  state.counters["frames"] = frames;
  state.counters["field_frames"] = fieldFrames;
  state.counters["boss_frames"] = bossFrames;
  state.counters["max_roster"] = maxRoster;
  state.counters["eaten"] = visit.fed();
  state.counters["boss_down"] = bossDown ? 1 : 0;
  state.counters["cpu_med_ms"] = Percentile(cpu, 0.5);
  state.counters["cpu_p99_ms"] = Percentile(cpu, 0.99);
  state.counters["cpu_max_ms"] = cpu.empty() ? 0 : *std::max_element(cpu.begin(), cpu.end());
}
BENCHMARK(BM_CollectVisit)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
