#pragma once
// Makes the ad and consent components creatable from template data (the
// stand-ins' views in assets/templates/ads, the consent component of the main scene).
namespace eng {
class ComponentTypes;
}

/// Registers them on `types` (the engine's, at start-up).
void RegisterAdComponents(eng::ComponentTypes& types);
