#pragma once
// Makes the main scene's components creatable from template data, together
// with the shared ones of services/ and dialogue/ its templates use.
namespace eng {
class ComponentTypes;
}

/// Registers them on `types` (the engine's, at start-up).
void RegisterMainSceneComponents(eng::ComponentTypes& types);
