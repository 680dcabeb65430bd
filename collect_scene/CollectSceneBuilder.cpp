/*
 * Builds the whole collect scene in code and hands the pieces to its controller. Register stores
 * the popup, banner, effect and gun builders under "CollectScene/..." names, then registers Build
 * as the scene itself. Build sets up the sorting and physics layers, makes the field, door,
 * stomach, launcher and canvas, and near the end adds CollectSceneCR to the root and fills its
 * fields with those objects and with templates fetched by name. Register therefore has to run
 * before Build, and a name changed in one must change in the other. The builders share the colours
 * and positions in Look, so moving a constant there moves everything placed from it.
 */
#include "collect_scene/CollectSceneBuilder.h"

#include <string>

#include "collect_scene/Charactor.h"
#include "collect_scene/CollectSceneCR.h"
#include "collect_scene/CollectUI.h"
#include "collect_scene/CollectWidgets.h"
#include "collect_scene/EnemyTemplates.h"
#include "collect_scene/Weapons.h"
#include "dialogue/FukidashiCR.h"
#include "dialogue/FukidashiLayout.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/DestroySelfController.h"
#include "services/FlashCR.h"
#include "services/GuageCR.h"
#include "services/HiddenController.h"
#include "services/SetCanvasBounds.h"
#include "services/SoundCR.h"

using eng::Color;
using eng::GameObject;
using eng::Vec2;
using namespace CollectUI;
using Anchor = eng::Text::Anchor;

namespace {

// --- the look, in one place ------------------------------------------------------
namespace Look {
const Color kNavy = Color::Hex(0x141a2e);
const Color kCyan = Color::Hex(0x39e0d0);
const Color kAmber = Color::Hex(0xffcf6b);
const Color kPink = Color::Hex(0xf29bb0);
const Color kSteel = Color::Hex(0x8fa3b8);
const Color kRed = Color::Hex(0xff3b4e);
const Color kGold = Color::Hex(0xffd23f);
const Color kDoorGreen = Color::Hex(0x3ee07a);
const Color kWhite{1, 1, 1, 1};

// World placement (world units).
constexpr Vec2 kDoor{-0.78f, 0.22f};
// The mouth, the pipe and the stomach share x = 0.6, so that what goes in at the mouth falls
// straight down through the pipe into the vat. Move all three together; the vat's floor, walls and
// trigger take their x from kStomach.
constexpr Vec2 kMouth{0.6f, 0.36f};
constexpr Vec2 kPipe{0.6f, -0.02f};
constexpr Vec2 kStomach{0.6f, -0.78f};
// Height of the surface enemies land on, not the centre of its collider; kFloorTop means the same
// for the field. The boxes are placed half their height below these values.
constexpr float kStomachFloorY = -1.06f;
constexpr float kFloorTop = -0.2f;
constexpr float kLauncherY = -0.3f;
// Half the height of the view, as usual for an orthographic size: the camera shows 3.2 world units
// from top to bottom, which takes in both the field and the stomach floor at -1.06.
constexpr float kOrthoSize = 1.6f;

// Canvas (reference pixels of the 720-wide screen).
constexpr float kGuageWidth = 430, kGuageHeight = 50, kGuageTop = 18, kGuageStep = 56;
// The three gauges start at 18, 74 and 130 and are 50 high, so the last ends at 180 and the bubble
// begins 16 pixels below it. Another gauge row would run into the bubble's height.
constexpr float kBubbleTop = 196;
// The extra 124 is the margin around the text, 62 on each side. BuildFukidashi subtracts the same
// amount again, so the text area stays exactly TEXT_WIDTH wide.
constexpr float kBubbleWidth = FukidashiLayout::TEXT_WIDTH + 124;
// Room for MAX_LINES full lines plus 96 pixels. The text area takes 64 of those off as its margin,
// which leaves 32 pixels to spare below a full bubble's last line.
constexpr float kBubbleHeight =
    FukidashiLayout::FONT_SIZE * FukidashiLayout::LINE_SPACING * FukidashiLayout::MAX_LINES + 96;
// Centre line of the first combo row. The rows follow at steps of 56 (470, 526, 582) and the combo
// bonus takes the fourth at 638; with rows 54 high, 2 pixels stay free between them.
constexpr float kComboTop = 470;
}  // namespace Look

// Drawn from first to last, so the order carries meaning. "Charactor_digestion" lies behind
// "Stomach_Glass" and "Charactor_Falling" in front of it but behind "Device", so a falling enemy
// passes behind the pipe and is only seen through the glass once it changes layer. "FlashUpside"
// is last so that the white-out covers the whole field. Sprites name these layers by string, so a
// renamed layer has to be renamed at its users too.
const char* const kSortingLayers[] = {"Default", "Charactor_digestion", "Stomach_Glass", "Charactor_Falling",
                                      "Device", "Charactor", "Front", "FlashUpside"};

// Looks the sound object up by name in the active scene, for builders that get no SoundCR passed
// in. Gives null when there is no object of that name or it has no SoundCR.
SoundCR* SceneSound() {
  if (auto* o = eng::SceneManager::ActiveScene().Find("SoundController")) return o->GetComponent<SoundCR>();
  return nullptr;
}

void Box(GameObject* o, Vec2 size, bool trigger = false) {
  auto* b = o->AddComponent<eng::BoxCollider2D>();
  b->SetSize(size);
  b->SetIsTrigger(trigger);
}

// pos is the centre of the box. For a surface at a given height, pass that height less half the
// box: the ground is 0.5 high and centred at -0.2 - 0.25 = -0.45, which puts its top at -0.2.
GameObject* StaticBox(const char* name, GameObject* parent, Vec2 pos, Vec2 size, int layer, bool trigger = false) {
  auto* o = GameObject::Create(name, parent);
  o->transform().localPosition = {pos.x, pos.y, 0};
  o->layer = layer;
  Box(o, size, trigger);
  return o;
}

// A popup that shows itself when made and removes itself once hidden.
HiddenController* Popup(GameObject* o) {
  // The animator and the DestroySelfController go on before Show is called, so both are there when
  // the popup starts to appear.
  Animate(o, "main_scene/Popup.controller.json");
  o->AddComponent<DestroySelfController>();
  auto* h = o->AddComponent<HiddenController>();
  h->Show();
  return h;
}

// A panel's ground: the translucent panel twice over, so that the field
// behind it stays visible but does not muddle its text.
void PanelGround(GameObject* o) {
  AddImage(o, "Panel", Look::kWhite, false);
  // The second layer is a child object, so call this before adding the panel's contents; otherwise
  // the ground comes after them among the children and can cover them.
  AddImage(Fill("Ground", o), "Panel", Look::kWhite, false);
}

// A banner that comes in, stays a moment and goes by itself.
GameObject* Banner(const char* name, GameObject* parent, float y, Vec2 size, bool ground) {
  // y counts from the middle of the parent, upward: 250 puts a banner above the centre, -230 below
  // it.
  auto* o = UI(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, size);
  if (ground) PanelGround(o);
  Animate(o, "collect_scene/Banner.controller.json");
  o->AddComponent<DestroySelfController>();
  return o;
}

// Starts empty, on a child named "Text". Several callers drop the returned pointer and store it in
// no component, so for those the child is the only way to reach the label later; keep its name and
// place.
eng::Text* Label(GameObject* o, int size, Color c, Anchor a = Anchor::MiddleCenter, float inset = 10) {
  return AddText(Fill("Text", o, inset), "", size, c, a, 2);
}

// --- templates --------------------------------------------------------------------

GameObject* BuildFukidashi(GameObject* parent) {
  using namespace Look;
  // Two nested objects, each with its own animator and DestroySelfController: the wrap carries the
  // motion of this scene, the inner one the common speech bubble with its own animation. Keeping
  // them apart lets both animations run without writing to the same transform.
  auto* wrap = UI("Fukidashi_CollectScene", parent, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -kBubbleTop},
                  {kBubbleWidth, kBubbleHeight});
  auto* wrapAnim = Animate(wrap, "collect_scene/FukidashiWrap.controller.json");
  wrap->AddComponent<DestroySelfController>();
  auto* o = Fill("Fukidashi", wrap);
  AddImage(o, "Fukidashi", kWhite, false);
  // The width taken off is 124, the margin in kBubbleWidth, so lines break at exactly
  // FukidashiLayout::TEXT_WIDTH.
  auto* textObj = UI("Text", o, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                     {-(kBubbleWidth - FukidashiLayout::TEXT_WIDTH), -64.0f});
  auto* text = AddText(textObj, "", FukidashiLayout::FONT_SIZE, Color::Hex(0x1b2033), Anchor::UpperLeft);
  text->lineSpacing = FukidashiLayout::LINE_SPACING;
  Animate(o, "main_scene/Fukidashi.controller.json");
  o->AddComponent<DestroySelfController>();
  auto* f = o->AddComponent<FukidashiCR>();
  f->_TextFukidashi = text;
  auto* w = wrap->AddComponent<Fukidashi_CollectSceneCR>();
  w->_Animator = wrapAnim;
  w->_FukidashiCR = f;
  // The bubble reports to the wrap, where Fukidashi_CollectSceneCR sits; that component in turn
  // holds the bubble and the wrap's animator. The link runs both ways, so the two objects have to
  // be made and replaced together.
  f->_FukidashiEventReceiver = wrap;
  return wrap;
}

GameObject* BuildBackButton(GameObject* parent) {
  auto* o = UI("Button_Back", parent, {0, 1}, {0, 1}, {0, 1}, {18, -18}, {104, 104});
  MakeButton(o, "BackButton", Look::kWhite, "", 0, Look::kWhite);
  Popup(o);
  return o;
}

GameObject* BuildSkipButton(GameObject* parent) {
  auto* o = UI("Button_TutrialSkip", parent, {1, 0}, {1, 0}, {1, 0}, {-24, 28}, {230, 92});
  MakeButton(o, "Button", Look::kWhite, "スキップ", 32, Look::kWhite);
  Popup(o);
  return o;
}

GameObject* BuildGuage(const char* name, GameObject* parent, float top, const char* icon, Color fill, float max) {
  using namespace Look;
  // Hangs from the top right corner, so top is a distance downward and is negated here.
  auto* o = UI(name, parent, {1, 1}, {1, 1}, {1, 1}, {-16, -top}, {kGuageWidth, kGuageHeight});
  AddImage(o, "Guage_Frame", kWhite, false);
  auto* iconObj = UI("Icon", o, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {kGuageHeight * 0.5f + 2, 0},
                     {kGuageHeight, kGuageHeight});
  AddImage(iconObj, icon, kWhite, false)->preserveAspect = true;
  // Stretched over the frame with its pivot on the left edge. It starts at 58, just past the
  // 50-pixel icon, and is 430 - 70 = 360 wide, so it ends at 418 and leaves 12 pixels of frame on
  // the right.
  auto* barObj = UI("Bar", o, {0, 0}, {1, 1}, {0, 0.5f}, {kGuageHeight + 8, 0}, {-(kGuageHeight + 20), -18});
  auto* bar = AddImage(barObj, "Guage_Fill", fill, false);
  // The bar shows its value by cutting the image off horizontally, not by resizing it, so the
  // rectangle above stays fixed. It starts at zero until GuageCR sets it.
  bar->type = eng::Image::Type::Filled;
  bar->fillMethod = eng::Image::FillMethod::Horizontal;
  bar->SetFillAmount(0);
  // Moved right by half the icon's width and narrowed by all of it, so the number is centred over
  // the part from 50 to 430 and not over the whole frame.
  auto* textObj = UI("Value", o, {0, 0}, {1, 1}, {0.5f, 0.5f}, {kGuageHeight * 0.5f, 0}, {-kGuageHeight, 0});
  auto* text = AddText(textObj, "", 24, kWhite, Anchor::MiddleCenter, 2);
  auto* g = o->AddComponent<GuageCR>();
  g->_ImageGuage = bar;
  g->_TextValue = text;
  g->MAX_VALUE = max;
  return o;
}

GameObject* BuildBossLife(GameObject* parent) {
  using namespace Look;
  auto* o = UI("GuageBossLife", parent, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -200}, {600, 64});
  AddImage(o, "Guage_Frame_Boss", kWhite, false);
  auto* barObj = UI("Bar", o, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -26});
  auto* bar = AddImage(barObj, "Guage_Fill", kRed, false);
  bar->type = eng::Image::Type::Filled;
  bar->fillMethod = eng::Image::FillMethod::Horizontal;
  bar->SetFillAmount(0);
  auto* label = UI("Label", o, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-60, 0});
  AddText(label, "BOSS", 26, kAmber, Anchor::MiddleLeft, 2);
  Popup(o);
  auto* g = o->AddComponent<GuageCR>();
  g->_ImageGuage = bar;
  // Found by name because a template builder receives only its parent. The lookup happens while
  // the gauge is being built, so the sound object has to be in the active scene by then, or _SC
  // stays null.
  g->_SC = SceneSound();
  return o;
}

GameObject* BuildCombo(GameObject* parent, TextComboCR::TextComboType type, float y, Color c) {
  // The pivot is at half height, so y names the centre line of the row, and text that changes size
  // grows evenly up and down from it.
  auto* o = UI("TextCombo", parent, {0, 1}, {0, 1}, {0, 0.5f}, {24, -y}, {520, 54});
  // FontSizeFor(0) is the starting size for an empty combo; TextComboCR owns the rule, so the size
  // is asked from there and not repeated here.
  auto* text = Label(o, TextComboCR::FontSizeFor(0), c, Anchor::MiddleLeft, 0);
  Animate(o, "collect_scene/TextCombo.controller.json");
  o->AddComponent<DestroySelfController>();
  auto* cr = o->AddComponent<TextComboCR>();
  cr->_TextMain = text;
  cr->_ComboType = type;
  return o;
}

GameObject* BuildTextValue(GameObject* parent) {
  // The text sits on the object itself, not on a child. It is built at the centre of its parent,
  // so whoever creates it has to move it to the spot the value belongs to.
  auto* o = UI("TextValue", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {220, 56});
  auto* t = AddText(o, "", 34, Look::kGold, Anchor::MiddleCenter, 3);
  Animate(o, "main_scene/TextValue.controller.json");
  o->AddComponent<DestroySelfController>();
  o->AddComponent<TextValue_CollectSceneCR>()->_TextMain = t;
  return o;
}

GameObject* BuildBossCount(GameObject* parent) {
  // Takes the fourth row of the gauge column: 18 + 3 * 56 = 186 pixels from the top, just under
  // the last gauge, which ends at 180.
  auto* o = UI("TextBossCount", parent, {1, 1}, {1, 1}, {1, 1}, {-20, -(Look::kGuageTop + 3 * Look::kGuageStep)},
               {300, 44});
  Label(o, 28, Look::kAmber, Anchor::MiddleRight, 0);
  Popup(o);
  return o;
}

GameObject* BuildMurderCount(GameObject* parent) {
  auto* o = UI("MurderCount", parent, {0, 1}, {0, 1}, {0, 1}, {18, -132}, {230, 44});
  AddImage(o, "Panel", Color{1, 1, 1, 0.9f}, false);
  Label(o, 26, Look::kPink, Anchor::MiddleCenter, 4);
  Popup(o);
  return o;
}

GameObject* BuildTextBanner(GameObject* parent, const char* name, float y, Color c, int size) {
  auto* o = Banner(name, parent, y, {560, 150}, true);
  Label(o, size, c);
  return o;
}

GameObject* BuildItemInformation(GameObject* parent) {
  auto* o = Banner("ItemInformation", parent, -20, {520, 280}, true);
  auto* img = UI("Image", o, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -20}, {140, 140});
  // Made without a sprite because the item is known only when the banner is shown. preserveAspect
  // lets pictures of any shape fit the square without being stretched.
  AddImage(img, nullptr, Look::kWhite, false)->preserveAspect = true;
  auto* t = UI("Text", o, {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-30, 110});
  AddText(t, "", 32, Look::kAmber, Anchor::MiddleCenter, 2);
  return o;
}

GameObject* BuildUnlockPanel(GameObject* parent) {
  // Above the field's floor, where the scrap and the downed enemies lie.
  auto* o = UI("PanelCharactorUnlock", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {520, 340});
  PanelGround(o);
  auto* title = UI("Title", o, {0, 1}, {1, 1}, {0.5f, 1}, {0, -14}, {-30, 56});
  AddText(title, "ずかんに登録!", 32, Look::kCyan, Anchor::MiddleCenter, 2);
  auto* img = UI("Image", o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {320, 170});
  auto* image = AddImage(img, nullptr, Look::kWhite, false);
  image->preserveAspect = true;
  auto* name = UI("Name", o, {0, 0}, {1, 0}, {0.5f, 0}, {0, 18}, {-30, 60});
  auto* t = AddText(name, "", 32, Look::kWhite, Anchor::MiddleCenter, 2);
  Animate(o, "collect_scene/Banner.controller.json");
  o->AddComponent<DestroySelfController>();
  // The picture and the name start empty; the component holds both so that they can be filled in
  // once the unlocked enemy is known.
  auto* cr = o->AddComponent<PanelCharactorUnlockCR>();
  cr->ImageCharactor = image;
  cr->TextCharactorName = t;
  return o;
}

GameObject* BuildBossInfo(GameObject* parent) {
  auto* o = UI("PanelBossInfo", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {640, 560});
  PanelGround(o);
  auto* img = UI("Image", o, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -24}, {360, 240});
  auto* image = AddImage(img, nullptr, Look::kWhite, false);
  image->preserveAspect = true;
  // The picture ends 264 pixels from the top and the description, 270 high and 24 above the bottom
  // edge, begins at 560 - 24 - 270 = 266. Only 2 pixels lie between them, so making either one
  // taller needs a taller panel.
  auto* desc = UI("Description", o, {0, 0}, {1, 0}, {0.5f, 0}, {0, 24}, {-60, 270});
  auto* t = AddText(desc, "", 28, Look::kCyan, Anchor::UpperLeft, 0);
  t->lineSpacing = 1.2f;
  Animate(o, "collect_scene/BossInfo.controller.json");
  o->AddComponent<DestroySelfController>();
  auto* cr = o->AddComponent<BossInfoController>();
  cr->TextDescription = t;
  cr->ImageCharactor = image;
  return o;
}

GameObject* BuildWarning(GameObject* parent) {
  auto* o = UI("TextWarning", parent, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 380}, {0, 110});
  AddImage(o, "Alert_Band", Look::kWhite, false);
  auto* icon = UI("Icon", o, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {80, 0}, {96, 88});
  AddImage(icon, "Alert_Icon", Look::kWhite, false);
  // Shifted right by 40 and narrowed by 200, the text runs from 140 pixels after the left edge to
  // 60 before the right one. The icon ends at 80 + 48 = 128, so the two stay clear of each other
  // on any screen width.
  auto* t = UI("Text", o, {0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 0}, {-200, 0});
  AddText(t, "WARNING!! ボス接近中", 44, Look::kWhite, Anchor::MiddleCenter, 3);
  Animate(o, "collect_scene/Warning.controller.json");
  o->AddComponent<DestroySelfController>();
  return o;
}

GameObject* BuildNotice(GameObject* parent, const char* name, const char* text, Color c) {
  // Unlike the banners its words are fixed by the template, so nothing has to be filled in after
  // it is created. It shares the animation of the floating values.
  auto* o = UI(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {360, 70});
  AddText(o, text, 40, c, Anchor::MiddleCenter, 3);
  Animate(o, "main_scene/TextValue.controller.json");
  o->AddComponent<DestroySelfController>();
  return o;
}

GameObject* BuildThunder(GameObject* parent, const char* sprite, float width) {
  auto* o = GameObject::Create(sprite, parent);
  // The origin lies on the field's floor, so the one creating a bolt has only to choose its x; the
  // impact and the sparks then start at floor height.
  o->transform().localPosition = {0, Look::kFloorTop, 0};
  auto* bolt = GameObject::Create("Bolt", o);
  auto* sr = bolt->AddComponent<eng::SpriteRenderer>();
  sr->SetSprite(sprite);
  sr->SetSortingLayerName("Front");
  auto* impact = GameObject::Create("Impact", o);
  impact->transform().localScale = {width, width, 1};
  auto* isr = impact->AddComponent<eng::SpriteRenderer>();
  isr->SetSprite("Thunder_Impact");
  isr->SetSortingLayerName("Front");
  isr->sortingOrder = 1;
  auto* sparks = GameObject::Create("Sparks", o);
  auto* ps = sparks->AddComponent<eng::ParticleSystem>();
  ps->SetSprite("Particle_Spark");
  ps->SetSortingLayerName("Front");
  ps->duration = 0.1f;
  ps->rateOverTime = 0;
  // Stronger bolts throw more sparks, rounded down: widths of 0.6, 0.85 and 1.2 give 6, 8 and 12.
  // With rateOverTime at zero this single burst is all that is emitted.
  ps->bursts = {{0, static_cast<int>(10 * width)}};
  ps->startLifetime = {0.25f, 0.5f};
  ps->startSpeed = {0.6f, 1.6f};
  ps->startSize = {0.03f, 0.06f};
  ps->direction = 0;
  ps->spread = 140;
  ps->gravityModifier = 0.6f;
  // In world space, sparks already in the air keep their own path even when the bolt's object
  // moves.
  ps->simulationSpace = eng::ParticleSystem::Space::World;
  Animate(o, "collect_scene/Thunder.controller.json");
  o->AddComponent<DestroySelfController>();
  return o;
}

GameObject* BuildBurst(GameObject* parent, const char* name, const char* sprite, int count, float size) {
  auto* o = GameObject::Create(name, parent);
  auto* ps = o->AddComponent<eng::ParticleSystem>();
  ps->SetSprite(sprite);
  ps->SetSortingLayerName("Front");
  ps->duration = 0.1f;
  ps->rateOverTime = 0;
  ps->bursts = {{0, count}};
  ps->startLifetime = {0.35f, 0.7f};
  ps->startSpeed = {0.5f, 1.4f};
  // size is the largest particle; the smallest is 60 percent of it, so 0.07 gives stars from 0.042
  // to 0.07.
  ps->startSize = {size * 0.6f, size};
  ps->rotationSpeed = {-360, 360};
  ps->gravityModifier = 0.3f;
  ps->sizeOverLifetimeEnd = 0.3f;
  ps->colorOverLifetimeEnd = {1, 1, 1, 0};
  ps->simulationSpace = eng::ParticleSystem::Space::World;
  return o;
}

GameObject* BuildWhiteOut(GameObject* parent) {
  auto* o = GameObject::Create("WhiteOut", parent);
  auto* sr = o->AddComponent<eng::SpriteRenderer>();
  sr->SetSprite("White");
  sr->SetSortingLayerName("FlashUpside");
  // Starts fully transparent, so creating it shows nothing until its animation raises the alpha.
  sr->color = {1, 1, 1, 0};
  // Wider and taller than any view of the field.
  o->transform().localScale = {60, 60, 1};
  Animate(o, "collect_scene/WhiteOut.controller.json");
  return o;
}

// --- the scene --------------------------------------------------------------------

void SetPhysicsLayers() {
  using namespace LayerName;
  eng::LayerMask::SetLayerName(UpsideBase, "UpsideBase");
  eng::LayerMask::SetLayerName(NoCollisionUpsideBase, "NoCollisionUpsideBase");
  eng::LayerMask::SetLayerName(Charactor_Dead, "Charactor_Dead");
  eng::LayerMask::SetLayerName(StomachBase, "StomachBase");
  eng::LayerMask::SetLayerName(PickUp, "PickUp");
  const int layers[] = {Default, UpsideBase, NoCollisionUpsideBase, Charactor_Dead, StomachBase, PickUp};
  // Names the pairs that do touch; everything else ends at false. So walking enemies (Default)
  // pass through downed ones and pick-ups, and a downed enemy does not touch the stomach's parts.
  // A new layer collides with nothing listed here until it gets a pair of its own.
  auto collides = [](int a, int b) {
    auto pair = [&](int x, int y) { return (a == x && b == y) || (a == y && b == x); };
    if (pair(Default, Default) || pair(Default, UpsideBase)) return true;            // walking enemies
    if (pair(NoCollisionUpsideBase, StomachBase) || pair(NoCollisionUpsideBase, NoCollisionUpsideBase))
      return true;                                                                   // into the stomach
    if (pair(Charactor_Dead, UpsideBase)) return true;                               // lying on the floor
    if (pair(PickUp, UpsideBase)) return true;                                       // pick-ups on the floor
    return false;
  };
  // Each pair is set twice, once in each order. pair() tests both orders, so the second call
  // repeats the first one's answer. The flag means "ignore", hence the negation. Layers missing
  // from the list above keep whatever setting they had.
  for (int a : layers)
    for (int b : layers) eng::Physics2D::IgnoreLayerCollision(a, b, !collides(a, b));
}

// The gun on top of the door: a mount, the turning body with its barrel and
// the muzzle flash at the barrel's tip.
GameObject* BuildGun(GameObject* parent) {
  auto* base = WorldSprite("Gun", parent, {Look::kDoor.x + 0.02f, Look::kDoor.y + 0.5f}, "Gun_Base", "Device", 3);
  auto* o = base->gameObject();
  // Only this part turns. The barrel and the flash are its children, so rotating Gun_Main swings
  // the flash around with the barrel's tip at 0.25 while the mount stays upright.
  auto* main = GameObject::Create("Gun_Main", o);
  main->transform().localPosition = {0, 0.02f, 0};
  auto* barrel = WorldSprite("Barrel", main, {0, 0}, "Gun_Main", "Device", 4)->gameObject();
  auto* flash = WorldSprite("Flash", main, {0.25f, 0}, "Gun_Flash", "Front", 0);
  // Invisible until GunCR is to show a shot; the renderer is there from the start so that only its
  // colour has to change.
  flash->color = {1, 1, 1, 0};
  auto* gun = o->AddComponent<GunCR>();
  gun->_Gun_Main = main;
  gun->_Barrel = barrel;
  gun->_Flash = flash;
  return o;
}

}  // namespace

namespace CollectSceneBuilder {

// A static inside the function is created on first use, so the list is ready even if another
// file's start-up code asks for it early.
std::vector<std::string>& Names() {
  static std::vector<std::string> names;
  return names;
}

// Hands out the list itself, not a copy: it is empty until Register has run, and running Register
// again changes it under whoever holds the reference.
const std::vector<std::string>& TemplateNames() { return Names(); }

void Register() {
  // Assigns and does not append, so a second call starts the list afresh instead of doubling the
  // names. The enemies' names come first, and reg adds the scene's own after them.
  Names() = EnemyTemplates::Register();
  auto reg = [](const char* name, eng::Template::Builder b) {
    Names().emplace_back(name);
    eng::Template::Register(name, std::move(b));
  };
  reg("CollectScene/Fukidashi", BuildFukidashi);
  reg("CollectScene/BackButton", BuildBackButton);
  reg("CollectScene/ButtonTutrialSkip", BuildSkipButton);
  reg("CollectScene/GuageBossLife", BuildBossLife);
  reg("CollectScene/Combo_Chain", [](GameObject* p) {
    return BuildCombo(p, TextComboCR::TextComboType::Chain, Look::kComboTop, Look::kWhite);
  });
  reg("CollectScene/Combo_Machine", [](GameObject* p) {
    return BuildCombo(p, TextComboCR::TextComboType::Maichine, Look::kComboTop + 56, Look::kSteel);
  });
  reg("CollectScene/Combo_Human", [](GameObject* p) {
    return BuildCombo(p, TextComboCR::TextComboType::Human, Look::kComboTop + 112, Look::kPink);
  });
  reg("CollectScene/TextValue", BuildTextValue);
  reg("CollectScene/TextBossCount", BuildBossCount);
  reg("CollectScene/MurderCount", BuildMurderCount);
  reg("CollectScene/TextPopurarity", [](GameObject* p) {
    return BuildTextBanner(p, "TextPopurarity", 250, Look::kGold, 36);
  });
  reg("CollectScene/MurderName", [](GameObject* p) { return BuildTextBanner(p, "MurderName", -230, Look::kRed, 36); });
  reg("CollectScene/ItemInformation", BuildItemInformation);
  reg("CollectScene/PanelCharactorUnlock", BuildUnlockPanel);
  reg("CollectScene/PanelBossInfo", BuildBossInfo);
  reg("CollectScene/TextWarning", BuildWarning);
  reg("CollectScene/TextHeavyDamage",
      [](GameObject* p) { return BuildNotice(p, "TextHeavyDamage", "クリティカル!", Look::kGold); });
  reg("CollectScene/TextCancelAttack",
      [](GameObject* p) { return BuildNotice(p, "TextCancelAttack", "攻撃キャンセル!", Look::kCyan); });
  reg("CollectScene/Thunder_Small", [](GameObject* p) { return BuildThunder(p, "Thunder_Small", 0.6f); });
  reg("CollectScene/Thunder_Middle", [](GameObject* p) { return BuildThunder(p, "Thunder_Middle", 0.85f); });
  reg("CollectScene/Thunder_Big", [](GameObject* p) { return BuildThunder(p, "Thunder_Big", 1.2f); });
  reg("CollectScene/Particle_Small", [](GameObject* p) { return BuildBurst(p, "Particle_Small", "Particle_Star", 14, 0.07f); });
  reg("CollectScene/Particle_VerySmall",
      [](GameObject* p) { return BuildBurst(p, "Particle_VerySmall", "Particle_Spark", 6, 0.04f); });
  reg("CollectScene/WhiteOut", BuildWhiteOut);
  reg("CollectScene/Gun", BuildGun);
  eng::SceneManager::Register("CollectScene", Build);
}

void Build(eng::Scene&) {
  using namespace Look;
  // Set before any sprite is made, because the renderers below refer to these layers by name.
  eng::SortingLayers::Set({std::begin(kSortingLayers), std::end(kSortingLayers)});
  SetPhysicsLayers();

  auto* root = GameObject::Create("CollectScene");
  // Made ahead of the rest because the mouth, the launcher and the controller all take this
  // pointer. It is given no parent, so it does not hang under the scene's root.
  SoundCR* sc = SoundCR::CreateSoundObject(nullptr);

  auto* camObj = GameObject::Create("Main Camera", root);
  auto* cam = camObj->AddComponent<eng::Camera>();
  cam->backgroundColor = kNavy;
  cam->orthographicSize = kOrthoSize;

  // The field, its floor and the walls that keep enemies in it.
  WorldSprite("Field", root, {0, 0}, "Field", "Default", 0);
  // The box runs unbroken from x = -1.6 to 1.6, also under the mouth at 0.6; there is no hole in
  // it. An enemy gets down to the stomach only by being on NoCollisionUpsideBase, which ignores
  // this layer and touches StomachBase instead.
  StaticBox("BoxCollider_Ground_Upside", root, {0, kFloorTop - 0.25f}, {3.2f, 0.5f}, LayerName::UpsideBase);
  StaticBox("Wall_Right", root, {1.32f, 0.6f}, {0.2f, 2.4f}, LayerName::UpsideBase);
  StaticBox("Wall_Left", root, {-1.05f, 0.6f}, {0.2f, 2.4f}, LayerName::UpsideBase);

  // The door.
  auto* door = GameObject::Create("Door", root);
  door->transform().localPosition = {kDoor.x, kDoor.y, 0};
  // 0.84 high around y = 0.22, so the door's collider reaches from 0.64 down to -0.2 and stands
  // exactly on the floor. A change to kFloorTop or to this size would leave a gap or sink it in.
  Box(door, {0.3f, 0.84f});
  auto* doorSprite = WorldSprite("Sprite", door, {0, 0}, "CollectDoor", "Device", 0);
  auto* spark = GameObject::Create("Spark", door);
  spark->transform().localPosition = {0.16f, -0.1f, 0};
  auto* ps = spark->AddComponent<eng::ParticleSystem>();
  ps->SetSprite("Particle_Spark");
  ps->SetSortingLayerName("Front");
  // Neither playing on its own nor emitting over time, the sparks stay off until the door is
  // struck and DoorAnimationCR uses them.
  ps->playOnAwake = false;
  ps->rateOverTime = 0;
  ps->startLifetime = {0.2f, 0.45f};
  ps->startSpeed = {0.5f, 1.5f};
  ps->startSize = {0.03f, 0.06f};
  ps->direction = -90;
  ps->spread = 120;
  ps->gravityModifier = 0.8f;
  ps->simulationSpace = eng::ParticleSystem::Space::World;
  auto* doorAnimator = Animate(door, "collect_scene/Door.controller.json");
  auto* doorCr = door->AddComponent<DoorAnimationCR>();
  doorCr->_Animator = doorAnimator;
  doorCr->_Sprite = doorSprite;
  doorCr->_Particle_Spark = ps;
  door->AddComponent<InvincibleCR>();

  // The stomach device: the mouth, the pipe, the vat and its floor.
  WorldSprite("Stomach", root, kStomach, "Stomach", "Default", 1);
  WorldSprite("Stomach_Front", root, kStomach, "Stomach_Front", "Stomach_Glass", 0);
  WorldSprite("Stomach_Pipe", root, kPipe, "Stomach_Pipe", "Device", 0);
  StaticBox("BoxCollider_Ground_Stomach", root, {kStomach.x, kStomachFloorY - 0.05f}, {0.6f, 0.1f},
            LayerName::StomachBase);
  StaticBox("Stomach_Wall_L", root, {kStomach.x - 0.3f, -0.8f}, {0.05f, 0.6f}, LayerName::StomachBase);
  StaticBox("Stomach_Wall_R", root, {kStomach.x + 0.3f, -0.8f}, {0.05f, 0.6f}, LayerName::StomachBase);
  // A trigger, so it reports what enters without stopping it. It covers y from -1.0 to -0.5,
  // ending 0.06 above the floor, so a falling enemy meets it, and is moved behind the glass,
  // before it lands and digestion starts.
  StaticBox("Stomach_Inside", root, {kStomach.x, -0.75f}, {0.5f, 0.5f}, LayerName::StomachBase, true);
  auto* mouthSr = WorldSprite("Mouth", root, kMouth, "Mouth_Close", "Device", 2);
  auto* mouth = mouthSr->gameObject();
  auto* mouthAnimator = Animate(mouth, "collect_scene/Mouth.controller.json");
  auto* mouthCr = mouth->AddComponent<MouthCR>();
  mouthCr->_Animator = mouthAnimator;
  mouthCr->_SC = sc;

  // The thunder launcher.
  auto* launcherSr = WorldSprite("ThunderLauncher", root, {0, kLauncherY}, "Thunder_Launcher", "Device", 4);
  auto* launcher = launcherSr->gameObject();
  auto* gearL = WorldSprite("Gear_L", launcher, {-0.12f, -0.07f}, "Thunder_Gear_L", "Device", 5)->gameObject();
  auto* gearS = WorldSprite("Gear_S", launcher, {0.12f, -0.08f}, "Thunder_Gear_S", "Device", 5)->gameObject();
  auto* ready = WorldSprite("Ready", launcher, {0, 0.17f}, "Thunder_Ready", "Device", 5)->gameObject();
  ready->GetComponent<eng::SpriteRenderer>()->color = {1, 1, 1, 0};
  Animate(ready, "collect_scene/Ready.controller.json");
  auto* readyCr = ready->AddComponent<HiddenController>();
  auto* barBack = WorldSprite("EnergyBack", launcher, {0, -0.15f}, "White", "Device", 5);
  // Back and fill use the same sprite around the same centre, so the scales alone set the rim: 4.8
  // against 4.5 wide and 0.55 against 0.4 high.
  barBack->gameObject()->transform().localScale = {4.8f, 0.55f, 1};
  barBack->color = Color::Hex(0x0d1120, 0.85f);
  auto* bar = GameObject::Create("EnergyBar", launcher);
  // The bar's origin is its left end: it sits 0.18 left of the centre and the fill 0.18 to the
  // right of it. Scaling EnergyBar in x therefore shrinks the fill toward the left; at half scale
  // its centre moves from 0 to -0.09.
  bar->transform().localPosition = {-0.18f, -0.15f, 0};
  auto* barFill = WorldSprite("Fill", bar, {0.18f, 0}, "White", "Device", 6);
  barFill->gameObject()->transform().localScale = {4.5f, 0.4f, 1};
  barFill->color = kCyan;
  auto* tl = launcher->AddComponent<ThunderLancherMovingCR>();
  tl->_SC = sc;
  tl->_ThunderReady = readyCr;
  // The launcher's events go to the root, where CollectSceneCR is added further down. The receiver
  // is the object, not the component, so it can be set before the controller exists.
  tl->_EventReceiver = root;
  tl->_Gear_L = gearL;
  tl->_Gear_S = gearS;
  tl->_EnergyBar = bar;

  // The canvas: gauges at the top, the stomach's panel at the bottom.
  auto* canvas = GameObject::Create("Canvas", root);
  canvas->AddComponent<eng::RectTransform>();
  canvas->AddComponent<eng::Canvas>();
  auto* safe = Fill("PanelSafeArea", canvas);
  safe->AddComponent<SetCanvasBounds>()->rectTransform = safe->GetComponent<eng::RectTransform>();
  auto* door_g = BuildGuage("Guage_Door", safe, kGuageTop, "Icon-door", kDoorGreen, 10000);
  auto* parts_g = BuildGuage("Guage_Parts", safe, kGuageTop + kGuageStep, "Icon-parts", kSteel, 10000);
  auto* meat_g = BuildGuage("Guage_Meat", safe, kGuageTop + 2 * kGuageStep, "Icon-meat", kPink, 10000);

  auto* info = UI("InformationPanel", safe, {0, 0}, {0, 0}, {0, 0}, {18, 24}, {380, 170});
  AddImage(info, "Panel", Color{1, 1, 1, 0.95f}, false);
  auto* infoTitle = UI("Title", info, {0, 1}, {1, 1}, {0.5f, 1}, {0, -8}, {-24, 40});
  AddText(infoTitle, "イブクロ・モニター", 26, kCyan, Anchor::MiddleCenter);
  // Progress and Result lie over the same area below the title, about 49 to 149 and 50 to 164
  // pixels from the panel's top. Text in both at once would overprint, so only one may be visible
  // at a time.
  auto* progress = UI("Progress", info, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -14}, {-30, -70});
  auto* progressText = AddText(progress, "", 34, kAmber, Anchor::MiddleCenter, 2);
  auto* result = UI("Result", info, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -22}, {-30, -56});
  auto* nameText = AddText(UI("Name", result, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 36}), "", 26, kWhite,
                           Anchor::MiddleCenter, 2);
  auto* partsText = AddText(UI("Parts", result, {0, 0}, {0.5f, 0}, {0.5f, 0}, {0, 4}, {0, 40}), "", 28, kSteel,
                            Anchor::MiddleCenter, 2);
  auto* meatText = AddText(UI("Meat", result, {0.5f, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {0, 40}), "", 28, kPink,
                           Anchor::MiddleCenter, 2);
  auto* infoAnimator = Animate(info, "collect_scene/InformationPanel.controller.json");
  auto* infoCr = info->AddComponent<InfomationPanelCR>();
  infoCr->_Animator = infoAnimator;
  infoCr->_TextProgress = progressText;
  infoCr->_TextName = nameText;
  infoCr->_TextResult_Parts = partsText;
  infoCr->_TextResult_Meat = meatText;

  auto* bonus = UI("TextComboBonus", safe, {0, 1}, {0, 1}, {0, 0.5f}, {24, -(kComboTop + 168)}, {520, 54});
  AddText(Fill("Text", bonus), "", 34, kGold, Anchor::MiddleLeft, 2);
  // Stays in the scene and is switched on when needed, unlike the combo rows, which are created
  // from templates.
  bonus->SetActive(false);

  Animate(root, "collect_scene/CollectScene.controller.json");
  // Added once everything it refers to has been made, so each field below can be filled directly
  // with a finished object.
  auto* cr = root->AddComponent<CollectSceneCR>();
  cr->_Animator = root->GetComponent<eng::Animator>();
  cr->_SC = sc;
  cr->_Camera = cam;
  cr->_Guage_Door = door_g->GetComponent<GuageCR>();
  cr->_Guage_Parts = parts_g->GetComponent<GuageCR>();
  cr->_Guage_Meat = meat_g->GetComponent<GuageCR>();
  cr->_Mouth = mouthCr;
  cr->_Door = door;
  cr->_ThunderLauncher = tl;
  cr->_InformationPanel = infoCr;
  // This is the safe-area panel, not the Canvas object, so whatever the controller parents to it
  // keeps clear of the screen's cut-outs.
  cr->_Canvas = safe;
  cr->_TextComboBonus = bonus;

  using eng::Template;
  // Enemy kinds get their names from TemplateName and not from a literal, so the enum and the
  // registered name cannot drift apart here.
  cr->_PrefabGear_Small = Template::Get(EnemyTemplates::TemplateName(CharactorType::Gear));
  cr->_PrefabGear_Middle = Template::Get(EnemyTemplates::TemplateName(CharactorType::Gear_Middle));
  cr->_PrefabGear_Big = Template::Get(EnemyTemplates::TemplateName(CharactorType::Gear_Big));
  cr->_PrefabFukidshi_CollectScene = Template::Get("CollectScene/Fukidashi");
  cr->_PrefabBackButton = Template::Get("CollectScene/BackButton");
  cr->_PrefabButtonTutrialSkip = Template::Get("CollectScene/ButtonTutrialSkip");
  cr->_PrefabFlash = FlashCR::Template();
  cr->_PrefabWhiteOut = Template::Get("CollectScene/WhiteOut");
  cr->_PrefabThunder_Big = Template::Get("CollectScene/Thunder_Big");
  cr->_PrefabThunder_Middle = Template::Get("CollectScene/Thunder_Middle");
  cr->_PrefabThunder_Small = Template::Get("CollectScene/Thunder_Small");
  cr->_PrefabParticle_Small = Template::Get("CollectScene/Particle_Small");
  cr->_PrefabParticle_VerySmall = Template::Get("CollectScene/Particle_VerySmall");
  cr->_PrefabGun = Template::Get("CollectScene/Gun");
  cr->_PrefabBonusParts_Red = Template::Get("CollectScene/BonusParts_Red");
  cr->_PrefabBonusParts_Blue = Template::Get("CollectScene/BonusParts_Blue");
  cr->_PrefabBonusParts_Yellow = Template::Get("CollectScene/BonusParts_Yellow");
  // Each kind of scrap comes in two looks, registered with the endings "_1" and "_2". Each list
  // gets them in that order, so index 0 holds "_1"; a third look needs its template registered as
  // well as a higher limit here.
  for (int d = 1; d <= 2; ++d) {
    const std::string n = "_" + std::to_string(d);
    cr->_PrefabsDestroyed_10.push_back(Template::Get(EnemyTemplates::TemplateName(CharactorType::Destroyed_10) + n));
    cr->_PrefabsDestroyed_100.push_back(Template::Get(EnemyTemplates::TemplateName(CharactorType::Destroyed_100) + n));
    cr->_PrefabsDestroyed_500.push_back(Template::Get(EnemyTemplates::TemplateName(CharactorType::Destroyed_500) + n));
    cr->_PrefabsDestroyed_1000.push_back(
        Template::Get(EnemyTemplates::TemplateName(CharactorType::Destroyed_1000) + n));
  }
  cr->_PrefabCombo_Chain = Template::Get("CollectScene/Combo_Chain");
  cr->_PrefabCombo_Machine = Template::Get("CollectScene/Combo_Machine");
  cr->_PrefabCombo_Human = Template::Get("CollectScene/Combo_Human");
  cr->_PrefabTextValue = Template::Get("CollectScene/TextValue");
  cr->_PrefabTextBossCount = Template::Get("CollectScene/TextBossCount");
  cr->_PrefabTextPopurarity = Template::Get("CollectScene/TextPopurarity");
  cr->_PrefabItemInformation = Template::Get("CollectScene/ItemInformation");
  cr->_PrefabMurderCount = Template::Get("CollectScene/MurderCount");
  cr->_PrefabMurderName = Template::Get("CollectScene/MurderName");
  cr->_PrefabPanelCharactorUnlock = Template::Get("CollectScene/PanelCharactorUnlock");
  cr->_PrefabTextWarning = Template::Get("CollectScene/TextWarning");
  cr->_PrefabPanelBossInfo = Template::Get("CollectScene/PanelBossInfo");
  cr->_PrefabGuageBossLife = Template::Get("CollectScene/GuageBossLife");
  cr->_PrefabTextHeavyDamage = Template::Get("CollectScene/TextHeavyDamage");
  cr->_PrefabTextCancelAttack = Template::Get("CollectScene/TextCancelAttack");
}

}  // namespace CollectSceneBuilder
