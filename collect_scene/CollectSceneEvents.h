#pragma once
// The messages of the collect scene. Characters, weapons, pick-ups and the
// speech bubble send them to the scene controller, which implements every
// one of these interfaces. A sender that finds no receiver writes the
// interface's log line and drops the message (CollectSend below).
#include <string_view>

#include "data/Enums.h"
#include "dialogue/Page.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"

/// Physics layers of the collect scene.
namespace LayerName {
inline constexpr int Default = 0;
/// The field's floor.
inline constexpr int UpsideBase = 8;
/// An enemy dropped into the mouth: it falls through the field's floor.
inline constexpr int NoCollisionUpsideBase = 9;
/// A downed enemy: it lies on the floor, living enemies walk over it.
inline constexpr int Charactor_Dead = 10;
/// The stomach's floor and walls.
inline constexpr int StomachBase = 11;
/// Bonus parts and presents waiting to be picked up.
inline constexpr int PickUp = 12;
}  // namespace LayerName

class IRecieveCharactorEvent {
 public:
  virtual ~IRecieveCharactorEvent() = default;
  virtual void FlashWhite() = 0;
  virtual void CharactorGraped(eng::GameObject* Charactor) = 0;
  virtual void CharactorGrapIsEnd(eng::GameObject* Charactor, eng::Vec3 TouchPosition) = 0;
  virtual void DigestionStart(eng::GameObject* Charactor) = 0;
  virtual void DigestionComplete(eng::GameObject* Charactor) = 0;
  virtual void AttackToDoor(eng::GameObject* Charactor) = 0;
  virtual void DestroyedCharactor(eng::GameObject* Charactor) = 0;
  virtual void GearLaunched(eng::GameObject* Gear) = 0;
  virtual void Gone(eng::GameObject* Charactor) = 0;
};

class IRecieverBunusPartsEvent {
 public:
  virtual ~IRecieverBunusPartsEvent() = default;
  virtual void GetBonusParts(BonusPartsType BType, eng::GameObject* Parts) = 0;
};

class IReceivePresentItemEvent {
 public:
  virtual ~IReceivePresentItemEvent() = default;
  virtual void GetSpecialItem(PresentType PType) = 0;
};

class IReceiveCollectSceneEvent {
 public:
  virtual ~IReceiveCollectSceneEvent() = default;
  virtual void Bomb() = 0;
};

class IRecieveFukidashiSubEvent {
 public:
  virtual ~IRecieveFukidashiSubEvent() = default;
  virtual void FukidashiSubDisappeared(eng::GameObject* Fukidashi) = 0;
  virtual void FukidashiPageEnded(const Page& page) = 0;
};

class IRecieveThunderEvent {
 public:
  virtual ~IRecieveThunderEvent() = default;
  virtual void Thunder(eng::Vec3 Position) = 0;
};

/// Delivers one message to the receiver interface I of `target`, or writes
/// `failLine` and drops it when the object lacks the interface.
template <class I, class F>
void CollectSend(eng::GameObject* target, std::string_view failLine, F&& deliver) {
  if (I* r = eng::FindReceiver<I>(target)) {
    deliver(*r);
  } else {
    eng::Log::Info(failLine);
  }
}
