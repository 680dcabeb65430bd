#pragma once
// Results of the rewarded ads, sent to the main scene by the ad controller.
#include <string_view>

/// The two rewarded ads.
enum class ADType : int32_t { Reward_Love = 0, Reward_Parts = 1 };
inline std::string_view ToString(ADType t) { return t == ADType::Reward_Love ? "Reward_Love" : "Reward_Parts"; }

class IReceiveADEvent {
 public:
  virtual ~IReceiveADEvent() = default;
  virtual void StartADVideo(ADType adType) = 0;
  virtual void ShowADCompleted(ADType adType) = 0;
  virtual void ShowADSkipped(ADType adType) = 0;
  virtual void ShowADFailed(ADType adType) = 0;
};
