/*
 * Forwards the static clock calls to Engine::Current(), so no time is stored here and values
 * belong to whichever engine is current at the call.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

namespace eng {

float Time::deltaTime() { return Engine::Current().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::Current().unscaledDeltaTime; }
double Time::time() { return Engine::Current().time; }
double Time::unscaledTime() { return Engine::Current().unscaledTime; }
float Time::fixedDeltaTime() { return Engine::Current().config().fixedDeltaTime; }
float Time::timeScale() { return Engine::Current().timeScale; }
// A negative scale becomes 0, so -2 pauses game time.
void Time::SetTimeScale(float s) { Engine::Current().timeScale = s < 0 ? 0 : s; }
long Time::frameCount() { return Engine::Current().frameCount; }
int Time::targetFrameRate() { return Engine::Current().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { Engine::Current().targetFrameRate = fps; }

}  // namespace eng
