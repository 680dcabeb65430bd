#pragma once
// A plain start screen, shown only while no game scene is registered.
namespace StartScreen {
void Register();
}
