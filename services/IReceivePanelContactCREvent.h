#pragma once
// What the contact panel can ask of a receiver (a confirmation step, the
// button sound). No component of the game takes these; the panel then opens
// its pages directly, closes itself and writes "Cant't Handle Event!" per message.
class IReceivePanelContactCREvent {
 public:
  virtual ~IReceivePanelContactCREvent() = default;
  virtual void PanelContactButtonBack_Pushed() = 0;
  virtual void ButtonOpenTwitter_Pushed() = 0;
  virtual void ButtonOpenBlog_Pushed() = 0;
  virtual void SE_Buttoon() = 0;
};
