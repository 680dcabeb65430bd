#include "engine/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/input/InputState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderRegistry.h"
#include "engine/ui/UISystem.h"
#include "engine/TemplateLibrary.h"

namespace eng {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      render_(std::make_unique<RenderRegistry>()),
      input_(std::make_unique<InputState>()),
      physics_(std::make_unique<PhysicsWorld>(config_.fixedDeltaTime)),
      animators_(std::make_unique<AnimatorSystem>()),
      ui_(std::make_unique<UISystem>()),
      templates_(std::make_unique<TemplateLibrary>()) {
  previous_ = g_current;
  g_current = this;
  active_ = std::make_unique<Scene>("Untitled");
  kept_ = std::make_unique<Scene>("DontDestroyOnLoad");
}

Engine::~Engine() {
  // Tear the scenes down while this engine is still current, so OnDestroy
  // callbacks can reach it.
  std::vector<GameObject*> roots;
  for (auto* scene : {active_.get(), kept_.get()})
    for (auto& r : scene->roots()) roots.push_back(r.get());
  for (auto* r : roots) DestroyNow(r);
  delays_.clear();
  active_.reset();
  kept_.reset();
  // Then the subsystems, the UI first (it holds references into the scenes'
  // objects, now all gone), the registries last.
  ui_.reset();
  animators_.reset();
  physics_.reset();
  input_.reset();
  render_.reset();
  g_current = previous_;
}

Engine& Engine::Current() {
  assert(g_current && "Create an eng::Engine before using scene objects");
  return *g_current;
}

bool Engine::Exists() { return g_current != nullptr; }

void Engine::Start() {
  if (!config_.firstScene.empty()) {
    pendingScene_ = config_.firstScene;
    LoadPendingScene();
  }
}

int Engine::AddHook(Stage stage, std::function<void()> fn) {
  int id = nextHookId_++;
  hooks_[static_cast<int>(stage)].push_back({id, std::move(fn)});
  return id;
}

void Engine::RemoveHook(int id) {
  for (auto& list : hooks_) {
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->id == id) {
        list.erase(it);
        return;
      }
    }
  }
}

void Engine::RunHooks(Stage stage) {
  auto& list = hooks_[static_cast<int>(stage)];
  for (size_t i = 0; i < list.size(); ++i) list[i].fn();
}

void Engine::Frame(float realSeconds) {
  unscaledDeltaTime = std::clamp(realSeconds, 0.0f, config_.maximumDeltaTime);
  deltaTime = unscaledDeltaTime * timeScale;
  unscaledTime += unscaledDeltaTime;
  ++frameCount;

  RunHooks(Stage::Input);
  Input::Sample();
  ui_->ProcessPointers();

  // Fixed steps owed by the scaled clock. The clamp above bounds how many a
  // single slow frame can owe.
  fixedAccumulator_ += deltaTime;
  const double step = config_.fixedDeltaTime;
  const double startTime = time;
  double stepped = 0;
  while (fixedAccumulator_ + 1e-9 >= step) {
    fixedAccumulator_ -= step;
    stepped += step;
    // During the fixed step the clock reads the time of the step.
    time = startTime + stepped;
    RunFixedUpdates();
    physics_->Step();
    RunHooks(Stage::FixedStep);
  }
  time = startTime + deltaTime;

  StartPending();
  RunUpdates();
  RunDelays();
  animators_->Run(deltaTime);
  RunHooks(Stage::Animate);
  ui_->Layout();
  RunHooks(Stage::Layout);
  RunHooks(Stage::Render);
  RunHooks(Stage::EndOfFrame);
  FlushDestroyed();
  LoadPendingScene();
}

void Engine::SetApplicationPaused(bool paused) {
  if (appPaused_ == paused) return;
  appPaused_ = paused;
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && !c->destroyed_ && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
  }
}

void Engine::RegisterComponent(Component* c) {
  c->registryIndex_ = static_cast<int>(components_.size());
  components_.push_back(c);
}

void Engine::UnregisterComponent(Component* c) {
  if (c->registryIndex_ >= 0 && c->registryIndex_ < static_cast<int>(components_.size()) &&
      components_[c->registryIndex_] == c) {
    components_[c->registryIndex_] = nullptr;
    registryDirty_ = true;
  }
  c->registryIndex_ = -1;
}

void Engine::StartPending() {
  // Components created by a Start are started in the same pass.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c && !c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    }
  }
}

void Engine::RunUpdates() {
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) c->Update();
  }
}

void Engine::RunFixedUpdates() {
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) c->FixedUpdate();
  }
}

void Engine::AddDelay(Component* owner, float waitTime, std::function<void()> action) {
  delays_.push_back({owner, owner->Token(), time + std::max(0.0f, waitTime), delayOrder_++, std::move(action)});
}

void Engine::CancelDelays(Component* owner) {
  for (auto& d : delays_)
    if (d.owner == owner) d.owner = nullptr;
}

size_t Engine::PendingDelayCount() const {
  size_t n = 0;
  for (auto& d : delays_)
    if (d.owner && d.token->alive) ++n;
  return n;
}

void Engine::RunDelays() {
  // Due continuations run in order of their due time, then of creation;
  // those added while running wait at least until the next frame.
  const size_t n = delays_.size();
  for (;;) {
    size_t best = n;
    for (size_t i = 0; i < n; ++i) {
      const Delay& d = delays_[i];
      if (!d.owner || !d.token->alive || d.owner->destroyed_ || d.due > time + 1e-9) continue;
      if (best == n || d.due < delays_[best].due ||
          (d.due == delays_[best].due && d.order < delays_[best].order))
        best = i;
    }
    if (best == n) break;
    std::function<void()> action = std::move(delays_[best].action);
    delays_[best].owner = nullptr;
    action();
  }
  delays_.erase(std::remove_if(delays_.begin(), delays_.end(),
                               [](const Delay& d) { return !d.owner || !d.token->alive; }),
                delays_.end());
}

void Engine::RequestDestroy(GameObject* obj) {
  if (!obj || obj->destroying_) return;
  obj->destroying_ = true;
  destroyQueue_.emplace_back(obj);
}

void Engine::RequestDestroy(Component* c) {
  if (!c || c->destroyed_) return;
  destroyComponentQueue_.emplace_back(c);
}

void Engine::EndComponent(Component* c) {
  c->destroyed_ = true;
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
  c->OnDestroy();
  UnregisterComponent(c);
}

void Engine::DestroyNow(GameObject* obj) {
  // Children first, so a parent's OnDestroy still finds itself whole.
  while (!obj->children_.empty()) DestroyNow(obj->children_.back().get());
  // By index: an OnDestroy may add a component to the object, which goes too.
  for (size_t i = 0; i < obj->components_.size(); ++i)
    if (!obj->components_[i]->destroyed_) EndComponent(obj->components_[i].get());
  // Removing it from its owner deletes it.
  obj->ReleaseFromOwner();
}

void Engine::FlushDestroyed() {
  for (size_t i = 0; i < destroyComponentQueue_.size(); ++i) {
    Component* c = destroyComponentQueue_[i].get();
    if (!c || c->destroyed_) continue;  // its object went first
    EndComponent(c);
    auto& list = c->owner_->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == c) {
        list.erase(it);
        break;
      }
  }
  destroyComponentQueue_.clear();

  // OnDestroy may destroy more; the index loop picks those up too. A queued
  // child of a queued parent is already gone when its turn comes (null Ref).
  for (size_t i = 0; i < destroyQueue_.size(); ++i)
    if (GameObject* obj = destroyQueue_[i].get()) DestroyNow(obj);
  destroyQueue_.clear();

  if (registryDirty_) {
    size_t w = 0;
    for (size_t r = 0; r < components_.size(); ++r) {
      if (components_[r]) {
        components_[r]->registryIndex_ = static_cast<int>(w);
        components_[w++] = components_[r];
      }
    }
    components_.resize(w);
    registryDirty_ = false;
  }
}

void Engine::RequestSceneLoad(const std::string& name) {
  if (!scenes_.count(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build.");
    return;
  }
  pendingScene_ = name;
}

void Engine::LoadPendingScene() {
  if (pendingScene_.empty()) return;
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  std::vector<GameObject*> roots;
  for (auto& r : active_->roots()) roots.push_back(r.get());
  for (auto* r : roots) DestroyNow(r);
  FlushDestroyed();
  // Continuations of destroyed components are dead; drop them now.
  delays_.erase(std::remove_if(delays_.begin(), delays_.end(),
                               [](const Delay& d) { return !d.owner || !d.token->alive; }),
                delays_.end());
  active_ = std::make_unique<Scene>(name);
  // The scene reads and prepares its templates again as it builds.
  templates_->Clear();
  auto it = scenes_.find(name);
  if (it != scenes_.end()) it->second(*active_);
  Log::Info("Scene loaded: " + name);
  RunHooks(Stage::SceneLoaded);
}

void Engine::RegisterScene(const std::string& name, SceneManager::Builder builder) {
  scenes_[name] = std::move(builder);
}

bool Engine::IsSceneRegistered(const std::string& name) const { return scenes_.count(name) > 0; }

void Engine::KeepAcrossLoads(GameObject* root) {
  if (!root) return;
  while (root->parent()) root = root->parent();
  if (root->scene_ == kept_.get()) return;
  if (root->scene_) kept_->Adopt(root->scene_->Release(root));
  root->SetSceneRecursive(kept_.get());
}

// ---- SceneManager: the game-facing face of the engine's scene handling.

void SceneManager::Register(const std::string& name, Builder builder) {
  Engine::Current().RegisterScene(name, std::move(builder));
}
bool SceneManager::IsRegistered(const std::string& name) { return Engine::Current().IsSceneRegistered(name); }
void SceneManager::LoadScene(const std::string& name) { Engine::Current().RequestSceneLoad(name); }
Scene& SceneManager::ActiveScene() { return Engine::Current().activeScene(); }
void SceneManager::DontDestroyOnLoad(GameObject* root) { Engine::Current().KeepAcrossLoads(root); }

}  // namespace eng
