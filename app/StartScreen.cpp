/*
 * Builds a plain scene of a camera, a title and a prompt whose opacity pulses. Register hands the
 * scene manager the function that creates these objects, under the name StartScreen. The first
 * press is logged and has no other effect here.
 */
#include "app/StartScreen.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace StartScreen {
namespace {

// Blinks the tap text and logs the first tap.
struct TapToStart : eng::Component {
  eng::Text* text = nullptr;
  float t = 0;
  bool tapped = false;
  void Update() override {
    // A fixed step per call, so the blink follows the frame rate: one cycle takes about 131
    // updates.
    t += 0.016f;
    // Alpha swings between 0.10 and 1.0, so the prompt never vanishes entirely.
    if (text) text->color.a = 0.55f + 0.45f * static_cast<float>(std::cos(t * 3.0f));
    if (!tapped && eng::Input::GetMouseButtonDown(0)) {
      tapped = true;
      eng::Log::Info("Start screen tapped");
    }
  }
};

eng::Text* MakeText(eng::GameObject* canvas, const char* name, const char* s, float y, int size, eng::Color c) {
  auto* o = eng::GameObject::Create(name, canvas);
  auto* rt = o->AddComponent<eng::RectTransform>();
  // Anchored from the left edge to the right at mid height, so the width of -80 means 80 units
  // narrower than the canvas.
  rt->Set({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, y}, {-80, 120});
  auto* t = o->AddComponent<eng::Text>();
  t->SetText(s);
  t->fontSize = size;
  t->color = c;
  t->alignment = eng::Text::Anchor::MiddleCenter;
  return t;
}

}  // namespace

void Register() {
  eng::SceneManager::Register("StartScreen", [](eng::Scene&) {
    auto* cam = eng::GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
    cam->backgroundColor = eng::Color::Hex(0x141a2e);
    auto* canvas = eng::GameObject::Create("Canvas");
    canvas->AddComponent<eng::RectTransform>();
    canvas->AddComponent<eng::Canvas>();
    MakeText(canvas, "Title", "brainlab", 120, 72, eng::Color::Hex(0x39e0d0));
    auto* tap = MakeText(canvas, "Text_TapToStart", "タップでスタート", -200, 36, eng::Color::Hex(0xffcf6b));
    canvas->AddComponent<TapToStart>()->text = tap;
  });
}

}  // namespace StartScreen
