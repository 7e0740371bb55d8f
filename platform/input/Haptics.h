#pragma once
// The device's vibration: short haptic pulses of a few kinds, patterns of pulses and the plain
// vibration. On Android the system vibrator plays them; on the desktop an SDL rumble device does when
// one is connected. Every request is also kept in a short record (kind, game time, length, strength,
// whether it played), which is what a desktop without a rumble device honestly has to show, and what
// tests read.
#include <cstdint>
#include <string>
#include <vector>

enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None
};

struct HapticRecord {
    HapticType type = HapticType::None;
    float time = 0;        // game time of the request, seconds
    int durationMs = 0;    // total length of the vibration
    float strength = 0;    // 0..1 (the strongest segment of a pattern)
    bool played = false;   // false when haptics were switched off
    bool fallback = false; // played as the plain vibration
};

namespace Haptics {
const char* Name(HapticType type);

// Starts the vibration device (a rumble device on the desktop, the vibrator on Android); safe to call
// again. Release closes it; pulses are still recorded without one.
void Initialize();
void Release();
// True when a device that can play short, graded pulses is open.
bool IsSupported();
// Where pulses go: "android-vibrator", "rumble: <device name>" or "record only".
std::string DeviceName();

// While inactive nothing plays (requests are recorded as not played).
void SetActive(bool active);
bool IsActive();

// One pulse of `type`; on a device without graded pulses and with `fallbackToVibrate`, the plain
// vibration instead.
void Play(HapticType type, bool fallbackToVibrate);
// A pattern: alternating pause and vibration lengths in milliseconds (pause first, like the Android
// vibrator's) and a strength 0..255 per segment.
void PlayPattern(const std::vector<int64_t>& timingsMs, const std::vector<int>& amplitudes, bool repeat);
// The plain vibration (about 400 ms), whether or not haptics are active.
void Vibrate();

// The most recent requests (oldest first, at most a few thousand).
const std::vector<HapticRecord>& Recorded();
void ClearRecorded();
}  // namespace Haptics
