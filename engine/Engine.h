#pragma once
// The frame loop. One call of Frame() is one frame; nothing here blocks, so a
// desktop loop, a phone's callback or a browser's animation frame can drive it.
//
// The engine owns every subsystem it runs: the input state, the physics
// world, the animators, the UI system and the render registries (cameras,
// sprite renderers, canvases, sorting layers). They are made with the engine
// and torn down with it, after its scenes, so nothing of one engine survives
// into the next and a test's fresh engine starts clean. The one process-wide
// piece is which engine is current (the newest alive), which the static
// faces (Input, Physics2D, Camera::main, ...) reach through.
//
// Order within a frame:
//   1. Input hooks (the script driver), then input sampling and UI pointers
//      (presses, clicks, drags);
//   2. as many fixed steps as the scaled clock owes, bounded after a slow
//      frame; each: FixedUpdate of every started component, the physics step
//      and its contact notifications, then FixedStep hooks;
//   3. Start of new components; 4. Update; 5. due DelayMethod continuations;
//   6. animators (sampling, events), then Animate hooks;
//   7. UI layout, then Layout hooks; 8. Render hooks (drawing);
//   9. EndOfFrame hooks; end-of-frame destruction; a requested scene load.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace eng {

class AnimatorSystem;
class Component;
class GameObject;
class PhysicsWorld;
class UISystem;
struct InputState;
struct RenderRegistry;
class TemplateLibrary;

enum class Stage { Input, FixedStep, Animate, Layout, Render, EndOfFrame, SceneLoaded, Count };

struct EngineConfig {
  /// Seconds of one fixed step.
  float fixedDeltaTime = 0.02f;
  /// Longest frame the clock accepts; a slower frame is counted as this long,
  /// which bounds the number of fixed steps one frame can owe.
  float maximumDeltaTime = 1.0f / 3.0f;
  /// Name of the first scene (built by Start()).
  std::string firstScene;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The current engine (the most recently created one still alive).
  static Engine& Current();
  static bool Exists();

  /// Builds the first scene (if configured and registered).
  void Start();
  /// Runs one frame that advances the clock by `realSeconds` (before scaling).
  void Frame(float realSeconds);

  /// Adds a callback run at a stage of every frame (FixedStep: every fixed step).
  /// Returns an id for RemoveHook. Hooks run in the order they were added.
  int AddHook(Stage stage, std::function<void()> fn);
  void RemoveHook(int id);

  const EngineConfig& config() const { return config_; }

  // The subsystems this engine owns (internal faces; game code goes through
  // Input, Physics2D, the components and the UI classes).
  InputState& input() { return *input_; }
  PhysicsWorld& physics() { return *physics_; }
  AnimatorSystem& animators() { return *animators_; }
  UISystem& ui() { return *ui_; }
  RenderRegistry& render() { return *render_; }

  /// Tells every active component that the application went to the background
  /// or came back (a phone's pause; the driver's pause/resume steps).
  void SetApplicationPaused(bool paused);
  bool applicationPaused() const { return appPaused_; }

  // Used by the object model; game code uses the GameObject/Component API.
  void RegisterComponent(Component* c);
  void UnregisterComponent(Component* c);
  void RequestDestroy(GameObject* obj);
  void RequestDestroy(Component* c);
  void AddDelay(Component* owner, float waitTime, std::function<void()> action);
  void CancelDelays(Component* owner);
  size_t PendingDelayCount() const;

  Scene& activeScene() { return *active_; }
  Scene& keptScene() { return *kept_; }
  void RequestSceneLoad(const std::string& name);
  void RegisterScene(const std::string& name, SceneManager::Builder builder);
  bool IsSceneRegistered(const std::string& name) const;
  void KeepAcrossLoads(GameObject* root);
  /// The templates of this engine and the component types they can create;
  /// file templates are forgotten when a scene loads (and read again by it).
  TemplateLibrary& templates() { return *templates_; }

  // Clock, read through eng::Time.
  float deltaTime = 0, unscaledDeltaTime = 0;
  double time = 0, unscaledTime = 0;
  float timeScale = 1;
  long frameCount = 0;
  int targetFrameRate = 60;

 private:
  void RunHooks(Stage stage);
  void StartPending();
  void RunUpdates();
  void RunFixedUpdates();
  void RunDelays();
  void FlushDestroyed();
  void LoadPendingScene();
  void DestroyNow(GameObject* obj);
  /// Marks a component destroyed, delivers OnDisable (if enabled) and OnDestroy.
  void EndComponent(Component* c);

  struct Hook {
    int id;
    std::function<void()> fn;
  };
  struct Delay {
    Component* owner;
    std::shared_ptr<struct LifeToken> token;
    double due;
    long order;
    std::function<void()> action;
  };

  EngineConfig config_;
  // Declared before the scenes, so torn down after them (the destructor
  // also destroys every object first, while these still stand).
  std::unique_ptr<RenderRegistry> render_;
  std::unique_ptr<InputState> input_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<AnimatorSystem> animators_;
  std::unique_ptr<UISystem> ui_;
  bool appPaused_ = false;
  Engine* previous_ = nullptr;
  std::vector<Hook> hooks_[static_cast<int>(Stage::Count)];
  int nextHookId_ = 1;
  std::vector<Component*> components_;  // registry; null slots are compacted at end of frame
  bool registryDirty_ = false;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> destroyComponentQueue_;
  std::vector<Delay> delays_;
  long delayOrder_ = 0;
  double fixedAccumulator_ = 0;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> kept_;
  std::string pendingScene_;
  std::unordered_map<std::string, SceneManager::Builder> scenes_;
  std::unique_ptr<TemplateLibrary> templates_;
};

}  // namespace eng
