#pragma once
// Makes the shared game components (show/hide, self-removal, gauges, floating
// numbers, flashes, the contact panel) creatable from template data.
namespace eng {
class ComponentTypes;
}

/// Registers them on `types` (the engine's, at start-up).
void RegisterServiceComponents(eng::ComponentTypes& types);
