/*
 * Adds component classes to the type table under the names that template data uses, with pointers
 * to the fields that data may fill. The strings are the contract with the data, so renaming a C++
 * member must leave its string alone.
 */
#include "services/ServiceComponents.h"

#include "engine/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/DestroySelfController.h"
#include "services/EndingTitleCR.h"
#include "services/GuageCR.h"
#include "services/HiddenController.h"
#include "services/SoundCR.h"
#include "services/TextValueCR.h"

void RegisterServiceComponents(eng::ComponentTypes& types) {
  types.Add<DestroySelfController>("DestroySelfController");
  // "show": true shows it as soon as it is made (the pop-in of a panel).
  types.Add<HiddenController>("HiddenController").Call("show", &HiddenController::Show);
  types.Add<EndingTitleCR>("EndingTitleCR").Field("_TextTitle", &EndingTitleCR::_TextTitle);
  types.Add<TextValueCR>("TextValueCR").Field("_Text", &TextValueCR::_Text);
  // _SoundTimer is not offered to the data, so it starts from its large default and the first rise
  // sounds at once.
  types.Add<GuageCR>("GuageCR")
      .Field("_SC", &GuageCR::_SC)
      .Field("_EnableSound", &GuageCR::_EnableSound)
      .Field("_SoundInterval", &GuageCR::_SoundInterval)
      .Field("MAX_VALUE", &GuageCR::MAX_VALUE)
      .Field("_ImageGuage", &GuageCR::_ImageGuage)
      .Field("_TextValue", &GuageCR::_TextValue)
      .Field("FILL_SPEED", &GuageCR::FILL_SPEED);
}
