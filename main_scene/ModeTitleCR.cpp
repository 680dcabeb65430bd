/*
 * Writes the mode's title, or does nothing without a text.
 */
#include "main_scene/ModeTitleCR.h"

#include "engine/ui/Text.h"

void ModeTitleCR::SetTitle(std::string_view title) {
  if (_TextTitle) _TextTitle->SetText(title);
}
