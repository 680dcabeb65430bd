/*
 * Makes the title plate and the gauge frame creatable by name, after the shared service
 * components, and ties the field names used in template data to their members.
 */
#include "main_scene/MainSceneComponents.h"

#include "engine/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main_scene/GuageFrameCR.h"
#include "main_scene/ModeTitleCR.h"
#include "services/ServiceComponents.h"

void RegisterMainSceneComponents(eng::ComponentTypes& types) {
  RegisterServiceComponents(types);
  types.Add<ModeTitleCR>("ModeTitleCR").Field("_TextTitle", &ModeTitleCR::_TextTitle);
  types.Add<GuageFrameCR>("GuageFrameCR")
      .Field("_ImageIcon", &GuageFrameCR::_ImageIcon)
      .Field("_ImageGuage", &GuageFrameCR::_ImageGuage);
}
