/*
 * Writes the constant title of an ending into its text element, if one is set.
 */
#include "services/EndingTitleCR.h"

#include "data/Constants.h"
#include "engine/ui/Text.h"

void EndingTitleCR::SetTitle(EndingType EType) {
  if (_TextTitle) _TextTitle->SetText(Constants::GetEndingTitle(EType));
}
