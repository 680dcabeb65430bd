#pragma once
// A receiver of the ad results that records each message as "Start Reward_Love",
// "Completed Reward_Parts", ... in the order they came.
#include <string>
#include <vector>

#include "ads/IReceiveADEvent.h"
#include "engine/Component.h"

struct AdEventRecorder : eng::Component, IReceiveADEvent {
  std::vector<std::string> calls;
  void StartADVideo(ADType t) override { Record("Start", t); }
  void ShowADCompleted(ADType t) override { Record("Completed", t); }
  void ShowADSkipped(ADType t) override { Record("Skipped", t); }
  void ShowADFailed(ADType t) override { Record("Failed", t); }

 private:
  void Record(const char* what, ADType t) { calls.push_back(std::string(what) + " " + std::string(ToString(t))); }
};
