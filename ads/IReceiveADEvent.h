#pragma once
// Results of the rewarded ads, sent to the main scene by the ad controller.
#include <cstdint>
#include <string_view>

/// The kinds of ad; the values are fixed. The game shows only the two rewarded ones.
enum class ADType : int32_t { Intersatial = 0, Reward_Love = 1, Reward_Parts = 2 };

inline std::string_view ToString(ADType t) {
  switch (t) {
    case ADType::Intersatial: return "Intersatial";
    case ADType::Reward_Love: return "Reward_Love";
    case ADType::Reward_Parts: return "Reward_Parts";
  }
  return "Unknown";
}

class IReceiveADEvent {
 public:
  virtual ~IReceiveADEvent() = default;
  virtual void StartADVideo(ADType adType) = 0;
  virtual void ShowADCompleted(ADType adType) = 0;
  virtual void ShowADSkipped(ADType adType) = 0;
  virtual void ShowADFailed(ADType adType) = 0;
};
