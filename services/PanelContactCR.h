#pragma once
// PanelContactCR: the contact panel, with links to the maker's profile page
// on the social network and to the maker's blog (web addresses from the
// settings ContactTwitterUrl and ContactBlogUrl). The first press of any of
// its buttons locks them all; the panel then opens the page (or asks its
// receiver to confirm) and hides, and its hide animation removes it.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Template.h"

namespace eng {
class GameObject;
class ScrollRect;
}  // namespace eng

class IReceivePanelContactCREvent;

class PanelContactCR : public eng::Component {
 public:
  /// Scene object that may take IReceivePanelContactCREvent (none in this game).
  eng::Ref<eng::GameObject> EventReceiver;
  /// The object holding the panel's buttons.
  eng::Ref<eng::GameObject> Content;
  /// The panel's scroll view.
  eng::Ref<eng::ScrollRect> ScrollRect;

  bool OpenTwitterWithNoConfirm() const { return _OpenTwitterWithNoConfirm; }
  void SetOpenTwitterWithNoConfirm(bool v) { _OpenTwitterWithNoConfirm = v; }
  bool OpenBlogWithNoConfirm() const { return _OpenBlogWithNoConfirm; }
  void SetOpenBlogWithNoConfirm(bool v) { _OpenBlogWithNoConfirm = v; }
  bool PanelCloseWithNoConfirm() const { return _PanelCloseWithNoConfirm; }
  void SetPanelCloseWithNoConfirm(bool v) { _PanelCloseWithNoConfirm = v; }

  /// The three buttons.
  void ButtonOpenTwitter_Pushed();
  void ButtonOpenBlog_Pushed();
  void ButtonBack_Pushed();

  void Start() override;

  /// Settings that hold the two web addresses.
  static constexpr const char* kTwitterUrlKey = "ContactTwitterUrl";
  static constexpr const char* kBlogUrlKey = "ContactBlogUrl";

  /// Builds the panel under `parent`: a dimmed backdrop, a framed panel with
  /// a title, a scroll view whose content holds Button_OpenTwitter,
  /// Button_OpenBlog and Button_ContactBack, the show/hide animator (shown
  /// when created) and DestroySelf_PanelContact.
  static eng::GameObject* Create(eng::GameObject* parent = nullptr);
  /// The panel as a template ("PanelContact").
  static eng::Template Template();

 private:
  void PanelContact_Dissapear();
  void SE_Button();
  // Sends a message to the receiver; without one, the "Cant't Handle Event!" line.
  void Tell(void (IReceivePanelContactCREvent::*message)());
  void ButtonsInteractable(bool enable);
  void OpenSetting(const char* key);
  // Lock, sound, then open and close, or ask the receiver to confirm.
  void OpenLink(bool noConfirm, const char* urlKey, void (IReceivePanelContactCREvent::*confirm)());

  bool _OpenTwitterWithNoConfirm = true;
  bool _OpenBlogWithNoConfirm = true;
  bool _PanelCloseWithNoConfirm = true;
};
