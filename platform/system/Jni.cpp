#ifdef __ANDROID__
#include "platform/system/Jni.h"

#include <SDL2/SDL_system.h>

#include <map>
#include <string>

#include "platform/core/Log.h"

namespace Jni {

JNIEnv* Env() { return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv()); }

jclass FindClass(const char* name) {
    // FindClass from a native thread sees only the system's classes; SDL's thread was attached by the
    // activity's class loader, so the game's classes resolve here, and are kept for later calls.
    static std::map<std::string, jclass> found;
    auto it = found.find(name);
    if (it != found.end()) return it->second;
    JNIEnv* env = Env();
    jclass global = nullptr;
    if (env) {
        if (jclass local = env->FindClass(name)) {
            global = static_cast<jclass>(env->NewGlobalRef(local));
            env->DeleteLocalRef(local);
        } else {
            env->ExceptionClear();
            Debug::LogWarning(std::string("The activity carries no class ") + name);
        }
    }
    found[name] = global;
    return global;
}

}  // namespace Jni
#endif
