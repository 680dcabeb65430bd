// Rebuilding her body: the regeneration panel and its two inject buttons, the
// connector, the injection of every frame, the completion of a region, the
// cues of the rebuild sequence, her talk after it and the next region.
#include <cmath>
#include <string>

#include "data/Constants.h"
#include "data/DataController.h"
#include "dialogue/TalkDataList.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "main_scene/MainSceneCR.h"
#include "main_scene/SheController.h"
#include "services/GuageCR.h"
#include "services/HiddenController.h"
#include "services/SoundCR.h"

// --- the panel ----------------------------------------------------------------------

void MainSceneCR::RegeneratePanelAppear() {
  // A panel still held is put away before its reference is overwritten, so opening twice does not
  // leave an old panel that nothing refers to.
  HideAndForget(_RegeneratePanel);
  eng::GameObject* panel = _PrefabRegeneratePanel.Instantiate(CanvasObject());
  if (!panel) return;
  _RegeneratePanel = panel;

  // Buttons are matched by object name, so the names in the panel template must stay in step with
  // the ones here. The listeners only set or clear a flag; the pouring itself is done by Inject(),
  // which reads both flags every frame.
  std::vector<eng::Button*> buttons;
  panel->GetComponentsInChildren<eng::Button>(buttons, true);
  for (eng::Button* b : buttons) {
    if (b->gameObject()->name == "Button_Machine") {
      b->onPress.AddListener([this] { _InjectParts = true; });
      b->onRelease.AddListener([this] { _InjectParts = false; });
    } else if (b->gameObject()->name == "Button_Human") {
      b->onPress.AddListener([this] { _InjectMeat = true; });
      b->onRelease.AddListener([this] { _InjectMeat = false; });
    }
  }

  DataController& dc = DataController::instance();
  const RegionType region = dc.NowGenerationgRegion();
  const float need = Constants::GetRegenerateValue(region);
  std::vector<GuageCR*> gauges;
  panel->GetComponentsInChildren<GuageCR>(gauges, true);
  for (GuageCR* g : gauges) {
    const std::string& name = g->gameObject()->name;
    if (name != "Guage_Machine" && name != "Guage_Human") continue;
    const bool machine = name == "Guage_Machine";
    (machine ? _GuageMachine : _GuageHuman) = g;
    // Both gauges get the whole need as their maximum, because either material alone may complete
    // the region. With a need of 60, 30 parts fill half of the machine gauge. The amounts already
    // injected are shown at once, so a reopened panel continues where it stood.
    g->MAX_VALUE = need;
    g->SetValueImmediate(machine ? dc.InjectedParts() : dc.InjectedMeat());
  }

  eng::GameObject* textObj = panel->FindPath("Frame_DownSide/TextRegenerate");
  _TextRegenerate = textObj ? textObj->GetComponent<eng::Text>() : nullptr;
  // No real percentage is -1, so the next call writes the text even at 0 %.
  _ShownRegeneratePercent = -1;
  WriteRegenerateText(dc.InjectedParts() + dc.InjectedMeat(), need);
  // Which part of her is being rebuilt, and what makes it flesh.
  if (eng::GameObject* label = panel->FindPath("Frame_UpSide/TextRegion"))
    if (auto* t = label->GetComponent<eng::Text>()) t->SetText(RegionCaption(region));

  dc.SetFromEndingList(false);

  // The hint is given once: the flag set here skips it on later openings. A bubble still up is put
  // away before the hint starts.
  if (!dc.IsFlagIsOn(GameFlag::FirstTime_Regeneration)) {
    Fukidashi_Disappear();
    Talk(TalkDataList::Get_RegenerationHint());
    dc.AddGameFlag(GameFlag::FirstTime_Regeneration);
  }
}

void MainSceneCR::RegeneratePanelDisappear() {
  if (!_RegeneratePanel) {
    eng::Log::Info("RegeneratePanel is null.");
    return;
  }
  HideAndForget(_RegeneratePanel);
  // The gauges and the text belong to the panel, so their references go with it. Inject() and
  // WriteRegenerateText() test them before use.
  _GuageMachine.reset();
  _GuageHuman.reset();
  _TextRegenerate.reset();
  // A button that goes away under a finger is let go of without a release:
  // nothing pours in once the panel is gone.
  _InjectParts = false;
  _InjectMeat = false;
}

std::string MainSceneCR::RegionCaption(RegionType region) {
  const char* name = "";
  switch (region) {
    case RegionType::L_Leg: name = "ひだりあし"; break;
    case RegionType::R_Arm: name = "みぎうで"; break;
    case RegionType::R_Leg: name = "みぎあし"; break;
    case RegionType::L_Arm: name = "ひだりうで"; break;
    case RegionType::Body: name = "からだ"; break;
    default: name = "あたま"; break;  // the head, and a region past the last one
  }
  // Rounds to the nearest whole percent, where a plain cast would cut the fraction off: a ratio of
  // 0.126 reads 13, not 12.
  const int percent = static_cast<int>(std::lround(Constants::GetRegenerateFleshRatio(region) * 100));
  return std::string(name) + "をさいせい中（細胞" + std::to_string(percent) + "%以上で生身に）";
}

void MainSceneCR::WriteRegenerateText(float total, float need) {
  // The cast drops the fraction, so 59.9 of 60 reads 99 and 100 appears only once the need is met.
  // The last portion may overshoot: 61 of 60 reads 101. The need is a divisor and must be above
  // zero.
  const int percent = static_cast<int>(total / need * 100);
  // The text is rebuilt only when the figure changes.
  if (!_TextRegenerate || percent == _ShownRegeneratePercent) return;
  _ShownRegeneratePercent = percent;
  _RegenerateTextBuffer = "人体再生システム稼働中...\n素材を補給してください(";
  _RegenerateTextBuffer += std::to_string(percent);
  _RegenerateTextBuffer += " %)";
  _TextRegenerate->SetText(_RegenerateTextBuffer);
}

// --- the connector -----------------------------------------------------------------------

void MainSceneCR::ConnectorAppear() {
  HideAndForget(_Connector);
  // The connector is created without a parent, unlike the panel, which goes under the canvas.
  _Connector = _PrefabConnector.Instantiate(nullptr);
}

void MainSceneCR::ConnectorDisappear() {
  if (!_Connector) {
    eng::Log::Info("Connector is null.");
    return;
  }
  HideAndForget(_Connector);
}

void MainSceneCR::Fukidashi_Disappear() {
  if (!_Fukidashi) return;
  if (auto* h = _Fukidashi->GetComponent<HiddenController>()) h->Hide();
  // The reference is dropped even when the bubble has no HiddenController, so a second call
  // returns at the first line.
  _Fukidashi.reset();
}

void MainSceneCR::SE_Connector() {
  if (_SC) _SC->Gear();
}

// --- injection, every frame ------------------------------------------------------------------

void MainSceneCR::Inject() {
  // _DisableForwardAnimation is set below when a region completes and cleared in
  // GenerateRegion_Animation_Finished(). Until then held buttons pour nothing, so a finished
  // region cannot complete twice.
  if (_DisableForwardAnimation || (!_InjectParts && !_InjectMeat)) return;
  DataController& dc = DataController::instance();
  const float dt = eng::Time::deltaTime();
  // The portion follows the frame time, so the pouring speed does not depend on the frame rate: a
  // speed of 10 over a 0.02 s frame pours 0.2. With both buttons held, each material pours its own
  // full portion.
  const float c = _SpeedInject * dt;
  bool injected = false;

  if (_InjectParts) {
    if (dc.Parts() > 0) {
      // The setter keeps Parts at 0: the last portion still pours a whole c.
      dc.SetParts(dc.Parts() - c);
      dc.AddToInjectedParts(c);
      if (_GuageMachine) _GuageMachine->SetNowValue(dc.InjectedParts());
      GuageUpdate_Parts();
      injected = true;
    } else if (!BubbleUp()) {
      // Without the BubbleUp() test, a button held on an empty stock would start this talk anew on
      // every frame.
      Talk(TalkDataList::Get_ShortOfParts());
    }
  }
  if (_InjectMeat) {
    if (dc.Meat() > 0) {
      dc.AddToMeat(-c);
      dc.AddToInjectedMeat(c);
      if (_GuageHuman) _GuageHuman->SetNowValue(dc.InjectedMeat());
      GuageUpdate_Meat();
      injected = true;
    } else if (!BubbleUp()) {
      Talk(TalkDataList::Get_ShortOfMeat());
    }
  }
  // A frame that poured nothing changes neither the sound timer nor the total, so the rest is
  // skipped.
  if (!injected) return;

  // Count is what GenerateRegion_Animation_Finished() stores after the last region. Pouring again
  // then starts from the head, so that the need, the ratio and the status below are taken for a
  // real region.
  if (dc.NowGenerationgRegion() == RegionType::Count) dc.SetNowGenerationgRegion(RegionType::Head);
  const RegionType region = dc.NowGenerationgRegion();

  // Only frames that poured are counted. The timer restarts from 0 and drops any excess: with an
  // interval of 0.3 s and frames of 0.2 s, the sound comes every 0.4 s.
  InjectSE_Timer += dt;
  if (InjectSE_Timer >= InjectSE_Interval) {
    if (_SC) _SC->Bound();
    InjectSE_Timer = 0;
  }

  const float total = dc.InjectedParts() + dc.InjectedMeat();
  const float need = Constants::GetRegenerateValue(region);
  WriteRegenerateText(total, need);
  if (total < need) return;

  // The region is complete; a held button must be pressed again.
  _InjectParts = false;
  _InjectMeat = false;
  _DisableForwardAnimation = true;
  // The total has reached the need here, so with a need above zero the division is defined. 36
  // meat and 24 parts give a share of 0.6: flesh if the region's ratio is 0.5, machine if it is
  // 0.7. A share equal to the ratio counts as flesh, as the caption on the panel says.
  const float share = dc.InjectedMeat() / total;
  const RegionStatus status =
      share >= Constants::GetRegenerateFleshRatio(region) ? RegionStatus::Flesh : RegionStatus::Machine;
  if (SheController* she = She()) she->CreateRegion_Center(region, status);
  // The status is stored before the state changes, because She_Assemble() and the talk after the
  // sequence read it back from DataController.
  dc.SetRegionStatus(region, status);
  SetState(AnimatorIntKey::RegenerateRegion);
}

SheController* MainSceneCR::She() {
  // She is created on first need and kept; if the template gives no object, the next call tries
  // again. The cues below use _She directly and so never create her.
  if (!_She) {
    eng::GameObject* obj = _PrefabShe.Instantiate(_FrontItems ? _FrontItems.get() : nullptr);
    if (!obj) return nullptr;
    _She = obj->GetComponent<SheController>();
    if (_She) _She->_SC = _SC;
  }
  return _She.get();
}

// --- the rebuild sequence's cues -------------------------------------------------------------

void MainSceneCR::Talk_Computer_1() {
  Talk_Computer(TalkDataList::Get_ComputerTalk(ComputerTalkType::Regenerate1), ComputerPositionA);
}

void MainSceneCR::Talk_Computer_2() {
  Talk_Computer(TalkDataList::Get_ComputerTalk(ComputerTalkType::Regenerate2), ComputerPositionB);
}

void MainSceneCR::SE_Generate() {
  if (_SC) _SC->Generate();
}

void MainSceneCR::She_Show() {
  if (_She) _She->Show();
}

void MainSceneCR::She_Show_TimeLag() {
  if (_She) _She->Show_TimeLag();
}

void MainSceneCR::She_Hide() {
  if (_She) _She->Hide();
}

// Puts together the regions she already has and skips those with status Nothing. The chain of
// GetNextGenerateRegion() must lead from L_Leg to Count, or the loop would not end.
void MainSceneCR::She_Assemble() {
  if (!_She) return;
  DataController& dc = DataController::instance();
  // In the order of the rebuild, so that the newest region comes in last.
  for (RegionType r = RegionType::L_Leg; r != RegionType::Count; r = Constants::GetNextGenerateRegion(r)) {
    const RegionStatus status = dc.GetRegionStatus(r);
    if (status != RegionStatus::Nothing) _She->CreateRegion(r, status);
  }
}

void MainSceneCR::EyeFlash() {
  if (!_She) return;
  _She->EyeFlash();
  if (_SC) _SC->EyeFlash();
}

// --- her talk and the next region ---------------------------------------------------------------

void MainSceneCR::GenerateRegionAnimatoion_Finshed() {
  Monitor_Appear();
  DataController& dc = DataController::instance();
  // The current region is still the one just completed; it moves on only in
  // GenerateRegion_Animation_Finished(), after the talk. Moving it earlier would pick the talk for
  // the wrong region.
  const RegionType R = dc.NowGenerationgRegion();
  const RegionStatus S = dc.GetRegionStatus(R);
  const int F = dc.GetFleshCount();
  // Its end (directly, or through the answers of its questions) is GenerateRegion_Animation_Finished.
  Talk(TalkDataList::Get_GenerateRegion_Talk(R, S, F, dc.IsFlagIsOn(GameFlag::ConfessSin)));
}

void MainSceneCR::GenerateRegion_Animation_Finished() {
  DataController& dc = DataController::instance();
  const RegionType next = Constants::GetNextGenerateRegion(dc.NowGenerationgRegion());
  // Count is stored too, and marks the body as having no next region.
  dc.SetNowGenerationgRegion(next);
  if (next != RegionType::Count) {
    _DisableForwardAnimation = false;
    // Both amounts are emptied before the save, so the saved game holds the new region with
    // nothing injected. An overshoot is not carried over: 61 of 60 still starts the next region at
    // 0.
    dc.SetInjectedParts(0);
    dc.SetInjectedMeat(0);
    dc.SaveGameInfo(true);
    SetState(AnimatorIntKey::Regenerate);
    return;
  }
  StartEnding();
}
