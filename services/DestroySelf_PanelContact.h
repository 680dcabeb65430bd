#pragma once
// DestroySelf_PanelContact: the contact panel's self-destroyer, called by the
// end of its hide animation (the cue "DestroySelf"). It behaves exactly as
// DestroySelfController, whose cue table it shares.
#include "services/DestroySelfController.h"

class DestroySelf_PanelContact : public DestroySelfController {};
