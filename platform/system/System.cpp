/*
 * Answers the game's questions to the operating system: JNI calls on the activity on Android, SDL
 * or a fixed empty answer elsewhere. The functions share no state and can be called in any order.
 * When the system gives no usable answer, the optionals come back empty and the locale list holds
 * whatever was gathered up to then.
 */
#include "platform/system/System.h"

#include <SDL2/SDL_locale.h>
#include <SDL2/SDL_misc.h>
#include <SDL2/SDL_stdinc.h>

#include <algorithm>

#ifdef __ANDROID__
#include "platform/system/Jni.h"

#include <SDL2/SDL_system.h>
#endif

namespace System {

std::optional<int> GetSecureInt(const std::string& name) {
#ifdef __ANDROID__
    JNIEnv* env = Jni::Env();
    jobject activity = static_cast<jobject>(SDL_AndroidGetActivity());
    if (!env || !activity) return std::nullopt;
    std::optional<int> value;
    jclass activityClass = env->GetObjectClass(activity);
    jmethodID getResolver =
        env->GetMethodID(activityClass, "getContentResolver", "()Landroid/content/ContentResolver;");
    jobject resolver = getResolver ? env->CallObjectMethod(activity, getResolver) : nullptr;
    jclass secure = env->FindClass("android/provider/Settings$Secure");
    jmethodID getInt =
        secure ? env->GetStaticMethodID(secure, "getInt", "(Landroid/content/ContentResolver;Ljava/lang/String;)I")
               : nullptr;
    if (resolver && getInt) {
        jstring key = env->NewStringUTF(name.c_str());
        const jint v = env->CallStaticIntMethod(secure, getInt, resolver, key);
        // The returned number means nothing once the call has thrown, so it is kept only when no
        // exception is pending.
        if (!env->ExceptionCheck()) value = static_cast<int>(v);  // SettingNotFoundException: absent
        env->DeleteLocalRef(key);
    }
    // A failed lookup or an absent setting leaves a Java exception pending, and most JNI calls are
    // forbidden in that state, so it is cleared before the caller makes its next one.
    env->ExceptionClear();
    if (secure) env->DeleteLocalRef(secure);
    if (resolver) env->DeleteLocalRef(resolver);
    env->DeleteLocalRef(activityClass);
    // SDL hands out the activity as a local reference that the caller must release.
    env->DeleteLocalRef(activity);
    return value;
#else
    (void)name;
    return std::nullopt;
#endif
}

bool OpenURL(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

std::optional<Insets> WindowInsets() {
#ifdef __ANDROID__
    // The activity answers {left, top, right, bottom} in window pixels, or null before it has a view.
    JNIEnv* env = Jni::Env();
    jclass activity = Jni::FindClass("com/dyehouse/game/DyehouseActivity");
    if (!env || !activity) return std::nullopt;
    jmethodID m = env->GetStaticMethodID(activity, "safeInsets", "()[I");
    if (!m) {
        env->ExceptionClear();
        return std::nullopt;
    }
    auto array = static_cast<jintArray>(env->CallStaticObjectMethod(activity, m));
    // The exception check has to come first, since the array's length may not be asked for while
    // one is pending. The length must be exactly 4 to match v below.
    if (env->ExceptionCheck() || !array || env->GetArrayLength(array) != 4) {
        env->ExceptionClear();
        if (array) env->DeleteLocalRef(array);
        return std::nullopt;
    }
    jint v[4];
    // Copies the elements out, so the array can be released before the values are used.
    env->GetIntArrayRegion(array, 0, 4, v);
    env->DeleteLocalRef(array);
    return Insets{v[0], v[1], v[2], v[3]};
#else
    return std::nullopt;
#endif
}

std::vector<std::string> PreferredLocales() {
    std::vector<std::string> out;
#if !defined(__ANDROID__) && defined(__unix__)
    // SDL reads LANG and LANGUAGE only; LC_ALL and LC_MESSAGES outrank LANG on a POSIX system.
    for (const char* name : {"LC_ALL", "LC_MESSAGES"}) {
        const char* value = SDL_getenv(name);
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (!value || !*value) continue;
        std::string tag(value);
        // Cuts the encoding and the modifier: "pt_BR.UTF-8" becomes "pt_BR", and the next line
        // makes it "pt-BR".
        tag = tag.substr(0, tag.find_first_of(".@"));
        std::replace(tag.begin(), tag.end(), '_', '-');
        if (!tag.empty()) out.push_back(tag);
        // The first variable with a value decides, so LC_MESSAGES is not read when LC_ALL is set.
        // SDL's locales still follow as lower preferences and may repeat this tag.
        break;
    }
#endif
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return out;
    for (const SDL_Locale* l = locales; l->language; ++l) {
        std::string tag = l->language;
        if (l->country && *l->country) tag += std::string("-") + l->country;
        out.push_back(tag);
    }
    SDL_free(locales);
    return out;
}

}  // namespace System
