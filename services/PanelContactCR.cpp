/*
 * Builds the contact panel in code and runs its buttons. A press locks the buttons, asks the
 * receiver for the button sound, then opens a web page or asks the receiver to confirm. Closing
 * sets the animator's "Show" to false, and the last moment of the hide clip carries the cue that
 * destroys the object. Messages to the receiver go through Tell, which writes a log line when no
 * receiver is found.
 */
#include "services/PanelContactCR.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "platform/UrlOpener.h"
#include "services/DestroySelf_PanelContact.h"
#include "services/IReceivePanelContactCREvent.h"

namespace {

constexpr const char* kCantHandle = "Cant't Handle Event!";
constexpr const char* kShow = "Show";
// The dark ground behind the panel; the room stays visible through it.
constexpr float kBackdropAlpha = 0.6f;

}  // namespace

void PanelContactCR::Start() {
  // The list starts at its top once the panel has been laid out.
  DelayMethod(0.1f, [this] {
    // Position 1 is the top of the scroll range and 0 the bottom. The reference is read when the
    // delay ends, as the view may be gone by then.
    if (eng::ScrollRect* s = ScrollRect.get()) s->SetVerticalNormalizedPosition(1);
  });
}

// Collects the buttons anew on each call, so buttons added under Content later are locked too. The
// panel only ever passes false: after one press it does not unlock itself again.
void PanelContactCR::ButtonsInteractable(bool enable) {
  eng::GameObject* content = Content.get();
  if (!content) return;
  std::vector<eng::Button*> buttons;
  content->GetComponentsInChildren(buttons, true);
  for (eng::Button* b : buttons) b->interactable = enable;
}

// Takes a pointer to a receiver method, so one lookup and one fallback serve all the messages. The
// receiver is searched for on each call, so EventReceiver can be set after the panel is built.
void PanelContactCR::Tell(void (IReceivePanelContactCREvent::*message)()) {
  if (auto* r = eng::FindReceiver<IReceivePanelContactCREvent>(EventReceiver.get()))
    (r->*message)();
  else
    eng::Log::Info(kCantHandle);
}

void PanelContactCR::SE_Button() { Tell(&IReceivePanelContactCREvent::SE_Buttoon); }

void PanelContactCR::OpenSetting(const char* key) {
  // The opener takes the setting's name, never an address: it logs, checks
  // the address and opens it (only logs it when headless).
  platform::UrlOpener::OpenSetting(key);
}

// The lock comes first, so a second tap cannot open the page twice. With noConfirm the panel opens
// the page and closes itself; otherwise it sends the confirm message and stays up, leaving the
// next step to the receiver.
void PanelContactCR::OpenLink(bool noConfirm, const char* urlKey, void (IReceivePanelContactCREvent::*confirm)()) {
  ButtonsInteractable(false);
  SE_Button();
  if (noConfirm) {
    OpenSetting(urlKey);
    PanelContact_Dissapear();
  } else {
    Tell(confirm);
  }
}

void PanelContactCR::ButtonOpenTwitter_Pushed() {
  OpenLink(_OpenTwitterWithNoConfirm, kTwitterUrlKey, &IReceivePanelContactCREvent::ButtonOpenTwitter_Pushed);
}

void PanelContactCR::ButtonOpenBlog_Pushed() {
  OpenLink(_OpenBlogWithNoConfirm, kBlogUrlKey, &IReceivePanelContactCREvent::ButtonOpenBlog_Pushed);
}

void PanelContactCR::ButtonBack_Pushed() {
  ButtonsInteractable(false);
  SE_Button();
  PanelContact_Dissapear();
}

// Clearing "Show" only starts the hide clip; the object lives until that clip's cue. With the flag
// off, the decision to close goes to the receiver instead.
void PanelContactCR::PanelContact_Dissapear() {
  if (_PanelCloseWithNoConfirm) {
    if (auto* animator = gameObject()->GetComponent<eng::Animator>()) animator->SetBool(kShow, false);
  } else {
    Tell(&IReceivePanelContactCREvent::PanelContactButtonBack_Pushed);
  }
}

// ---- the panel's look

namespace {

// Timings and places of the show/hide animation, canvas units and seconds.
constexpr float kSlide = 60;
constexpr float kAppearSeconds = 0.3f, kDisappearSeconds = 0.25f;

// Built on the first call and then shared by the panels. Curves with an empty path drive the
// root's own backdrop image, and those with "Frame" drive the child of that name, so a new name in
// Create must be changed here too.
std::shared_ptr<const eng::AnimatorController> PanelController() {
  static const std::shared_ptr<const eng::AnimatorController> controller = [] {
    auto appear = std::make_shared<eng::AnimationClip>("PanelContact_Appear", kAppearSeconds);
    appear->Curve("", eng::AnimProperty::ColorA).Key(0, 0.0f).Key(kAppearSeconds, kBackdropAlpha);
    appear->Curve("Frame", eng::AnimProperty::LocalPositionY)
        .Key(0, -kSlide, eng::Interp::EaseOut)
        .Key(kAppearSeconds, 0.0f);
    auto disappear = std::make_shared<eng::AnimationClip>("PanelContact_Disappear", kDisappearSeconds);
    disappear->Curve("", eng::AnimProperty::ColorA).Key(0, kBackdropAlpha).Key(kDisappearSeconds, 0.0f);
    disappear->Curve("Frame", eng::AnimProperty::LocalPositionY)
        .Key(0, 0.0f, eng::Interp::EaseIn)
        .Key(kDisappearSeconds, -kSlide);
    // Placed at the clip's end, 0.25 seconds in, when the backdrop is clear; an earlier cue would
    // cut the slide short.
    disappear->Event(kDisappearSeconds, "DestroySelf");
    eng::ControllerBuilder b("PanelContact");
    // "Show" starts out true, so a new panel plays Appear without a call and does not fall
    // straight through to Disappear.
    b.Bool(kShow, true);
    b.State("Appear", appear).State("Shown").State("Disappear", disappear);
    b.Transition("Appear", "Shown").ExitTime(1);
    // Lets a press during the first 0.3 seconds hide the panel without waiting for Appear to
    // finish.
    b.Transition("Appear", "Disappear").WhenNot(kShow);
    b.Transition("Shown", "Disappear").WhenNot(kShow);
    return b.Build();
  }();
  return controller;
}

// Creates a child with a centred pivot. Where the two anchors coincide, size is the real size;
// where they span the parent, it is added to the parent's size, so negative numbers make margins.
eng::RectTransform* Rect(const char* name, eng::GameObject* parent, eng::Vec2 aMin, eng::Vec2 aMax, eng::Vec2 pos,
                         eng::Vec2 size) {
  eng::GameObject* o = eng::GameObject::Create(name, parent);
  auto* rt = o->AddComponent<eng::RectTransform>();
  rt->Set(aMin, aMax, {0.5f, 0.5f}, pos, size);
  return rt;
}

eng::Text* Label(eng::GameObject* parent, const char* text, int size) {
  // Anchors from 0 to 1 with zero size make the label fill its parent.
  auto* rt = Rect("Text", parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* t = rt->gameObject()->AddComponent<eng::Text>();
  t->SetText(text);
  t->fontSize = size;
  t->alignment = eng::Text::Anchor::MiddleCenter;
  t->color = eng::Color::Hex(0xffffff);
  // The caption lies over the button's image; taking no touches, it lets taps reach the button.
  t->raycastTarget = false;
  return t;
}

eng::Button* LinkButton(eng::GameObject* content, const char* name, const char* caption) {
  auto* rt = Rect(name, content, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {440, 96});
  auto* image = rt->gameObject()->AddComponent<eng::Image>();
  image->SetSprite("ui/Button");
  image->type = eng::Image::Type::Sliced;
  auto* button = rt->gameObject()->AddComponent<eng::Button>();
  button->transition = eng::Button::Transition::SpriteSwap;
  button->pressedSprite = eng::Sprites::Find("ui/Button_Pressed");
  Label(rt->gameObject(), caption, 30);
  return button;
}

}  // namespace

eng::GameObject* PanelContactCR::Create(eng::GameObject* parent) {
  eng::GameObject* root = eng::GameObject::Create("PanelContact", parent);
  root->AddComponent<eng::RectTransform>()->Stretch();
  // The dimmed room behind the panel takes the taps that miss the panel.
  auto* backdrop = root->AddComponent<eng::Image>();
  // The same alpha that Appear ends on and Disappear starts from, so the backdrop does not jump
  // between them.
  backdrop->color = eng::Color::Hex(0x141a2e, kBackdropAlpha);

  auto* frame = Rect("Frame", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 640});
  auto* frameImage = frame->gameObject()->AddComponent<eng::Image>();
  frameImage->SetSprite("ui/Panel");
  frameImage->type = eng::Image::Type::Sliced;

  // The anchors span the frame's top edge, so the width is 560 - 40 = 520, while the height is a
  // plain 80, centred 70 below the edge.
  auto* title = Rect("Title", frame->gameObject(), {0, 1}, {1, 1}, {0, -70}, {-40, 80});
  Label(title->gameObject(), "作者のページ", 36);
  auto* note = Rect("Note", frame->gameObject(), {0, 1}, {1, 1}, {0, -140}, {-60, 60});
  Label(note->gameObject(), "ブラウザでひらきます", 26)->color = eng::Color::Hex(0x39e0d0);

  // Inside the 560 by 640 frame this gives 520 by 420. The shift of -80 leaves 190 units above and
  // 30 below, so the list starts clear of the note, which ends 170 below the top.
  auto* view = Rect("ScrollView", frame->gameObject(), {0, 0}, {1, 1}, {0, -80}, {-40, -220});
  auto* scroll = view->gameObject()->AddComponent<eng::ScrollRect>();
  auto* content = Rect("Content", view->gameObject(), {0, 1}, {1, 1}, {0, 0}, {0, 0});
  // With its pivot on the top edge, the content grows downward as the layout fits its height to
  // the buttons.
  content->pivot = {0.5f, 1};
  auto* list = content->gameObject()->AddComponent<eng::VerticalLayoutGroup>();
  list->spacing = 24;
  list->paddingTop = list->paddingBottom = 12;
  list->controlChildWidth = false;
  list->fitContentHeight = true;
  scroll->content = content;

  auto* panel = root->AddComponent<PanelContactCR>();
  panel->Content = content->gameObject();
  panel->ScrollRect = scroll;
  // The listeners hold this reference and test it, so a press arriving after the component is gone
  // does nothing.
  eng::Ref<PanelContactCR> self(panel);
  LinkButton(content->gameObject(), "Button_OpenTwitter", "SNSのプロフィール")->onClick.AddListener([self] {
    if (self) self->ButtonOpenTwitter_Pushed();
  });
  LinkButton(content->gameObject(), "Button_OpenBlog", "ブログ")->onClick.AddListener([self] {
    if (self) self->ButtonOpenBlog_Pushed();
  });
  LinkButton(content->gameObject(), "Button_ContactBack", "もどる")->onClick.AddListener([self] {
    if (self) self->ButtonBack_Pushed();
  });

  // Both parts belong on the root: the clips' paths start there, and the cue destroys the object
  // its receiver is on, which must be the whole panel.
  root->AddComponent<eng::Animator>(PanelController());
  root->AddComponent<DestroySelf_PanelContact>();
  return root;
}

eng::Template PanelContactCR::Template() { return eng::Template("PanelContact", &PanelContactCR::Create); }
