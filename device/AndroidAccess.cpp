/*
 * Reads an integer setting through JNI and opens pages through SDL, reporting failure in the
 * return value.
 */
#include "device/AndroidAccess.h"

#include <SDL.h>

#ifdef __ANDROID__
#include <SDL_system.h>
#include <jni.h>
#endif

std::optional<int> AndroidAccess::GetSecureInt(const std::string& name) {
#ifdef __ANDROID__
    JNIEnv* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    // SDL hands back a new local reference here, which is why it is deleted at the end.
    jobject activity = static_cast<jobject>(SDL_AndroidGetActivity());
    if (!env || !activity) return std::nullopt;
    std::optional<int> value;
    jclass activityClass = env->GetObjectClass(activity);
    jmethodID getResolver = env->GetMethodID(activityClass, "getContentResolver", "()Landroid/content/ContentResolver;");
    jobject resolver = getResolver ? env->CallObjectMethod(activity, getResolver) : nullptr;
    jclass secure = env->FindClass("android/provider/Settings$Secure");
    jmethodID getInt = secure ? env->GetStaticMethodID(secure, "getInt", "(Landroid/content/ContentResolver;Ljava/lang/String;)I")
                              : nullptr;
    if (resolver && getInt) {
        jstring key = env->NewStringUTF(name.c_str());
        // The two-argument getInt throws when the setting is absent or not an integer, so the
        // result counts only if no exception is pending.
        const jint v = env->CallStaticIntMethod(secure, getInt, resolver, key);
        if (!env->ExceptionCheck()) value = static_cast<int>(v);  // SettingNotFoundException: absent
        env->DeleteLocalRef(key);
    }
    // A Java exception left pending would upset the next JNI call; clearing when there is none
    // does no harm.
    env->ExceptionClear();
    if (secure) env->DeleteLocalRef(secure);
    if (resolver) env->DeleteLocalRef(resolver);
    env->DeleteLocalRef(activityClass);
    env->DeleteLocalRef(activity);
    return value;
#else
    (void)name;
    return std::nullopt;
#endif
}

bool AndroidAccess::OpenURL(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}
