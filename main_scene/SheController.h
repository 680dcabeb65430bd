#pragma once
// SheController: her body on display, one sprite per rebuilt region.
//
// The main scene makes the body object from its template the first time a
// region is completed in a visit and keeps it until the scene is left. A
// region is put either in its place on the assembled body (CreateRegion) or
// alone in the middle of the body object (CreateRegion_Center), which is how
// a newly rebuilt region is first presented. A region is created transparent
// and hidden; its show animation (a HiddenController on the region template)
// brings it into view, all at once (Show) or one after another (Show_TimeLag).
#include <map>
#include <string>

#include "data/Enums.h"
#include "data/OrderedMap.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"

namespace eng {
class GameObject;
class SpriteAtlas;
}  // namespace eng
class SoundCR;

class SheController : public eng::Component {
 public:
  SheController();

  /// Sound component, set by the main scene when it creates the body; may be absent.
  eng::Ref<SoundCR> _SC;
  /// One region: a sprite renderer with a HiddenController whose show animation brings it into view.
  eng::Template _PrefabRegion;
  /// A flash of the eyes, made a child of the head.
  eng::Template _PrefabEyeFlash;
  /// The region sprites (null: sprites are looked up by name in every atlas).
  eng::SpriteAtlas* _SpriteAtras = nullptr;

  /// The regions on display, in the order they were added.
  const OrderedMap<RegionType, eng::Ref<eng::GameObject>>& DicRegions() const { return _DicRegions; }
  /// Drawing order of each region: the head over the arms and legs over the body over the hair.
  const std::map<RegionType, int>& DicSortingLayer() const { return _DicSortingLayer; }
  /// Local position of each region on the assembled body (world units).
  const std::map<RegionType, eng::Vec3>& DicPoisitions() const { return _DicPoisitions; }
  /// The sprite of a region in flesh or in machine.
  const std::string& FileName(RegionType RType, RegionStatus RStatus) const;

  /// Puts region RType in its place on the assembled body, replacing one on
  /// display; a head brings flesh hair with it, whatever its own status.
  void CreateRegion(RegionType RType, RegionStatus RStatus);
  /// Puts region RType alone in the middle of the body object; a head brings
  /// hair of the head's own status.
  void CreateRegion_Center(RegionType RType, RegionStatus RStatus);
  /// Shows every region at once.
  void Show();
  /// Hides every region.
  void Hide();
  /// Shows the regions one after another, 0.5 s apart, in the order they were
  /// added; the head and its hair come together.
  void Show_TimeLag();
  /// If the head is on display, flashes its eyes.
  void EyeFlash();

  /// Developer operations: the whole body (hair with the head) in flesh, in
  /// machine, or each region drawn at random from the two.
  void Test_GenerateFlesh();
  void Test_GenerateMachine();
  void Test_GenerateFleshOrMachine();

  /// Seconds between two regions of Show_TimeLag.
  static constexpr float kTimeLag = 0.5f;
  /// Where the hair sits under a head shown alone in the middle.
  static constexpr eng::Vec3 kCenterHairPosition{0.078f, -0.064f, 0};

 private:
  void PutRegion(RegionType RType, RegionStatus RStatus, eng::Vec3 localPosition, bool transparent);
  void RemoveRegion(RegionType RType);
  void ShowRegion(RegionType RType);

  OrderedMap<RegionType, eng::Ref<eng::GameObject>> _DicRegions;
  std::map<RegionType, int> _DicSortingLayer;
  std::map<RegionType, eng::Vec3> _DicPoisitions;
  std::map<RegionType, std::string> _DicFileName_Flesh, _DicFileName_Machine;
};
