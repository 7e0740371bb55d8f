/*
 * Turns haptic requests into vibrations on one open device and logs them with their game time.
 * Play, PlayPattern and Vibrate write a record first and then hand length and strength to the
 * device, so the log fills even with no hardware. The state is one static object reached through
 * Buzz() without arguments, while Buzz with two arguments plays. Initialize has to run before
 * anything can be felt; Release undoes it but keeps the records and the active switch.
 */
#include "platform/input/Haptics.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

#ifdef __ANDROID__
#include <jni.h>
#endif

namespace {
constexpr size_t kRecordLimit = 4096;
// Length of the plain vibration, used both by Vibrate and by Play's fallback.
constexpr int kPlainVibrationMs = 400;

// What one pulse of a kind feels like: its length and strength.
struct Pulse {
    int durationMs;
    float strength;
};
Pulse PulseOf(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return {10, 0.3f};
        case HapticType::Success:
            return {60, 0.6f};
        case HapticType::Warning:
            return {80, 0.7f};
        case HapticType::Failure:
            return {120, 0.9f};
        case HapticType::LightImpact:
            return {15, 0.35f};
        case HapticType::MediumImpact:
            return {25, 0.6f};
        case HapticType::HeavyImpact:
            return {40, 1.0f};
        case HapticType::RigidImpact:
            return {12, 0.85f};
        case HapticType::SoftImpact:
            return {30, 0.25f};
        case HapticType::None:
            break;
    }
    // None, or a value outside the enum, gives a zero length, which Buzz ignores.
    return {0, 0};
}

#ifdef __ANDROID__
// The system vibrator through JNI: VibrationEffect where the system has it (API 26), the plain
// vibrate(long) otherwise.
class AndroidVibrator {
public:
    // Gets the vibrator service from the activity and looks up the method ids. Returns true once
    // the vibrator itself is held, even if VibrationEffect is absent; HasAmplitude tells the two
    // cases apart. A second call while open returns at once, so no second global reference is
    // made.
    bool Open() {
        JNIEnv* env = Env();
        if (!env) return false;
        if (vibrator_) return true;
        jobject activity = static_cast<jobject>(SDL_AndroidGetActivity());
        if (!activity) return false;
        jclass context = env->FindClass("android/content/Context");
        jfieldID field = context ? env->GetStaticFieldID(context, "VIBRATOR_SERVICE", "Ljava/lang/String;") : nullptr;
        if (!field) {
            // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed
            // until it is cleared.
            Failed(env);
            env->DeleteLocalRef(activity);
            return false;
        }
        jobject name = env->GetStaticObjectField(context, field);
        jmethodID getService = env->GetMethodID(context, "getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;");
        jobject service = env->CallObjectMethod(activity, getService, name);
        env->DeleteLocalRef(name);
        env->DeleteLocalRef(context);
        env->DeleteLocalRef(activity);
        // Failed comes first so that a pending exception is cleared even when service is null.
        if (Failed(env) || !service) return false;
        // Local references end with the native call or thread, so what is kept between calls needs
        // a global one. Close deletes it.
        vibrator_ = env->NewGlobalRef(service);
        jclass vibratorClass = env->GetObjectClass(service);
        vibrateMs_ = env->GetMethodID(vibratorClass, "vibrate", "(J)V");
        jclass effect = env->FindClass("android/os/VibrationEffect");
        // Below API 26 FindClass throws. The exception is cleared here, effectClass_ stays null,
        // and OneShot falls back to vibrate(long).
        if (!Failed(env) && effect) {
            effectClass_ = static_cast<jclass>(env->NewGlobalRef(effect));
            oneShot_ = env->GetStaticMethodID(effect, "createOneShot", "(JI)Landroid/os/VibrationEffect;");
            waveform_ = env->GetStaticMethodID(effect, "createWaveform", "([J[II)Landroid/os/VibrationEffect;");
            vibrateEffect_ = env->GetMethodID(vibratorClass, "vibrate", "(Landroid/os/VibrationEffect;)V");
            // A method that was not found has a null id and a pending exception. The ids of the
            // effect path are tested before use, in HasAmplitude and Waveform.
            Failed(env);
            env->DeleteLocalRef(effect);
        }
        env->DeleteLocalRef(vibratorClass);
        env->DeleteLocalRef(service);
        return true;
    }
    // The method ids keep their values, but the null references make OneShot, Waveform and
    // HasAmplitude refuse to use them.
    void Close() {
        if (JNIEnv* env = Env()) {
            if (vibrator_) env->DeleteGlobalRef(vibrator_);
            if (effectClass_) env->DeleteGlobalRef(effectClass_);
        }
        vibrator_ = nullptr;
        effectClass_ = nullptr;
    }
    // Covers single pulses only; Waveform also checks waveform_.
    bool HasAmplitude() const { return effectClass_ && oneShot_ && vibrateEffect_; }
    void OneShot(int ms, float strength) {
        JNIEnv* env = Env();
        if (!env || !vibrator_) return;
        if (HasAmplitude()) {
            // createOneShot rejects an amplitude of 0, hence the lower bound of 1. A strength of
            // 0.3 gives 76.5, cut to 76.
            int amplitude = std::clamp(static_cast<int>(strength * 255.0f), 1, 255);
            jobject e = env->CallStaticObjectMethod(effectClass_, oneShot_, static_cast<jlong>(ms), amplitude);
            if (!Failed(env) && e) {
                env->CallVoidMethod(vibrator_, vibrateEffect_, e);
                env->DeleteLocalRef(e);
            }
        } else {
            env->CallVoidMethod(vibrator_, vibrateMs_, static_cast<jlong>(ms));
        }
        Failed(env);
    }
    // Does nothing without VibrationEffect, since vibrate(long) cannot grade a pattern.
    void Waveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes, bool repeat) {
        JNIEnv* env = Env();
        if (!env || !vibrator_ || !HasAmplitude() || !waveform_ || timings.empty()) return;
        jsize n = static_cast<jsize>(timings.size());
        jlongArray t = env->NewLongArray(n);
        jintArray a = env->NewIntArray(n);
        std::vector<jlong> tv(timings.begin(), timings.end());
        // createWaveform needs two arrays of equal length. Segments without an amplitude keep 0, a
        // pause, and surplus amplitudes are dropped.
        std::vector<jint> av(timings.size(), 0);
        for (size_t i = 0; i < av.size() && i < amplitudes.size(); ++i) av[i] = std::clamp(amplitudes[i], 0, 255);
        env->SetLongArrayRegion(t, 0, n, tv.data());
        env->SetIntArrayRegion(a, 0, n, av.data());
        // The last argument is the index to repeat from: 0 loops the whole pattern, -1 plays it
        // once.
        jobject e = env->CallStaticObjectMethod(effectClass_, waveform_, t, a, repeat ? 0 : -1);
        if (!Failed(env) && e) {
            env->CallVoidMethod(vibrator_, vibrateEffect_, e);
            env->DeleteLocalRef(e);
        }
        Failed(env);
        env->DeleteLocalRef(t);
        env->DeleteLocalRef(a);
    }

private:
    static JNIEnv* Env() { return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv()); }
    // Reports whether the last JNI call threw and clears the exception, so that the next call is
    // allowed.
    static bool Failed(JNIEnv* env) {
        if (!env->ExceptionCheck()) return false;
        env->ExceptionClear();
        return true;
    }
    jobject vibrator_ = nullptr;
    jclass effectClass_ = nullptr;
    jmethodID vibrateMs_ = nullptr, vibrateEffect_ = nullptr, oneShot_ = nullptr, waveform_ = nullptr;
};
#endif

struct HapticsState {
    bool active = true;
    bool initialized = false;
    SDL_Haptic* rumble = nullptr;
    std::string rumbleName;
#ifdef __ANDROID__
    AndroidVibrator vibrator;
    bool vibratorOpen = false;
#endif
    std::vector<HapticRecord> records;
};
HapticsState& Buzz() {
    static HapticsState s;
    return s;
}

void Record(HapticType type, int durationMs, float strength, bool played, bool fallback) {
    auto& r = Buzz().records;
    // At 4096 records the oldest 1024 go in one step, leaving 3072. Erasing from the front moves
    // the rest, so this is done once per 1024 requests and not on every one.
    if (r.size() >= kRecordLimit) r.erase(r.begin(), r.begin() + static_cast<long>(kRecordLimit / 4));
    r.push_back({type, Time::time(), durationMs, strength, played, fallback});
}

// Plays one vibration on whatever device is open.
void Buzz(int durationMs, float strength) {
    HapticsState& s = Buzz();
    if (durationMs <= 0) return;
#ifdef __ANDROID__
    if (s.vibratorOpen) s.vibrator.OneShot(durationMs, strength);
#endif
    // SDL takes a strength of 0 to 1. On Android rumble stays null, because Initialize opens only
    // the vibrator there.
    if (s.rumble) SDL_HapticRumblePlay(s.rumble, std::clamp(strength, 0.0f, 1.0f), static_cast<Uint32>(durationMs));
}
}  // namespace

namespace Haptics {
const char* Name(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return "Selection";
        case HapticType::Success:
            return "Success";
        case HapticType::Warning:
            return "Warning";
        case HapticType::Failure:
            return "Failure";
        case HapticType::LightImpact:
            return "LightImpact";
        case HapticType::MediumImpact:
            return "MediumImpact";
        case HapticType::HeavyImpact:
            return "HeavyImpact";
        case HapticType::RigidImpact:
            return "RigidImpact";
        case HapticType::SoftImpact:
            return "SoftImpact";
        case HapticType::None:
            break;
    }
    return "None";
}

void Initialize() {
    HapticsState& s = Buzz();
    if (s.initialized) return;
    // Set before the device is tried, so a failed start is not repeated on every call; only
    // Release allows another attempt.
    s.initialized = true;
#ifdef __ANDROID__
    s.vibratorOpen = s.vibrator.Open();
#else
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    // Stops at the first device that can rumble. One that opens but cannot is closed again before
    // the next is tried.
    for (int i = 0; i < SDL_NumHaptics() && !s.rumble; ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
            s.rumble = h;
            const char* name = SDL_HapticName(i);
            s.rumbleName = name ? name : "device " + std::to_string(i);
        } else if (h) {
            SDL_HapticClose(h);
        }
    }
    // Static, so the note appears once per process even when Release and Initialize run again.
    static bool told = false;
    if (!s.rumble && !told) {
        told = true;
        Debug::Note("Haptics: no rumble device; pulses are recorded, not felt");
    }
#endif
}

void Release() {
    HapticsState& s = Buzz();
    if (!s.initialized) return;
    s.initialized = false;
#ifdef __ANDROID__
    s.vibrator.Close();
    s.vibratorOpen = false;
#else
    if (s.rumble) SDL_HapticClose(s.rumble);
    s.rumble = nullptr;
    s.rumbleName.clear();
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
#endif
}

bool IsSupported() {
#ifdef __ANDROID__
    // A vibrator without amplitude control counts as unsupported. Play then uses the long fallback
    // if the caller allows it, and otherwise still sends the short length through vibrate(long).
    return Buzz().vibratorOpen && Buzz().vibrator.HasAmplitude();
#else
    return Buzz().rumble != nullptr;
#endif
}

std::string DeviceName() {
#ifdef __ANDROID__
    if (Buzz().vibratorOpen) return "android-vibrator";
#endif
    if (Buzz().rumble) return "rumble: " + Buzz().rumbleName;
    return "record only";
}

void SetActive(bool active) {
    Buzz().active = active;
}
bool IsActive() {
    return Buzz().active;
}

void Play(HapticType type, bool fallbackToVibrate) {
    Pulse p = PulseOf(type);
    // None leaves no record and no vibration.
    if (type == HapticType::None) return;
    if (!Buzz().active) {
        // Recorded with the length and strength it would have had.
        Record(type, p.durationMs, p.strength, false, false);
        return;
    }
    if (!IsSupported() && fallbackToVibrate) {
        // For Success this stores 400 ms at strength 1 instead of 60 ms at 0.6. Played means that
        // haptics were active, not that a device was there to be felt.
        Record(type, kPlainVibrationMs, 1.0f, true, true);
        Buzz(kPlainVibrationMs, 1.0f);
        return;
    }
    Record(type, p.durationMs, p.strength, true, false);
    Buzz(p.durationMs, p.strength);
}

// Timings 0, 50, 100, 50 with amplitudes 0, 128, 0, 255 are recorded as 200 ms, pauses included,
// at strength 1. Negative timings count as 0 in that sum. The record carries type None, as a
// pattern has no kind of its own.
void PlayPattern(const std::vector<int64_t>& timingsMs, const std::vector<int>& amplitudes, bool repeat) {
    int total = 0, peak = 0;
    for (size_t i = 0; i < timingsMs.size(); ++i) {
        total += static_cast<int>(std::max<int64_t>(0, timingsMs[i]));
        if (i < amplitudes.size()) peak = std::max(peak, amplitudes[i]);
    }
    float strength = std::clamp(static_cast<float>(peak) / 255.0f, 0.0f, 1.0f);
    bool active = Buzz().active;
    Record(HapticType::None, total, strength, active, false);
    if (!active) return;
#ifdef __ANDROID__
    if (Buzz().vibratorOpen) Buzz().vibrator.Waveform(timingsMs, amplitudes, repeat);
#else
    (void)repeat;
    // Rumble has no pattern here: the whole length, pauses too, becomes one buzz at the peak
    // strength.
    Buzz(total, strength);
#endif
}

void Vibrate() {
    // Does not look at the active switch, so the record says played even while haptics are off.
    Record(HapticType::None, kPlainVibrationMs, 1.0f, true, true);
    Buzz(kPlainVibrationMs, 1.0f);
}

// Refers to the live list: a later request can drop or move its entries, so copy what must outlast
// it.
const std::vector<HapticRecord>& Recorded() {
    return Buzz().records;
}
void ClearRecorded() {
    Buzz().records.clear();
}
}  // namespace Haptics
