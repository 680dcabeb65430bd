/*
 * Builds the main scene in code: the room's sprites, the canvas with its scrolling menu, and the
 * controller that is handed references to both. Register has to run first, since it enters the
 * component types, the template builders and Build itself under the scene's name. Build then loads
 * the template folders before it asks for templates by name, creates the objects parent first, and
 * fills most of the controller's fields near the end. The small helpers at the top are shared by
 * the template builders and by Build.
 */
#include "main_scene/MainSceneBuilder.h"

#include <algorithm>
#include <string>

#include "ads/AdComponents.h"
#include "ads/ConsentManager.h"
#include "dialogue/FukidashiCR.h"
#include "dialogue/FukidashiLayout.h"
#include "dialogue/PanelQACR.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Engine.h"
#include "engine/Template.h"
#include "engine/TemplateLibrary.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "main_scene/BubbleCreator.h"
#include "main_scene/ButtonInteractiveCR.h"
#include "main_scene/GuageFrameCR.h"
#include "main_scene/MainSceneCR.h"
#include "main_scene/MainSceneComponents.h"
#include "main_scene/ModeTitleCR.h"
#include "main_scene/MonitorCR.h"
#include "main_scene/PresentCR.h"
#include "main_scene/PresentItemCR.h"
#include "main_scene/Present_MenuItemCR.h"
#include "main_scene/UpgradeCR.h"
#include "main_scene/ScrollView_MainSceneCR.h"
#include "main_scene/SheController.h"
#include "services/DestroySelfController.h"
#include "services/FlashCR.h"
#include "services/GuageCR.h"
#include "services/HiddenController.h"
#include "services/PanelContactCR.h"
#include "services/SetCanvasBounds.h"
#include "services/SoundCR.h"
#include "services/TextValueCR.h"

using eng::Color;
using eng::GameObject;
using eng::Vec2;

namespace {

// --- the look, in one place ------------------------------------------------------
namespace Look {
const Color kNavy = Color::Hex(0x141a2e);
const Color kNavy2 = Color::Hex(0x222b45);
const Color kCyan = Color::Hex(0x39e0d0);
const Color kAmber = Color::Hex(0xffcf6b);
const Color kPink = Color::Hex(0xf29bb0);
const Color kRed = Color::Hex(0xff3b4e);
const Color kInk = Color::Hex(0x1b2033);
const Color kPanel = Color::Hex(0x141a2e, 0.92f);
const Color kPaper = Color::Hex(0xfdf8ef);
// As an image's tint, white leaves the sprite's own colours unchanged.
const Color kWhite{1, 1, 1, 1};

// World placement of the room (world units; the art's main scene plan).
constexpr Vec2 kTank{0, 0.9f};
constexpr Vec2 kBrain{0, 0.05f};   // local to the tank
constexpr Vec2 kBubbles{0, 0.05f};  // local to the tank
constexpr Vec2 kMonitor{-0.05f, -0.45f};
constexpr Vec2 kFace{-0.04f, 0.04f};  // local to the monitor
constexpr Vec2 kDoor{-0.68f, 0.42f};
constexpr Vec2 kFrontItems{0, -0.1f};
// Half the view height shows the 720x1280 screen; taller screens see a
// little more so that the door stays in view, up to the room's height.
constexpr float kOrthoSize = 1.6f, kOrthoSizeMax = 1.7f, kHalfRoomWidth = 0.9f;

// Canvas (reference pixels of the 720-wide screen; origin at the centre).
constexpr float kMenuHeight = 330, kMenuEntryHeight = 92, kMenuSpacing = 10;
constexpr float kBubbleBottom = -40;  // her bubble stands on the monitor
constexpr float kTailX = -20;         // above the monitor's screen
// The 124 is the room beside the text, 62 on each side. BuildFukidashi takes the same difference
// off the stretched text box, so the box comes out exactly TEXT_WIDTH wide; change the margin here
// and the text width still holds.
constexpr float kBubbleWidth = FukidashiLayout::TEXT_WIDTH + 124;
// Of the 96 added to the lines, 64 go to the inset of the text box in BuildFukidashi, which leaves
// 32 spare inside the box when all MAX_LINES lines are used.
constexpr float kBubbleHeight = FukidashiLayout::FONT_SIZE * FukidashiLayout::LINE_SPACING * FukidashiLayout::MAX_LINES + 96;
constexpr float kAnswerHeight = 96, kAnswerSpacing = 12;
// The computer's square bubble: two lines; its two places are 130 apart.
constexpr float kSquareWidth = FukidashiLayout::TEXT_WIDTH + 60, kSquareHeight = 118;
constexpr int kSquareFontSize = 28;
const Color kCyanText = Color::Hex(0xc9fbf5);
constexpr float kGuageWidth = 440, kGuageHeight = 56, kGuageMax = 10000;
}  // namespace Look

// --- small builders ---------------------------------------------------------------------

eng::RectTransform* Rect(GameObject* o, Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 pos, Vec2 size) {
  // An existing RectTransform is reused, so a part made by another builder can be placed a second
  // time, as BuildPanelQA does with the question's bubble.
  auto* rt = o->GetComponent<eng::RectTransform>();
  if (!rt) rt = o->AddComponent<eng::RectTransform>();
  rt->Set(aMin, aMax, pivot, pos, size);
  return rt;
}

// The meaning of size depends on the anchors. Where they are equal it is the plain size; where
// they are apart it is added to the span between them, so stretched parts pass negative numbers.
// The credit title, for example, is anchored 0 to 1 across a panel 620 wide with a size of -40 and
// comes out 580 wide.
GameObject* UI(const std::string& name, GameObject* parent, Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 pos, Vec2 size) {
  auto* o = GameObject::Create(name, parent);
  Rect(o, aMin, aMax, pivot, pos, size);
  return o;
}

// Covers the parent, less the inset on every side. The size takes off twice the inset and the
// pivot is in the middle, so an inset of 8 becomes -16, which is 8 at each edge.
GameObject* Fill(const std::string& name, GameObject* parent, float inset = 0) {
  return UI(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset});
}

// A sprite of the interface atlas if the art has it; without it the image is
// a plain rectangle of its colour (the look still reads while art is added).
eng::Sprite* UISprite(const char* name) {
  if (auto* atlas = eng::Sprites::Atlas("ui")) {
    auto it = atlas->sprites().find(name);
    if (it != atlas->sprites().end()) return it->second.get();
  }
  return nullptr;
}

// Raycasts are on unless the caller turns them off. Decoration passes false so that it does not
// catch a press meant for the button or panel below it.
eng::Image* AddImage(GameObject* o, const char* sprite, Color c, bool raycast = true) {
  auto* img = o->AddComponent<eng::Image>();
  img->sprite = sprite ? UISprite(sprite) : nullptr;
  // Frames with a border are sliced, so their corners keep their shape at any size. A caller that
  // wants another type has to set it after this call, as the gauge builders do with Filled, or it
  // would be overwritten here.
  if (img->sprite && img->sprite->hasBorder()) img->type = eng::Image::Type::Sliced;
  img->color = c;
  img->raycastTarget = raycast;
  return img;
}

eng::Text* AddText(GameObject* o, std::string_view s, int size, Color c, eng::Text::Anchor a,
                   float outline = 0) {
  auto* t = o->AddComponent<eng::Text>();
  t->SetText(s);
  t->fontSize = size;
  t->color = c;
  t->alignment = a;
  // A caption lies over its button's frame; if it took raycasts, it and not the frame would be the
  // topmost hit.
  t->raycastTarget = false;
  t->fontPath = FukidashiLayout::FONT_PATH;
  // Without an outline the component's own outline settings are left as they are.
  if (outline > 0) {
    t->outlineWidth = outline;
    t->outlineColor = Look::kInk;
  }
  return t;
}

// Adds a new Animator without looking for an existing one, so call it once per object. The
// controller's name is relative to the main_scene folder.
eng::Animator* Animate(GameObject* o, const char* controller) {
  auto* a = o->AddComponent<eng::Animator>();
  a->SetController(eng::AnimationLibrary::LoadController(std::string("main_scene/") + controller));
  return a;
}

// A button with a frame and a caption.
eng::Button* MakeButton(GameObject* o, const char* sprite, Color frame, std::string_view caption, int size,
                        Color textColor) {
  AddImage(o, sprite, frame);
  auto* b = o->AddComponent<eng::Button>();
  // An empty caption creates no Text child at all. BuildFukidashiButton, ShopButton and the
  // present card rely on this and add their own label with its own box and size.
  if (!caption.empty()) {
    auto* label = Fill("Text", o, 8);
    AddText(label, caption, size, textColor, eng::Text::Anchor::MiddleCenter);
  }
  return b;
}

// A template object that pops in when created and removes itself when hidden.
HiddenController* Popup(GameObject* o, const char* controller = "Popup.controller.json") {
  // The Animator goes on first, so that it is already there when Show is called on the last of the
  // three components.
  Animate(o, controller);
  o->AddComponent<DestroySelfController>();
  auto* h = o->AddComponent<HiddenController>();
  h->Show();
  return h;
}

SoundCR* SceneSound() {
  // Looked up at the moment of the tap, because a template builder receives just its parent and
  // not the scene's sound object. The result is null when the scene has no SoundController, so
  // callers have to test it.
  if (auto* o = eng::SceneManager::ActiveScene().Find("SoundController")) return o->GetComponent<SoundCR>();
  return nullptr;
}

// --- templates --------------------------------------------------------------------------

// The brain's end: glass and drops burst out of the tank. (Particle systems
// are not in the template data yet, so this one is built here.)
GameObject* BuildParticleBrainDestroy(GameObject* parent) {
  auto* o = GameObject::Create("Particle_BrainDestroy", parent);
  o->transform().localPosition = {Look::kTank.x, Look::kTank.y, 0};
  auto* ps = o->AddComponent<eng::ParticleSystem>();
  ps->SetSprite("Particle_Glass");
  ps->duration = 0.6f;
  ps->rateOverTime = 0;
  // With no steady rate, the particles come from these two bursts alone. They make 40 + 25 = 65,
  // which stays under maxParticles, and both fall within the duration of 0.6. The last ones start
  // at 0.25 and live 1.6 at most, so the effect is over by about 1.85 seconds.
  ps->bursts = {{0, 40}, {0.25f, 25}};
  ps->startLifetime = {0.8f, 1.6f};
  ps->startSpeed = {0.4f, 1.4f};
  ps->startSize = {0.03f, 0.08f};
  ps->startRotation = {0, 360};
  ps->rotationSpeed = {-360, 360};
  ps->direction = 90;
  ps->spread = 170;
  ps->gravityModifier = 0.35f;
  ps->maxParticles = 80;
  ps->SetSortingOrder(20);
  ps->simulationSpace = eng::ParticleSystem::Space::World;
  // The object removes itself when the system stops, so whoever creates the effect does not have
  // to keep track of it.
  ps->stopAction = eng::ParticleSystem::StopAction::Destroy;
  return o;
}

GameObject* BuildFukidashi(GameObject* parent, bool square) {
  using namespace Look;
  // Her bubble stands on the monitor; the computer's square bubble is placed
  // by its caller at one of its two positions, so its pivot is its centre.
  auto* o = square ? UI("Fukidashi_Square", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                        {kSquareWidth, kSquareHeight})
                   : UI("Fukidashi", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, kBubbleBottom},
                        {kBubbleWidth, kBubbleHeight});
  // The bubble's frame takes no raycasts, nor do its tail and text, so a tap on the bubble passes
  // through to whatever lies behind it.
  AddImage(o, square ? "Fukidashi_Square" : "Fukidashi", kWhite, false);
  if (!square) {
    // Her bubble points down at the monitor.
    auto* tail = UI("Tail", o, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {kTailX, 8}, {44, 36});
    // Turned half round about its bottom pivot, the tail hangs downwards: its root sits 8 inside
    // the bubble's lower edge and its 36 of height reach 28 below that edge.
    tail->transform().localRotation = 180;
    AddImage(tail, "Fukidashi_Tail", kWhite, false);
  }
  const float width = square ? kSquareWidth : kBubbleWidth;
  // The box is stretched over the bubble and then reduced. The width loses just what the bubble
  // has beyond TEXT_WIDTH. In height the square bubble loses 40 of its 118, leaving 78 for its two
  // lines.
  auto* textObj = UI("Text", o, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                     {-(width - FukidashiLayout::TEXT_WIDTH), square ? -40.0f : -64.0f});
  auto* text = AddText(textObj, "", square ? kSquareFontSize : FukidashiLayout::FONT_SIZE,
                       square ? kCyanText : kInk, eng::Text::Anchor::UpperLeft);
  text->lineSpacing = FukidashiLayout::LINE_SPACING;
  Animate(o, "Fukidashi.controller.json");
  o->AddComponent<DestroySelfController>();
  auto* f = o->AddComponent<FukidashiCR>();
  f->_TextFukidashi = text;
  if (square) {
    // The laboratory computer reads its lines out quickly and flatly, and its
    // announcements come during sequences: they close by themselves.
    f->_IntervalForCharacterDisplay = 0.03f;
    f->AutoClose = true;
    f->CloseTimeForAutoClose = 1.2f;
  }
  return o;
}

GameObject* BuildFukidashiButton(GameObject* parent) {
  using namespace Look;
  // Once this stands in the answer list of the question panel, the list's layout group sets its
  // anchors, width and position. Of the values given here the height is what it keeps, so
  // kAnswerHeight decides how far apart the answers stand.
  auto* o = UI("Button_Answer", parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kAnswerHeight});
  MakeButton(o, "Button_Answer", kWhite, "", 0, kWhite);
  // The caption box of the talk library's fit rule, right of the frame's arrow.
  auto* label = UI("Text", o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {FukidashiLayout::ANSWER_TEXT_X, 0},
                   {FukidashiLayout::ANSWER_TEXT_WIDTH, kAnswerHeight - 16});
  auto* t = AddText(label, "", FukidashiLayout::ANSWER_FONT_SIZE, kWhite, eng::Text::Anchor::MiddleCenter);
  auto* fb = o->AddComponent<FukidashiButtonCR>();
  fb->_TextMain = t;
  return o;
}

GameObject* BuildPanelQA(GameObject* parent) {
  using namespace Look;
  auto* o = UI("PanelQA", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // A dim ground: the question waits for an answer, nothing behind it takes taps.
  AddImage(o, "White", Color::Hex(0x000000, 0.45f));
  auto* bubbleObj = BuildFukidashi(o, false);
  // The question stays up until the panel closes, whatever is tapped; it
  // stands over its answers, away from the monitor.
  bubbleObj->GetComponent<FukidashiCR>()->CloseAtEnd = false;
  if (auto* tail = bubbleObj->FindPath("Tail")) tail->SetActive(false);
  Rect(bubbleObj, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 150}, {kBubbleWidth, kBubbleHeight});
  // The top pivot at 130 puts the list 20 under the question, whose lower edge is at 150, and lets
  // further answers extend it downwards. The height of 0 is replaced by the layout group when it
  // fits its content: three answers give 3 * 96 + 2 * 12 = 312.
  auto* list = UI("Answers", o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 130}, {kBubbleWidth - 20, 0});
  auto* vlg = list->AddComponent<eng::VerticalLayoutGroup>();
  vlg->spacing = kAnswerSpacing;
  vlg->fitContentHeight = true;
  Popup(o, "PanelQA.controller.json");
  auto* qa = o->AddComponent<PanelQACR>();
  qa->_PrefabFukidashiButton = eng::Template::Get("main_scene/FukidashiButton");
  // The answers have to be created under this object; created elsewhere they would not be stacked.
  qa->_VerticalLayouter = list;
  qa->_FukidashiQuestion = bubbleObj->GetComponent<FukidashiCR>();
  return o;
}

GameObject* BuildPanelCredit(GameObject* parent) {
  using namespace Look;
  auto* o = Fill("PanelCredit", parent);
  // Raycasts stay on for this full-screen ground, so taps beside the panel stop here and do not
  // reach the menu behind it.
  AddImage(o, "White", Color::Hex(0x000000, 0.5f));
  auto* panel = UI("Panel", o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {620, 760});
  AddImage(panel, "Panel", kWhite);
  auto* title = UI("Title", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {-40, 70});
  AddText(title, "クレジット", 40, kAmber, eng::Text::Anchor::MiddleCenter);
  // Of the panel's 760 the body keeps 500, raised by 10. It therefore starts 120 below the top,
  // under the title that ends at 100, and stops 140 above the bottom, clear of the button that
  // reaches 124.
  auto* body = UI("Body", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 10}, {-80, -260});
  AddText(body,
          "企画・プログラム・イラスト\nブレインラボ制作室\n\n音楽・効果音\nブレインラボ制作室\n\n"
          "フォント\nモトヤLマルベリ3等幅\n\nあそんでくれて、ありがとう！",
          28, kWhite, eng::Text::Anchor::UpperCenter);
  auto* close = UI("Button_CreditClose", panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 36}, {260, 88});
  auto* b = MakeButton(close, "Button", kWhite, "とじる", 30, kWhite);
  auto* h = Popup(o);
  // The listener holds a Ref and not the bare pointer, so a click that arrives after the component
  // is gone finds null and does nothing more than play the sound.
  eng::Ref<HiddenController> hr(h);
  b->onClick.AddListener([hr] {
    if (auto* sc = SceneSound()) sc->Button();
    if (hr) hr->Hide();
  });
  return o;
}

// --- regeneration: the panel, the connector and her body ---------------------------------

namespace Regen {
// The panel stands at the bottom of the screen, over the counter, below the monitor.
constexpr float kPanelHeight = 320, kPanelBottom = 10, kPad = 14;
constexpr float kCaptionHeight = 36, kPanelGuageHeight = 46, kTextHeight = 70, kButtonHeight = 104;
const Color kSteel = Color::Hex(0x8fa3b8);
const Color kFleshText = Color::Hex(0x5a1f33);
const Color kSteelText = Color::Hex(0x141a2e);
// Her body stands on the counter in front of the tank; the connector hangs
// from the tank's base.
constexpr Vec2 kConnector{0, 0.32f};
// One above the highest order that Build uses in the tank (Tank 1, Brain 3, Tank_Front 4), so the
// connector is drawn over the front glass on the same layer.
constexpr int kConnectorOrder = 5;
}  // namespace Regen

// A gauge of the panel: frame, icon, bar and "value/maximum".
GameObject* BuildPanelGuage(const char* name, GameObject* parent, float x, const char* icon, Color bar) {
  using namespace Look;
  auto* o = UI(name, parent, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {x, 0}, {320, Regen::kPanelGuageHeight});
  AddImage(o, "Guage_Frame", kWhite, false);
  auto* iconObj = UI("Icon", o, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {Regen::kPanelGuageHeight * 0.5f + 2, 0},
                     {Regen::kPanelGuageHeight + 6, Regen::kPanelGuageHeight + 6});
  AddImage(iconObj, icon, kWhite, false)->preserveAspect = true;
  // The bar starts right of the icon at 46 + 8 = 54. The width loses 64 in total, so of a frame
  // 320 wide the bar covers 54 to 310 and leaves 10 at the right end.
  auto* barObj = UI("Bar", o, {0, 0}, {1, 1}, {0, 0.5f}, {Regen::kPanelGuageHeight + 8, 0},
                    {-(Regen::kPanelGuageHeight + 18), -16});
  auto* img = AddImage(barObj, "Guage_Fill", bar, false);
  // This has to follow AddImage, which may have chosen Sliced for a sprite with a border; the fill
  // amount applies to a Filled image. The bar starts empty until the gauge is given a value.
  img->type = eng::Image::Type::Filled;
  img->fillMethod = eng::Image::FillMethod::Horizontal;
  img->SetFillAmount(0);
  // The text is centred over the part right of the icon, not over the whole frame: 46 narrower and
  // moved right by half of that, it covers 46 to 320.
  auto* textObj = UI("Text", o, {0, 0}, {1, 1}, {0.5f, 0.5f}, {Regen::kPanelGuageHeight * 0.5f, 0}, {-Regen::kPanelGuageHeight, 0});
  auto* text = AddText(textObj, "", 26, kWhite, eng::Text::Anchor::MiddleCenter, 2);
  auto* g = o->AddComponent<GuageCR>();
  g->_ImageGuage = img;
  g->_TextValue = text;
  return o;
}

// A hold-to-inject button: its frame, the material's icon and a caption.
GameObject* BuildInjectButton(const char* name, GameObject* parent, float x, const char* frame, const char* icon,
                              const char* caption, Color textColor) {
  using namespace Look;
  auto* o = UI(name, parent, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, Regen::kPad}, {316, Regen::kButtonHeight});
  AddImage(o, frame, kWhite);
  o->AddComponent<eng::Button>();
  auto* iconObj = UI("Icon", o, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {58, 2}, {64, 64});
  AddImage(iconObj, icon, kWhite, false)->preserveAspect = true;
  // The caption box runs from 96 to 308 of the button's 316, just past the icon, which ends at 58
  // + 32 = 90. A longer caption has 212 units to fit in.
  auto* label = UI("Text", o, {0, 0}, {1, 1}, {0.5f, 0.5f}, {44, 2}, {-104, -12});
  AddText(label, caption, 30, textColor, eng::Text::Anchor::MiddleCenter);
  return o;
}

GameObject* BuildRegeneratePanel(GameObject* parent) {
  using namespace Look;
  using namespace Regen;
  auto* o = UI("RegeneratePanel", parent, {0, 0}, {1, 0}, {0.5f, 0}, {0, kPanelBottom}, {-24, kPanelHeight});
  AddImage(o, "Panel", kWhite);
  // The upper side names the region and shows what has been poured in.
  const float upHeight = kPad + kCaptionHeight + 8 + kPanelGuageHeight;
  // upHeight is 14 + 36 + 8 + 46 = 104. Hung 14 below the panel's top, this part ends at 118. The
  // lower part is given 320 - 104 - 14 = 202 from the bottom, so the two meet at that same height
  // without overlapping.
  auto* up = UI("Frame_UpSide", o, {0, 1}, {1, 1}, {0.5f, 1}, {0, -kPad}, {-2 * kPad, upHeight});
  auto* caption = UI("TextRegion", up, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-20, kCaptionHeight});
  AddText(caption, "", 26, kAmber, eng::Text::Anchor::MiddleCenter);
  auto* gauges = UI("Guages", up, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kPanelGuageHeight});
  // Centres 165 to either side of the middle leave 10 between the gauges, which are 320 wide, and
  // 14 between the two buttons below, which are 316 wide.
  BuildPanelGuage("Guage_Machine", gauges, -165, "Icon-parts", kSteel);
  BuildPanelGuage("Guage_Human", gauges, 165, "Icon-meat", kPink);
  // The lower side: the system's progress and the two buttons.
  auto* down = UI("Frame_DownSide", o, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0},
                  {-2 * kPad, kPanelHeight - upHeight - kPad});
  // In the lower part's 202 units the text takes 4 + 70 = 74 from the top and the buttons 14 + 104
  // = 118 from the bottom, which leaves 10 between them. Raising either height by more than that
  // makes them overlap.
  auto* progress = UI("TextRegenerate", down, {0, 1}, {1, 1}, {0.5f, 1}, {0, -4}, {0, kTextHeight});
  auto* t = AddText(progress, "", 26, Color::Hex(0xc9fbf5), eng::Text::Anchor::MiddleCenter);
  t->lineSpacing = 1.25f;
  BuildInjectButton("Button_Machine", down, -165, "Button_Inject_Machine", "Icon-parts", "パーツを注入", kSteelText);
  BuildInjectButton("Button_Human", down, 165, "Button_Inject_Human", "Icon-meat", "細胞を注入", kFleshText);
  Animate(o, "RegeneratePanel.controller.json");
  o->AddComponent<DestroySelfController>();
  o->AddComponent<HiddenController>()->Show();
  return o;
}

GameObject* BuildConnector(GameObject* parent) {
  auto* o = GameObject::Create("Connector", parent);
  o->transform().localPosition = {Regen::kConnector.x, Regen::kConnector.y, 0};
  auto* sr = o->AddComponent<eng::SpriteRenderer>();
  sr->SetSprite("Connector");
  sr->sortingOrder = Regen::kConnectorOrder;
  Animate(o, "Connector.controller.json");
  o->AddComponent<DestroySelfController>();
  o->AddComponent<HiddenController>()->Show();
  return o;
}

// One region of her body: its sprite and a glow that flares as it forms.
GameObject* BuildSheRegion(GameObject* parent) {
  auto* o = GameObject::Create("Region", parent);
  // The region starts fully transparent and without a sprite, and its glow starts at alpha 0, so a
  // new region shows nothing until its sprite and colours are set.
  o->AddComponent<eng::SpriteRenderer>()->color = Color{0, 0, 0, 0};
  auto* glow = GameObject::Create("Glow", o);
  auto* gsr = glow->AddComponent<eng::SpriteRenderer>();
  gsr->SetSprite("Region_Glow");
  gsr->color = Color{1, 1, 1, 0};
  Animate(o, "SheRegion.controller.json");
  // Unlike in Popup, Show is not called here and no DestroySelfController is added, so a region is
  // neither shown by its builder nor given the means to remove itself.
  o->AddComponent<HiddenController>();
  return o;
}

GameObject* BuildEyeFlash(GameObject* parent) {
  auto* o = GameObject::Create("EyeFlash", parent);
  o->AddComponent<eng::SpriteRenderer>()->SetSprite("EyeFlash");
  Animate(o, "EyeFlash.controller.json");
  o->AddComponent<DestroySelfController>();
  return o;
}

GameObject* BuildShe(GameObject* parent) {
  auto* o = GameObject::Create("She", parent);
  // No renderer is created here. The controller gets the templates for the regions and the eye
  // flash, and the atlas with their pictures, so the body starts as an empty object.
  auto* she = o->AddComponent<SheController>();
  she->_PrefabRegion = eng::Template::Get("main_scene/SheRegion");
  she->_PrefabEyeFlash = eng::Template::Get("main_scene/EyeFlash");
  she->_SpriteAtras = eng::Sprites::Atlas("main");
  return o;
}

// --- the upgrade shop and the present panel -----------------------------------------------

namespace Shop {
// The panels stand over the lower half of the screen, under her bubble; the
// arrows sit in the side margins, the entries or cards between them.
constexpr float kPanelWidth = 690, kPanelHeight = 570, kPanelBottom = 24;
// An arrow begins 6 from the panel's edge and is 60 wide, so it ends at 66, inside the 68 that
// kItemInsetX keeps free on each side. The entries get 690 - 2 * 68 = 554 in width.
constexpr float kArrowWidth = 60, kArrowHeight = 104, kItemInsetX = kArrowWidth + 8, kItemInsetY = 16;
// The header and the rows have to fit the clipped item area of 570 - 2 * 16 = 538. Taberu_Tune,
// the entry with the most rows, needs 150 + 4 * 96 = 534; a fifth row, or rows more than 1 unit
// taller, would be cut off.
constexpr float kPicture = 130, kHeaderHeight = 150, kRowHeight = 96;
constexpr float kButtonWidth = 220, kWideButtonWidth = 300, kButtonHeight = 88;
constexpr int kTitleSize = 34, kBodySize = 26, kPriceSize = 28;
const Color kBar = Color::Hex(0x39e0d0), kBarGround = Color::Hex(0x0b0f1c, 0.85f);
const Color kFrameTint = Color::Hex(0x8fe8df);
const Color kGround = Color::Hex(0x0b0f1c, 0.8f);
}  // namespace Shop

struct ShopRow {
  const char* label;
  bool gauge;
  // The value also selects what the row gets. Null builds the on/off switch in place of a buy
  // button. An empty string in a row without a gauge adds a state text beside a button whose
  // caption is still blank. Other text is the caption of the buy button.
  const char* caption;
};

struct ShopLayout {
  const char* name;
  const char* icon;
  const char* title;
  const char* text;
  std::vector<ShopRow> rows;
};

// The 17 entry layouts, in the order of UpgradeCR::Layout.
const std::vector<ShopLayout>& ShopLayouts() {
  static const std::vector<ShopLayout> layouts{
      {"DoorRepair", "Icon-door", "ドアの修理", "こわれかけたドアをなおします。1回で500回復。",
       {{"ドアの耐久力", true, "しゅうりする"}}},
      {"Thunder", "Icon-thunder", "サンダー発射装置", "足もとを走る、敵をうつサンダーを強くします。",
       {{"いりょく", true, "つよくする"}, {"いどうそくど", true, "はやくする"}, {"チャージそくど", true, "はやくする"}}},
      {"Popularity", "Icon-popularity", "研究所の知名度", "知名度が高いほど、強い敵とボスがやってきます。",
       {{"知名度", true, "あげる"}, {"", false, "さげる"}}},
      {"Gun_Buy", "Icon-gun", "自動銃", "ドアの上から、近づく敵を自動でうつ銃です。",
       {{"銃をとりつける", false, "購入する"}}},
      {"Gun_Tune", "Icon-gun", "自動銃", "ドアの上から、近づく敵を自動でうつ銃です。",
       {{"れんしゃそくど", true, "はやくする"}, {"いりょく", true, "つよくする"}}},
      {"Taberu_Buy", "Icon-taberu", "タベル", "たおれた敵を食べて、胃袋まではこぶ空とぶ機械。",
       {{"タベルをよぶ", false, "購入する"}}},
      {"Taberu_Tune", "Icon-taberu", "タベル", "たおれた敵を食べて、胃袋まではこぶ空とぶ機械。",
       {{"いどうそくど", true, "はやくする"}, {"しょうかそくど", true, "はやくする"}, {"人間を食べる：", false, ""},
        {"タベルのスイッチ", false, nullptr}}},
      {"Ibukuro", "Icon-ibukuro", "胃袋装置", "敵を消化して、パーツとお肉にかえる装置です。",
       {{"しょうかそくど", true, "はやくする"}, {"かいしゅうりつ", true, "ふやす"}}},
      {"Shield_Buy", "Icon-shield", "シールド", "ドアの前に立って、敵の攻撃をうけとめます。",
       {{"シールドをおく", false, "購入する"}}},
      {"Shield_Tune", "Icon-shield", "シールド", "ドアの前に立って、敵の攻撃をうけとめます。",
       {{"たいきゅうりょく", true, "つよくする"}, {"かいふくそくど", true, "はやくする"},
        {"はんげきりょく", true, "つよくする"}}},
      {"Bomb_Buy", "Icon-bomb", "ボム", "画面じゅうの敵に、いっせいにダメージをあたえます。",
       {{"ボムをそなえる", false, "購入する"}}},
      {"Bomb_Tune", "Icon-bomb", "ボム", "画面じゅうの敵に、いっせいにダメージをあたえます。",
       {{"いりょく", true, "つよくする"}, {"チャージそくど", true, "はやくする"}}},
      {"Penance", "Icon-penance", "ざんげ", "パーツをささげて、罪をつぐないます。",
       {{"ざんげ", true, "ざんげする"}}},
      {"PartsToMeat", "Icon-partstomeat", "パーツをお肉に", "パーツ1000個を、お肉100にかえます。",
       {{"お肉", true, "かえる"}}},
      {"MeatToParts", "Icon-meattoparts", "お肉をパーツに", "お肉1000を、パーツ700個にかえます。",
       {{"お肉", true, "かえる"}}},
      {"BossCallForce", "Icon-bosscall", "ボス呼び出し装置", "次のそざいあつめで、かならずボスがあらわれます。",
       {{"呼び出し装置", false, "購入する"}}},
      {"Safty", "Icon-safety", "安全装置", "胃袋で消化したお肉を、ぜんぶパーツにかえます。",
       {{"安全装置", false, "どうにゅうする"}}},
  };
  return layouts;
}

// The picture of an entry or a card in its frame.
eng::Image* ShopPicture(GameObject* parent, Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 pos, float size, const char* icon) {
  // The picture is inset by 8 percent of the size on each side, which is 10.4 for a size of 130.
  // What comes back is the picture, not its frame; a caller that needs the frame takes the
  // picture's parent, as BuildPresentCard does.
  auto* frame = UI("PictureFrame", parent, aMin, aMax, pivot, pos, {size, size});
  AddImage(frame, "ListEntry_Frame", Shop::kFrameTint, false);
  auto* pic = UI("Picture", frame, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-size * 0.16f, -size * 0.16f});
  auto* img = AddImage(pic, icon, Look::kWhite, false);
  img->preserveAspect = true;
  return img;
}

GuageCR* ShopGuage(GameObject* parent, const std::string& name, float width) {
  using namespace Shop;
  // Placed 38 below the row's top, the gauge clears the label, which is 34 high, and ends at 82 of
  // the row's 96.
  auto* o = UI(name, parent, {0, 1}, {0, 1}, {0, 1}, {0, -38}, {width, 44});
  AddImage(o, "Guage_Fill", kBarGround, false);
  auto* barObj = Fill("Bar", o, 4);
  auto* bar = AddImage(barObj, "Guage_Fill", kBar, false);
  bar->type = eng::Image::Type::Filled;
  bar->fillMethod = eng::Image::FillMethod::Horizontal;
  auto* textObj = Fill("Text", o);
  auto* text = AddText(textObj, "", kBodySize, Look::kWhite, eng::Text::Anchor::MiddleCenter, 2);
  auto* g = o->AddComponent<GuageCR>();
  g->_ImageGuage = bar;
  g->_TextValue = text;
  return g;
}

// A buy button: its caption above, the price with the Parts icon below.
eng::Button* ShopButton(GameObject* parent, const std::string& name, Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 pos,
                        Vec2 size, const char* caption) {
  using namespace Shop;
  auto* o = UI(name, parent, aMin, aMax, pivot, pos, size);
  auto* b = MakeButton(o, "Button", Look::kWhite, "", 0, Look::kWhite);
  auto* cap = UI("TextUpgrade", o, {0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, -4}, {-16, 0});
  AddText(cap, caption ? caption : "", kBodySize, Look::kWhite, eng::Text::Anchor::MiddleCenter);
  // The icon ends 30 left of the middle and the price begins 26 left of it, so the two stay
  // together as a pair with 4 between them, whatever the button's width. Both use the lower half,
  // the caption the upper.
  auto* icon = UI("IconParts", o, {0.5f, 0}, {0.5f, 0.5f}, {1, 0.5f}, {-30, 6}, {34, 0});
  AddImage(icon, "Icon-parts", Look::kWhite, false)->preserveAspect = true;
  auto* price = UI("TextPrice", o, {0.5f, 0}, {0.5f, 0.5f}, {0, 0.5f}, {-26, 6}, {110, 0});
  AddText(price, "", kPriceSize, Look::kAmber, eng::Text::Anchor::MiddleLeft);
  return b;
}

GameObject* BuildUpgradeEntry(GameObject* parent, const ShopLayout& L) {
  using namespace Shop;
  auto* o = Fill(std::string("Upgrade_") + L.name, parent);
  Animate(o, "ShopItem.controller.json");
  o->AddComponent<DestroySelfController>();
  auto* item = o->AddComponent<Upgrade_MenuItem>();
  // Indexed by row, so a buy button can stand in the first three rows only. Taberu_Tune is the one
  // layout with a fourth row, and that row is the switch, which does not use this list. Another
  // buy row there would need another name.
  static const char* kButtons[] = {"Button_01", "Button_02", "Button_03"};

  // The gauge decides the form, not just the number of rows: DoorRepair and Penance also have a
  // single row, but with a gauge, so they take the list form below.
  if (L.rows.size() == 1 && !L.rows[0].gauge) {
    // One thing to buy: its picture large, as on a present card, and one wide button.
    const ShopRow& r = L.rows[0];
    ShopPicture(o, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -8}, 180, L.icon);
    auto* title = UI("Title", o, {0, 1}, {1, 1}, {0.5f, 1}, {0, -194}, {0, 48});
    AddText(title, L.title, kTitleSize, Look::kAmber, eng::Text::Anchor::MiddleCenter);
    auto* text = UI("Description", o, {0, 1}, {1, 1}, {0.5f, 1}, {0, -246}, {-8, 90});
    AddText(text, L.text, kBodySize, Look::kWhite, eng::Text::Anchor::UpperCenter)->lineSpacing = 1.1f;
    // The label and button stand on the bottom edge and reach up to 132 + 34 = 166, while the
    // parts above hang from the top and end at 246 + 90 = 336. Together that is 502 of the 538
    // available, so 36 stay free in between.
    auto* label = UI("Label", o, {0, 0}, {1, 0}, {0.5f, 0}, {0, 132}, {0, 34});
    AddText(label, r.label, kBodySize, Look::kCyanText, eng::Text::Anchor::MiddleCenter);
    ShopButton(o, kButtons[0], {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 14}, {320, 110}, r.caption);
    return o;
  }

  ShopPicture(o, {0, 1}, {0, 1}, {0, 1}, {0, -8}, kPicture, L.icon);
  // The title is moved right by the picture's width plus 16 and narrowed by the same amount, so
  // its right end stays at the entry's edge.
  auto* title = UI("Title", o, {0, 1}, {1, 1}, {0, 1}, {kPicture + 16, -4}, {-(kPicture + 16), 48});
  AddText(title, L.title, kTitleSize, Look::kAmber, eng::Text::Anchor::MiddleLeft);
  auto* text = UI("Description", o, {0, 1}, {1, 1}, {0, 1}, {kPicture + 16, -56}, {-(kPicture + 16), 110});
  AddText(text, L.text, kBodySize, Look::kWhite, eng::Text::Anchor::UpperLeft)->lineSpacing = 1.1f;
  float y = -kHeaderHeight;
  int n = 0;
  // Taberu_Tune shows each of the cases. Rows 1 and 2 fill _Guage01 and _Guage02 and get Button_01
  // and Button_02. Row 3 has an empty caption and no gauge, so it fills _Text01 and gets
  // Button_03. Row 4 has a null caption and gets Button_Taberu.
  for (const ShopRow& r : L.rows) {
    auto* row = UI("Row_" + std::to_string(n + 1), o, {0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {0, kRowHeight});
    y -= kRowHeight;
    // The eater's appetite and its switch have long captions: wider buttons.
    const float buttonWidth = r.gauge ? kButtonWidth : kWideButtonWidth;
    auto* label = UI("Label", row, {0, 1}, {1, 1}, {0, 1}, {0, 0}, {-(buttonWidth + 16), 34});
    AddText(label, r.label, kBodySize, Look::kCyanText, eng::Text::Anchor::MiddleLeft);
    if (r.gauge) {
      // The width is 690 - 136 - 220 - 24 = 310. With a gap of 24 and the button's 220 this uses
      // up the row's 554 exactly.
      GuageCR* g = ShopGuage(row, "Guage", kPanelWidth - 2 * kItemInsetX - kButtonWidth - 24);
      (n == 0 ? item->_Guage01 : n == 1 ? item->_Guage02 : item->_Guage03) = g;
    }
    if (!r.caption) {
      // The eater's on/off switch: its text and colours say which it is.
      auto* sw = UI("Button_Taberu", row, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, -4}, {buttonWidth, kButtonHeight - 8});
      MakeButton(sw, "Button", Look::kWhite, "", 0, Look::kWhite);
      AddText(Fill("Text", sw, 8), "", kBodySize, Look::kWhite, eng::Text::Anchor::MiddleCenter);
    } else {
      if (!r.gauge && *r.caption == '\0') {
        // The eater's appetite: what it does now, under its label.
        auto* state = UI("Text01", row, {0, 1}, {0, 1}, {0, 1}, {24, -40}, {200, 40});
        item->_Text01 = AddText(state, "", kBodySize, Look::kAmber, eng::Text::Anchor::MiddleLeft);
      }
      ShopButton(row, kButtons[n], {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, -4}, {buttonWidth, kButtonHeight}, r.caption);
    }
    // Rows without a gauge count too, so gauge and button numbers follow the row and not the
    // number of gauges: the second row of Popularity has no gauge, yet its button is Button_02.
    ++n;
  }
  return o;
}

// The paging arrows of a panel (the panel binds them by name).
void ShopArrows(GameObject* o) {
  using namespace Shop;
  // ax serves as anchor and pivot alike, so 0 ties the arrow's left side to the panel's left edge
  // and 1 its right side to the right edge; x then moves it inwards.
  auto arrow = [&](const char* name, const char* sprite, float ax, float x) {
    auto* a = UI(name, o, {ax, 0.5f}, {ax, 0.5f}, {ax, 0.5f}, {x, 0}, {kArrowWidth, kArrowHeight});
    MakeButton(a, sprite, Look::kWhite, "", 0, Look::kWhite);
  };
  arrow("Button_L", "Arrow_L", 0, 6);
  arrow("Button_R", "Arrow_R", 1, -6);
}

GameObject* ShopPanelFrame(GameObject* parent, const char* name) {
  using namespace Shop;
  auto* o = UI(name, parent, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, kPanelBottom}, {kPanelWidth, kPanelHeight});
  // A deeper ground under the panel's frame: the room (and her monitor)
  // stays only faintly visible behind the text.
  AddImage(o, "Panel", kGround);
  AddImage(Fill("Frame", o), "Panel", Look::kWhite, false);
  auto* items = UI("Items", o, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * kItemInsetX, -2 * kItemInsetY});
  // Entries are cut off at the item area, so one that moves sideways does not cross the arrows or
  // the panel's border. Frame was created before Items and is therefore drawn under the entries.
  items->GetComponent<eng::RectTransform>()->clipChildren = true;
  return o;
}

GameObject* BuildUpgradePanel(GameObject* parent) {
  auto* o = ShopPanelFrame(parent, "PanelUpgrade");
  auto* u = o->AddComponent<UpgradeCR>();
  u->_ItemParent = o->FindPath("Items");
  // The index i has to mean the same entry in ShopLayouts and in the panel's list, so a layout
  // added or moved in one place must be moved in the other. The name is put together just as
  // Register does it.
  for (size_t i = 0; i < ShopLayouts().size(); ++i)
    u->_PrefabMenuItems[i] = eng::Template::Get(std::string("main_scene/Upgrade_") + ShopLayouts()[i].name);
  ShopArrows(o);
  Popup(o, "ShopPanel.controller.json");
  return o;
}

GameObject* BuildPresentCard(GameObject* parent) {
  using namespace Shop;
  auto* o = Fill("Present_MenuItem", parent);
  auto* title = UI("Title", o, {0, 1}, {1, 1}, {0.5f, 1}, {0, -4}, {0, 52});
  auto* titleText = AddText(title, "", 36, Look::kAmber, eng::Text::Anchor::MiddleCenter);
  // No icon is given, so the picture starts without a sprite; the card component receives the
  // image below and can set one.
  eng::Image* img = ShopPicture(o, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -60}, 220, nullptr);
  // The question mark belongs to the picture's frame, next to the picture and created after it, so
  // it is drawn over the picture and can be switched on or off without touching it.
  auto* hatena = UI("TextHatena", img->gameObject()->parent(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  AddText(hatena, "？", 150, Look::kCyan, eng::Text::Anchor::MiddleCenter, 5);
  // The description ends at 292 + 124 = 416 from the top. The button reaches 6 + 96 = 102 from the
  // bottom, which is 436 from the top of the 538 area, so 20 stay free between them.
  auto* text = UI("Description", o, {0, 1}, {1, 1}, {0.5f, 1}, {0, -292}, {-8, 124});
  auto* desc = AddText(text, "", kBodySize, Look::kWhite, eng::Text::Anchor::UpperLeft);
  desc->lineSpacing = 1.1f;
  auto* button = UI("Button_Present", o, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 6}, {320, 96});
  auto* b = MakeButton(button, "Button", Look::kWhite, "", 0, Look::kWhite);
  // MakeButton was given an empty caption and so made no label. This one starts blank and provides
  // the Text whose wording can change with the state of the present.
  AddText(Fill("Text", button, 8), "", 30, Look::kWhite, eng::Text::Anchor::MiddleCenter);
  Animate(o, "ShopItem.controller.json");
  o->AddComponent<DestroySelfController>();
  auto* card = o->AddComponent<Present_MenuItemCR>();
  card->_TextTitle = titleText;
  card->_ImageItem = img;
  card->_TextHatena = hatena;
  card->_ButtonPresent = b;
  card->_TextDescription = desc;
  return o;
}

GameObject* BuildPresentPanel(GameObject* parent) {
  auto* o = ShopPanelFrame(parent, "PanelPresent");
  auto* p = o->AddComponent<PresentCR>();
  p->_ItemParent = o->FindPath("Items");
  p->PrefabMenuItem = eng::Template::Get("main_scene/Present_MenuItem");
  ShopArrows(o);
  Popup(o, "ShopPanel.controller.json");
  return o;
}

GameObject* BuildPresentItem(GameObject* parent) {
  auto* o = GameObject::Create("PresentItem", parent);
  auto* sprite = GameObject::Create("Sprite", o);
  auto* sr = sprite->AddComponent<eng::SpriteRenderer>();
  // The name has to be one of the layers that Build passes to SortingLayers::Set. There it comes
  // after Monitor and before Default, so a present covers the monitor but is covered by the tank
  // and her body.
  sr->SetSortingLayerName("Present");
  Animate(o, "PresentItem.controller.json");
  o->AddComponent<DestroySelfController>();
  o->AddComponent<PresentItemCR>()->_Renderer = sr;
  return o;
}

// --- the scene --------------------------------------------------------------------------

eng::SpriteRenderer* WorldSprite(const char* name, GameObject* parent, Vec2 pos, const char* sprite, int order) {
  auto* o = GameObject::Create(name, parent);
  o->transform().localPosition = {pos.x, pos.y, 0};
  auto* sr = o->AddComponent<eng::SpriteRenderer>();
  if (sprite) sr->SetSprite(sprite);
  // The order ranks sprites within one sorting layer. The room, the monitor and its face set
  // another layer after this call; the remaining sprites stay on the default one.
  sr->sortingOrder = order;
  return sr;
}

// Keeps the room's width in view on tall screens (up to the room's height).
struct FitRoomToScreen : eng::Component {
  eng::Camera* cam = nullptr;
  int w = 0, h = 0;
  void Apply() {
    if (!cam || (eng::Screen::width() == w && eng::Screen::height() == h)) return;
    w = eng::Screen::width();
    h = eng::Screen::height();
    // A screen without an area would divide by zero below. Its size has been recorded already, so
    // nothing is tried again until the size changes.
    if (w <= 0 || h <= 0) return;
    // Half the height that shows a half width of 0.9 is 0.9 * h / w. A 720x1280 screen gives 1.6.
    // A 1080x2400 screen would need 2.0 and is held at 1.7, so the sides are cropped a little. A
    // 3:4 screen would need 1.2 and is held at 1.6, so it sees more at the sides.
    cam->orthographicSize = std::clamp(Look::kHalfRoomWidth * static_cast<float>(h) / static_cast<float>(w),
                                       Look::kOrthoSize, Look::kOrthoSizeMax);
  }
  // Build sets cam after AddComponent has returned. If Awake runs before that, Apply finds null
  // and leaves before it records a size, so the first Update still does the fitting.
  void Awake() override { Apply(); }
  void Update() override { Apply(); }
};

// An entry either enters a mode or has a handler of its own.
struct MenuEntry {
  const char* name;
  const char* caption;
  const char* icon;
  // Read only when handler is null; an entry with a handler never enters this mode.
  MainSceneMode mode;
  void (MainSceneCR::*handler)();
};
// Fills the mode field of entries that have a handler. It is not passed to ButtonPushed_Mode,
// because each entry in kMenu that uses it has a handler; a new entry needs one or the other.
constexpr MainSceneMode kNoMode = MainSceneMode::MainMenu;
// The entries appear in this order from the top down, since the layout group stacks the slots as
// they were created. The first field becomes the name of the slot object.
constexpr MenuEntry kMenu[] = {
    {"Button_Talk", "おはなし", "Icon-talk", MainSceneMode::Talk, nullptr},
    {"Button_Regenerate", "からだをさいせい", "Icon-regenerate", MainSceneMode::Regenerate, nullptr},
    {"Button_Collect", "そざいあつめ", "Icon-collect", kNoMode, &MainSceneCR::ButtonPushed_Collect},
    {"Button_Upgrade", "アップグレード", "Icon-upgrade", MainSceneMode::Upgrade, nullptr},
    {"Button_Present", "プレゼント", "Icon-present", MainSceneMode::Present, nullptr},
    {"Button_Status", "ステータス", "Icon-status", MainSceneMode::Status, nullptr},
    {"Button_CharactorList", "キャラクターずかん", "Icon-list", MainSceneMode::CharactorList, nullptr},
    {"Button_EndingList", "エンディング一覧", "Icon-ending", MainSceneMode::EndingList, nullptr},
    {"Button_Reset", "さいしょから", "Icon-reset", kNoMode, &MainSceneCR::ButtonPushed_Reset},
    {"Button_OtherGame", "ほかのゲーム", "Icon-othergame", kNoMode, &MainSceneCR::ButtonPushed_OtherGame},
    {"Button_Contact", "おといあわせ", "Icon-contact", kNoMode, &MainSceneCR::ButtonPushed_Contact},
    {"Button_Credit", "クレジット", "Icon-credit", kNoMode, &MainSceneCR::Button_Pushed_Credit},
};

ScrollView_MainSceneCR* BuildMainMenu(GameObject* canvas, MainSceneCR* cr, SoundCR* sc) {
  using namespace Look;
  auto* view = UI("MainMenu", canvas, {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-30, kMenuHeight});
  auto* scroll = view->AddComponent<eng::ScrollRect>();
  auto* viewport = Fill("Viewport", view);
  // The clip belongs to the viewport and not to the view, so that the cursor arrows, which are
  // children of the view, can stand across its edge.
  viewport->GetComponent<eng::RectTransform>()->clipChildren = true;
  AddImage(viewport, nullptr, Color{0, 0, 0, 0.001f});  // takes the drags between entries
  auto* content = UI("Content", viewport, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  auto* vlg = content->AddComponent<eng::VerticalLayoutGroup>();
  vlg->spacing = kMenuSpacing;
  vlg->paddingTop = vlg->paddingBottom = 8;
  vlg->paddingLeft = vlg->paddingRight = 70;
  // The content hangs from the top and grows downwards from height 0. With all twelve entries
  // active it becomes 12 * 92 + 11 * 10 + 16 = 1230, far more than the view's 330, and the list
  // scrolls by the difference.
  vlg->fitContentHeight = true;
  scroll->content = content->GetComponent<eng::RectTransform>();
  scroll->viewport = viewport->GetComponent<eng::RectTransform>();

  for (const auto& e : kMenu) {
    // The entry's slot in the list carries the button; its body slides.
    auto* slot = UI(e.name, content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kMenuEntryHeight});
    // The layout group writes the slot's position, so an animation that moved the slot itself
    // would compete with it. The body is not a direct child of the list and is free to move.
    auto* body = Fill("Body", slot);
    auto* frame = AddImage(body, "MenuItem_Frame", kWhite);
    auto* iconObj = UI("Icon", body, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {50, 0}, {60, 60});
    AddImage(iconObj, e.icon, kWhite, false)->preserveAspect = true;
    auto* label = UI("Text", body, {0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 0}, {-100, -10});
    AddText(label, e.caption, 32, kWhite, eng::Text::Anchor::MiddleCenter);
    auto* b = slot->AddComponent<eng::Button>();
    // The slot has no graphic of its own, so the button is told to use the frame on the body below
    // it.
    b->targetGraphic = frame;
    eng::Ref<MainSceneCR> ref(cr);
    auto handler = e.handler;
    const MainSceneMode mode = e.mode;
    // Everything is captured by value, because these locals end with each turn of the loop. The
    // Ref reads null once the controller is gone, and the tap then does nothing. If the entry has
    // a handler it is called; otherwise the entry's mode is entered.
    b->onClick.AddListener([ref, handler, mode] {
      if (!ref) return;
      if (handler)
        (ref.get()->*handler)();
      else
        ref->ButtonPushed_Mode(mode);
    });
    Animate(slot, "MenuEntry.controller.json");
    slot->AddComponent<HiddenController>();
  }

  // pivotY is used as the anchor: 1 is the view's top edge and 0 its bottom edge. The arrow's own
  // pivot is its middle, so with y at 8 or -8 its centre lies 8 outside the edge, and 24 of its 32
  // units stand out.
  auto arrow = [&](const char* name, const char* sprite, float y, float pivotY) {
    auto* o = UI(name, view, {0.5f, pivotY}, {0.5f, pivotY}, {0.5f, 0.5f}, {0, y}, {56, 32});
    auto* img = AddImage(o, sprite, kWhite, false);
    // Both arrows start switched off and are handed to the menu component below.
    o->SetActive(false);
    return img;
  };
  auto* menu = view->AddComponent<ScrollView_MainSceneCR>();
  menu->ScrollRect_Me = scroll;
  menu->_SC = sc;
  menu->Image_Cursol_Up = arrow("Image_Cursol_Up", "Cursol_Up", 8, 1);
  menu->Image_Cursol_Down = arrow("Image_Cursol_Down", "Cursol_Down", -8, 0);
  return menu;
}

GameObject* BuildMonitor(GameObject* parent, SoundCR* sc) {
  auto* sr = WorldSprite("Monitor", parent, Look::kMonitor, "Monitor", -2);
  sr->SetSortingLayerName("Monitor");
  GameObject* monitor = sr->gameObject();
  // The face shares the monitor's layer; its order of 0 against the monitor's -2 keeps it in
  // front. Its position is local to the monitor, so it moves along with it.
  auto* face = WorldSprite("Face", monitor, Look::kFace, "Face_Smile", 0);
  face->SetSortingLayerName("Monitor");
  Animate(monitor, "Monitor.controller.json");
  monitor->AddComponent<HiddenController>();
  auto* m = monitor->AddComponent<MonitorCR>();
  m->_SR_Face = face;
  m->_SC = sc;
  m->_SpriteAtras = eng::Sprites::Atlas("main");
  // Switched off last, when the parts are in place. The face is a child and disappears with it;
  // Build hands the monitor to the controller as _Monitor.
  monitor->SetActive(false);
  return monitor;
}

}  // namespace

namespace MainSceneBuilder {

void Register() {
  eng::TemplateLibrary& templates = eng::Engine::Current().templates();
  // The component types are entered here, before Build can run, so they are known by the time
  // Build loads the template folders.
  RegisterMainSceneComponents(templates.types());
  RegisterAdComponents(templates.types());
  auto reg = [&](const char* name, eng::Template::Builder b) { templates.Register(name, std::move(b)); };
  // Both bubbles come from one builder. The lambdas supply its second argument, since a template
  // builder is called with the parent alone.
  reg("main_scene/Fukidashi", [](GameObject* p) { return BuildFukidashi(p, false); });
  reg("main_scene/Fukidashi_Square", [](GameObject* p) { return BuildFukidashi(p, true); });
  reg("main_scene/FukidashiButton", BuildFukidashiButton);
  reg("main_scene/PanelQA", BuildPanelQA);
  reg("main_scene/PanelCredit", BuildPanelCredit);
  reg("main_scene/RegeneratePanel", BuildRegeneratePanel);
  reg("main_scene/Connector", BuildConnector);
  reg("main_scene/SheRegion", BuildSheRegion);
  reg("main_scene/EyeFlash", BuildEyeFlash);
  reg("main_scene/She", BuildShe);
  reg("main_scene/Particle_BrainDestroy", BuildParticleBrainDestroy);
  // Each builder keeps a reference to its layout instead of a copy. That holds because ShopLayouts
  // returns a static list that is never changed after it is made; a list built anew on each call
  // would leave the references dangling.
  for (const ShopLayout& L : ShopLayouts())
    reg((std::string("main_scene/Upgrade_") + L.name).c_str(), [&L](GameObject* p) { return BuildUpgradeEntry(p, L); });
  reg("main_scene/PanelUpgrade", BuildUpgradePanel);
  reg("main_scene/Present_MenuItem", BuildPresentCard);
  reg("main_scene/PanelPresent", BuildPresentPanel);
  reg("main_scene/PresentItem", BuildPresentItem);
  // This hands over the function without calling it; the scene's objects are made when the scene
  // manager runs Build.
  eng::SceneManager::Register("MainScene", Build);
}

void Build(eng::Scene&) {
  using namespace Look;
  // The room's drawing layers: the wall and what hangs on it, her monitor
  // (the pendant hangs behind its screen), the presents standing in front of
  // it, and over them the tank, the door and her body (the default layer).
  // An ending's white-out covers the room; her body may stand in front of it.
  eng::SortingLayers::Set({"MainSceneBackground", "Monitor", "Present", "Default", "WhiteOut", "Event_WhiteOut"});
  // Every template of the scene is read and checked now, not at its first use.
  eng::TemplateLibrary& templates = eng::Engine::Current().templates();
  // Names used below that Register does not enter, such as main_scene/BubbleBig and
  // main_scene/Guage, belong to this folder, so the load has to come before the first
  // Template::Get.
  templates.LoadFolder("main_scene");
  // The pictures of the stand-in ad and consent services are shown over this scene.
  templates.LoadFolder("ads");
  // WhiteOut and EndingTitle, which the controller gets further down, are taken from this folder.
  templates.LoadFolder("shared");
  auto* root = GameObject::Create("MainSceneController");
  SoundCR* sc = SoundCR::CreateSoundObject(nullptr, "", "Ambience_Tank");

  auto* camObj = GameObject::Create("Main Camera", root);
  auto* cam = camObj->AddComponent<eng::Camera>();
  cam->backgroundColor = kNavy;
  // A starting value; FitRoomToScreen replaces it with one between 1.6 and 1.7 that suits the
  // screen.
  cam->orthographicSize = kOrthoSize;
  camObj->AddComponent<Camera_MainSceneCR>();
  camObj->AddComponent<FitRoomToScreen>()->cam = cam;

  auto* roomSprite = WorldSprite("Room", root, {0, 0}, "Room", -10);
  roomSprite->SetSortingLayerName("MainSceneBackground");
  auto* room = roomSprite->gameObject();
  auto* tank = WorldSprite("Tank", room, kTank, "Tank", 1)->gameObject();
  // The brain sits inside the glass because its order of 3 lies between Tank at 1 and Tank_Front
  // at 4. Its position is local to the tank, so it stands at 0.9 + 0.05 = 0.95 in the room.
  WorldSprite("Brain", tank, kBrain, "Brain", 3);
  auto* bubbles = GameObject::Create("Bubbles", tank);
  bubbles->transform().localPosition = {kBubbles.x, kBubbles.y, 0};
  WorldSprite("Tank_Front", tank, {0, 0}, "Tank_Front", 4);
  auto* door = WorldSprite("Door", room, kDoor, "Door", 1)->gameObject();
  auto* front = GameObject::Create("FrontItems", room);
  front->transform().localPosition = {kFrontItems.x, kFrontItems.y, 0};
  GameObject* monitor = BuildMonitor(room, sc);

  auto* bc = tank->AddComponent<BubbleCreator>();
  bc->_PrefabBubbleBig = eng::Template::Get("main_scene/BubbleBig");
  bc->_PrefabBubbleSmall = eng::Template::Get("main_scene/BubbleSmall");
  // Without this parent the bubbles would be created under the tank itself. They start local to
  // this holder, so the default y of -0.513 comes to 0.9 + 0.05 - 0.513 = 0.437 in the room.
  bc->_Parent = bubbles;

  auto* canvas = GameObject::Create("Canvas", root);
  canvas->AddComponent<eng::RectTransform>();
  canvas->AddComponent<eng::Canvas>();
  auto* safe = Fill("PanelSafeArea", canvas);
  safe->AddComponent<SetCanvasBounds>()->rectTransform = safe->GetComponent<eng::RectTransform>();
  // Effects the scene animation keys directly.
  auto* alert = Fill("AlertOverlay", canvas);
  // Alpha 0 keeps the red invisible until something raises it, and with raycasts off the overlay
  // never blocks a tap although it covers the screen. It is created before the menu, so the menu
  // is drawn over it.
  AddImage(alert, "White", Color{kRed.r, kRed.g, kRed.b, 0}, false);
  // The controller has to exist before the menu is built, because the listeners of the menu's
  // entries capture it. Most of its fields are filled after that.
  auto* cr = root->AddComponent<MainSceneCR>();
  cr->_ConsentManager = root->AddComponent<ConsentManager>();
  ScrollView_MainSceneCR* menu = BuildMainMenu(canvas, cr, sc);
  // An empty area over the whole canvas. It has no graphic, so it takes no taps itself.
  auto* hideSlot = Fill("HideMenuButtonSlot", canvas);

  // The animator is added after the room and the canvas, so the objects its animation keys, such
  // as AlertOverlay, already exist below the root.
  Animate(root, "MainScene.controller.json");
  cr->_Animator = root->GetComponent<eng::Animator>();
  cr->_FrontItems = front;
  cr->_SpriteAtras = eng::Sprites::Atlas("main");
  cr->_MainMenu = menu;
  cr->_Canvas = canvas;
  cr->_HideMenuButtonSlot = hideSlot;
  cr->PanelSafeArea = safe;
  cr->_SC = sc;
  cr->_Monitor = monitor;
  cr->_bubbleCreator = bc;
  cr->_Door = door;
  // These fields hold templates, not objects: nothing is created here. The names have to match the
  // ones entered in Register or loaded from the folders above.
  cr->_PrefabButtonBack = eng::Template::Get("main_scene/ButtonBack");
  cr->_PrefabFukidashi = eng::Template::Get("main_scene/Fukidashi");
  cr->_PrefabFukidashi_Square = eng::Template::Get("main_scene/Fukidashi_Square");
  cr->_PrefabModeTitle = eng::Template::Get("main_scene/ModeTitle");
  cr->_PrefabGuage = eng::Template::Get("main_scene/Guage");
  cr->_PrefabTextValue = eng::Template::Get("main_scene/TextValue");
  cr->_PrefabPanelQA = eng::Template::Get("main_scene/PanelQA");
  cr->_PrefabFadeOut = eng::Template::Get("main_scene/FadeOut");
  cr->_PrefabOpeningTitle = eng::Template::Get("main_scene/OpeningTitle");
  cr->_PrefabTextTapToStart = eng::Template::Get("main_scene/TextTapToStart");
  // The flash, like the contact panel below, gets its template from its own class and not by a
  // name in this file.
  cr->_PrefabFlashFullSceen = FlashCR::Template();
  cr->_PrefabText_Love_Up = eng::Template::Get("main_scene/Text_Love_Up");
  cr->_PrefabText_Love_Down = eng::Template::Get("main_scene/Text_Love_Down");
  cr->_PrefabText_Parts_Up = eng::Template::Get("main_scene/Text_Parts_Up");
  cr->_PrefabText_Parts_Down = eng::Template::Get("main_scene/Text_Parts_Down");
  cr->_PrefabButtonHideMainMenu = eng::Template::Get("main_scene/ButtonHideMainMenu");
  cr->_PrefabPanelCredit = eng::Template::Get("main_scene/PanelCredit");
  cr->PrefabPanelContact = PanelContactCR::Template();
  cr->_PrefabRegeneratePanel = eng::Template::Get("main_scene/RegeneratePanel");
  cr->_PrefabConnector = eng::Template::Get("main_scene/Connector");
  cr->_PrefabShe = eng::Template::Get("main_scene/She");
  cr->_PrefabUpgradePanel = eng::Template::Get("main_scene/PanelUpgrade");
  cr->_PrefabPresentPanel = eng::Template::Get("main_scene/PanelPresent");
  cr->_PrefabPresentItem = eng::Template::Get("main_scene/PresentItem");
  cr->_PrefabWhiteOut = eng::Template::Get("shared/WhiteOut");
  cr->_PrefabTextEndingTitle = eng::Template::Get("shared/EndingTitle");
  cr->_PrefabParticle_BrainDestroy = eng::Template::Get("main_scene/Particle_BrainDestroy");
  // Nothing a template draws is rasterised for the first time mid-game.
  templates.PrepareSpritesForScreen();
}

}  // namespace MainSceneBuilder
