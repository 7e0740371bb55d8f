#pragma once
// Frame time of the current World: scaled and real time, time scale, frame count.
#include "platform/core/Scene.h"

namespace Time {
inline float deltaTime() { return World::Current() ? World::Current()->deltaTime : 0.0f; }
inline float unscaledDeltaTime() { return World::Current() ? World::Current()->unscaledDeltaTime : 0.0f; }
// Game time in seconds since start (scaled).
inline float time() { return World::Current() ? World::Current()->time : 0.0f; }
// Real time in seconds since start.
inline float unscaledTime() { return World::Current() ? World::Current()->unscaledTime : 0.0f; }
inline float realtimeSinceStartup() { return unscaledTime(); }
inline float timeScale() { return World::Current() ? World::Current()->timeScale : 1.0f; }
inline void SetTimeScale(float s) {
    if (World::Current()) World::Current()->timeScale = s < 0 ? 0 : s;
}
inline unsigned long long frameCount() { return World::Current() ? World::Current()->frameCount : 0; }
}  // namespace Time
