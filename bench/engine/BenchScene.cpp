/*
 * Builds a fixed set of moving objects without a window and measures what its frames cost. The
 * constructor opens the display, brackets the drawing with two render hooks, and fills the scene
 * with bouncing bodies, animated sprites and texts, some of which change every frame. Each Frame
 * call drains the SDL events and steps the engine, and the hooks leave the thread CPU time of the
 * drawing in renderMs_. If the display does not open, the constructor returns early with no
 * graphics and nothing built.
 */
#include "BenchScene.h"

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bench {
namespace {

using eng::AnimProperty;
using eng::Color;
using eng::GameObject;
using eng::Vec2;

// Writes a counter and a time into the changing texts, as a game's score,
// timer and gauge labels do. The texts are formatted into fixed buffers.
class Ticker : public eng::Component {
 public:
  // Not owned: the texts sit on children of the canvas that carries this component.
  std::vector<eng::Text*> texts;
  void Update() override {
    ++frame_;
    for (size_t i = 0; i < texts.size(); ++i) {
      char buf[64];
      // The factor differs per text, so no two show the same value. In frame 10 the text at index
      // 0 shows 70, and the one at index 1 gets 140, written as 1.40 seconds.
      long value = frame_ * long(i + 1) * 7;
      int n;
      if (i % 2 == 0) {
        n = std::snprintf(buf, sizeof buf, "スコア %ld", value);
      } else {
        n = std::snprintf(buf, sizeof buf, "残り %ld.%02ld 秒", value / 100, value % 100);
      }
      // The count from snprintf leaves out the terminating zero and is a valid length only while
      // the text fits the buffer. It does: the longer label takes 10 bytes and a 64-bit number at
      // most 19 digits.
      texts[i]->SetText(std::string_view(buf, size_t(n)));
    }
  }

 private:
  long frame_ = 0;
};

std::shared_ptr<const eng::AnimatorController> OneStateController(const char* name,
                                                                   std::shared_ptr<eng::AnimationClip> clip) {
  eng::ControllerBuilder b(name);
  // Build starts the free sprites with Play("Loop"), so the state name has to stay the same in
  // both places.
  b.State("Loop", std::move(clip)).Loop(true);
  return b.Build();
}

// A tint pulse on the object's own sprite (the bodies).
std::shared_ptr<const eng::AnimatorController> PulseController() {
  // The key at 1.2 s, the clip's length, equals the first one, so the loop closes without a jump.
  auto clip = std::make_shared<eng::AnimationClip>("Pulse", 1.2f, true);
  clip->Curve("", AnimProperty::Color)
      .Key(0, Color{1, 1, 1, 1}, eng::Interp::EaseInOut)
      .Key(0.6f, Color{1, 0.8f, 0.8f, 0.9f}, eng::Interp::EaseInOut)
      .Key(1.2f, Color{1, 1, 1, 1});
  return OneStateController("Pulse", clip);
}

// A bob, turn, breathe and fade of the child "Sprite" of the animated object.
std::shared_ptr<eng::AnimationClip> BobClip(const char* name) {
  // The curves find their target by the name "Sprite", which Build gives to the child object. Each
  // curve ends on its starting value, so the 2 s loop is seamless.
  auto clip = std::make_shared<eng::AnimationClip>(name, 2.0f, true);
  clip->Curve("Sprite", AnimProperty::LocalPosition)
      .Key(0, Vec2{0, 0}, eng::Interp::EaseInOut)
      .Key(1, Vec2{0.1f, 0.3f}, eng::Interp::EaseInOut)
      .Key(2, Vec2{0, 0});
  clip->Curve("Sprite", AnimProperty::Rotation).Key(0, 0.f).Key(1, 15.f).Key(2, 0.f);
  clip->Curve("Sprite", AnimProperty::LocalScale)
      .Key(0, Vec2{1.5f, 1.5f})
      .Key(1, Vec2{1.7f, 1.6f})
      .Key(2, Vec2{1.5f, 1.5f});
  clip->Curve("Sprite", AnimProperty::ColorA).Key(0, 1.f).Key(1, 0.7f).Key(2, 1.f);
  return clip;
}

// The bob plus a change of face every half second.
std::shared_ptr<const eng::AnimatorController> FaceController() {
  // BobClip makes a new clip on each call, so the curve added here does not reach the plain bob.
  auto clip = BobClip("Face");
  clip->Curve("Sprite", AnimProperty::Sprite)
      .Key(0, std::string("main/Face_Smile"))
      .Key(0.5f, std::string("main/Face_Bikkuri"))
      .Key(1.0f, std::string("main/Face_Teleru"))
      .Key(1.5f, std::string("main/Face_Komaru"));
  return OneStateController("Face", clip);
}

eng::RectTransform* MakeRect(const char* name, GameObject* parent, Vec2 pos, Vec2 size) {
  auto* o = GameObject::Create(name, parent);
  auto* rt = o->AddComponent<eng::RectTransform>();
  // Anchored at the top centre, so a negative y in pos moves the rectangle down from the canvas's
  // top edge.
  rt->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, pos, size);
  return rt;
}

// Gives the field's value in megabytes, or -1 if the file cannot be opened or has no such field.
// The colon test keeps a field from matching a longer name that begins the same way. A line with
// 2048 kB gives 2.
double ReadStatusMB(const char* field) {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  char line[256];
  double mb = -1;
  size_t len = std::strlen(field);
  while (std::fgets(line, sizeof line, f)) {
    if (std::strncmp(line, field, len) == 0 && line[len] == ':') {
      mb = std::strtod(line + len + 1, nullptr) / 1024.0;  // kB
      break;
    }
  }
  std::fclose(f);
  return mb;
}

}  // namespace

// Counts the CPU time of the calling thread alone, so sleeping and work on other threads do not
// show. Only the difference between two readings on the same thread means anything.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double ResidentMB() { return ReadStatusMB("VmRSS"); }
// The high-water mark of the whole process: it does not fall when a scene is destroyed, so a later
// reading still includes earlier peaks.
double PeakResidentMB() { return ReadStatusMB("VmHWM"); }

BenchScene::BenchScene(int changingTexts) {
  eng::Log::SetEchoToStderr(false);
  eng::Screen::ClearSafeArea();
  eng::DisplayConfig dc;
  dc.headless = true;
  if (!display_.Open(dc)) return;
  // Hooks of a stage run in the order they were added: these two bracket the graphics' drawing.
  engine_.AddHook(eng::Stage::Render, [this] { renderStart_ = ThreadCpuMs(); });
  graphics_ = std::make_unique<eng::Graphics>(engine_, &display_);
  engine_.AddHook(eng::Stage::Render, [this] { renderMs_ = ThreadCpuMs() - renderStart_; });
  eng::Sprites::SetRoot(std::string(BRAINLAB_ASSET_DIR) + "/sprites");
  // Has to come before Build, which puts the free sprites on the "Front" layer by name.
  eng::SortingLayers::Set({"Default", "Front"});
  Build(changingTexts);
}

BenchScene::~BenchScene() {
  // The graphics go first, while the engine and display they were given still exist. Sprites and
  // layer names are shared by the whole process and would otherwise carry over into the next
  // scene.
  graphics_.reset();
  eng::Sprites::Clear();
  eng::SortingLayers::Set({});
}

void BenchScene::KeepOnlyCamera() {
  for (const auto& root : engine_.activeScene().roots())
    if (root->tag != "MainCamera") GameObject::Destroy(root.get());
  // The camera that remains was never counted, so all counts return to zero.
  counts_ = {};
}

bool BenchScene::ReadFrame(std::vector<uint32_t>& pixels) {
  // One 32-bit value per pixel with rows packed tightly: a width of 720 gives a row pitch of 2880
  // bytes.
  pixels.resize(size_t(display_.width()) * size_t(display_.height()));
  return display_.ReadPixels(nullptr, pixels.data(), display_.width() * 4);
}

void BenchScene::Frame() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) display_.HandleEvent(e);
  // A fixed step, so the simulated time per frame does not depend on how long the frame took to
  // compute.
  engine_.Frame(1.0f / 60);
}

// Positions, speeds and phases all come from the loop index and not from random numbers, so each
// run starts from the same scene.
void BenchScene::Build(int changingTexts) {
  auto* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().localPosition = {0, 0, -10};
  cam->AddComponent<eng::Camera>();

  auto pulse = PulseController();
  auto bob = OneStateController("Bob", BobClip("Bob"));
  auto face = FaceController();

  // Four walls just inside the view (7.2 x 12.8 units).
  const float halfW = 3.5f, halfH = 6.3f;
  struct Wall {
    Vec2 pos, size;
  };
  for (const Wall& w : {Wall{{0, -halfH}, {2 * halfW, 0.2f}}, Wall{{0, halfH}, {2 * halfW, 0.2f}},
                        Wall{{-halfW, 0}, {0.2f, 2 * halfH}}, Wall{{halfW, 0}, {0.2f, 2 * halfH}}}) {
    auto* o = GameObject::Create("Wall");
    o->transform().localPosition = {w.pos.x, w.pos.y, 0};
    auto* box = o->AddComponent<eng::BoxCollider2D>();
    box->SetSize(w.size);
    // No friction and full bounce, here and on the bodies, keep collisions from draining the
    // motion, so the physics load does not fade during a run.
    box->SetFriction(0);
    box->SetBounciness(1);
  }

  // 40 bodies without gravity, bouncing off the walls and each other forever.
  static const char* kBodySprites[] = {"main/Brain", "enemies/Gear_Big", "enemies/Gear_Middle", "main/Monitor",
                                       "main/Tank", "enemies/Gear_Small", "main/Door", "main/Connector"};
  for (int i = 0; i < 40; ++i) {
    auto* o = GameObject::Create("Body");
    int col = i % 5, row = i / 5;
    // A grid of 5 columns and 8 rows inside the walls: body 0 starts at (-2.6, -5.0) and body 39
    // at (2.6, 4.1).
    o->transform().localPosition = {-2.6f + 1.3f * col, -5.0f + 1.3f * row, 0};
    o->transform().localScale = {1.5f, 1.5f, 1};
    auto* sr = o->AddComponent<eng::SpriteRenderer>();
    sr->SetSprite(kBodySprites[i % 8]);
    sr->sortingOrder = i;
    eng::Sprite* sprite = sr->sprite;
    // A sprite that fails to load still leaves a body with a small collider, so the physics work
    // remains; only the sprite count is lower.
    Vec2 size = sprite ? sprite->worldSize() : Vec2{0.4f, 0.4f};
    auto* rb = o->AddComponent<eng::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetAngularDrag(0);
    eng::Collider2D* collider;
    if (i % 2 == 0) {
      auto* c = o->AddComponent<eng::CircleCollider2D>();
      c->SetRadius(0.5f * std::min(size.x, size.y));
      collider = c;
    } else {
      auto* b = o->AddComponent<eng::BoxCollider2D>();
      b->SetSize(size);
      collider = b;
    }
    collider->SetFriction(0);
    collider->SetBounciness(1);
    // The remainders scatter the speeds: x runs from -4 to 4 and y from -4.5 to 5.5. The extra
    // half keeps y from being zero, so no body starts at rest. Body 1 gets (-3, 4.5).
    rb->SetVelocity({float((i * 37) % 9) - 4.f, float((i * 53) % 11) - 5.f + 0.5f});
    o->AddComponent<eng::Animator>(pulse);
    ++counts_.bodies;
    if (sprite) ++counts_.sprites;
    ++counts_.animators;
  }

  // 20 free sprites in front: 14 bobbing pieces of art, 6 faces that change.
  static const char* kFreeSprites[] = {"main/She_Head_Flesh", "main/She_Body_Flesh", "main/She_L_Arm_Flesh",
                                       "main/She_R_Arm_Flesh", "main/Bubble_Big", "main/EyeFlash",
                                       "main/She_Hear_Machine"};
  for (int i = 0; i < 20; ++i) {
    auto* anchor = GameObject::Create("Free");
    anchor->transform().localPosition = {-3.0f + 1.5f * (i % 5), -5.5f + 2.8f * float(i / 5), 0};
    // The clip moves this child while the anchor keeps the grid position; animating the anchor
    // itself would pull every sprite to the same spot.
    auto* child = GameObject::Create("Sprite", anchor);
    auto* sr = child->AddComponent<eng::SpriteRenderer>();
    sr->SetSortingLayerName("Front");
    sr->sortingOrder = i;
    bool isFace = i >= 14;
    sr->SetSprite(isFace ? "main/Face_Smile" : kFreeSprites[i % 7]);
    auto* anim = anchor->AddComponent<eng::Animator>(isFace ? face : bob);
    // Start offsets from 0 to 0.95 keep the sprites from moving in step.
    anim->Play("Loop", 0, float(i) / 20);
    if (sr->sprite) ++counts_.sprites;
    ++counts_.animators;
  }

  // The UI: 15 texts at the top of a canvas; the first `changingTexts` change every frame.
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<eng::RectTransform>();
  canvas->AddComponent<eng::Canvas>();
  auto* ticker = canvas->AddComponent<Ticker>();
  static const char* kStill[] = {
      "今日はいい天気ですね。研究所の窓から外を見ると、木々が風に揺れています。",
      "メニュー", "設定", "アイテムをタップして使おう!",
      "「ねえ、ちょっと聞いてもいい?」と彼女は言った。",
      "プレゼント", "ミッション達成まであと少し"};
  for (int i = 0; i < 15; ++i) {
    // Zero or less makes every text a still one.
    bool changing = i < changingTexts;
    float y = -20.f - 80.f * float(i);
    auto* rt = MakeRect(changing ? "Counter" : "Label", canvas, {0, y}, {640, 72});
    auto* t = rt->gameObject()->AddComponent<eng::Text>();
    t->fontSize = changing ? 32 : 26;
    t->color = Color::Hex(0xffffff);
    t->outlineWidth = (i % 3 == 0) ? 2.f : 0.f;
    t->SetText(changing ? "スコア 0" : kStill[i % 7]);
    if (changing) ticker->texts.push_back(t);
    ++counts_.texts;
  }
  // Taken from the list and not from the argument, because only 15 texts exist: asking for 20
  // gives 15.
  counts_.changingTexts = int(ticker->texts.size());
}

}  // namespace bench
