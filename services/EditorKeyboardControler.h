#pragma once
// EditorKeyboardControler: a component some scene objects carry that does
// nothing (it stands in for an editor-only helper).
#include "engine/Component.h"

class EditorKeyboardControler : public eng::Component {};
