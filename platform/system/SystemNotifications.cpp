/*
 * Passes notification requests to static methods of a Java helper class on Android, and does
 * nothing elsewhere. Each call looks up its method by name and signature, so both strings must
 * match the Java side exactly. A missing class or method, or an exception thrown in Java, ends as
 * a quiet no-op or an id of 0, with no exception left pending.
 */
#include "platform/system/SystemNotifications.h"

#ifdef __ANDROID__
#include "platform/system/Jni.h"

#include <initializer_list>
#include <vector>
#endif

namespace SystemNotifications {

#ifdef __ANDROID__
namespace {
// The class is a cached global reference, so callers must not delete it. A miss is cached too,
// which means the first lookup settles Available() for the rest of the run.
jclass Helper() { return Jni::FindClass("com/dyehouse/game/Notifications"); }

// Calls a static void method of the helper whose arguments are all strings.
void CallWithStrings(const char* name, const char* signature, std::initializer_list<std::string> args) {
    JNIEnv* env = Jni::Env();
    jclass helper = Helper();
    if (!env || !helper) return;
    jmethodID m = env->GetStaticMethodID(helper, name, signature);
    if (!m) {
        env->ExceptionClear();
        return;
    }
    std::vector<jstring> s;
    for (const auto& a : args) s.push_back(env->NewStringUTF(a.c_str()));
    // The argument list is spelled out by count, so args must hold three strings or none, in
    // agreement with the signature.
    if (s.size() == 3)
        env->CallStaticVoidMethod(helper, m, s[0], s[1], s[2]);
    else
        env->CallStaticVoidMethod(helper, m);
    env->ExceptionClear();
    // These local references would otherwise stay alive until the thread returns to Java.
    for (jstring x : s) env->DeleteLocalRef(x);
}
}  // namespace

bool Available() { return Helper() != nullptr; }

void CreateChannel(const std::string& id, const std::string& name, const std::string& description) {
    CallWithStrings("createChannel", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                    {id, name, description});
}

int Schedule(const Request& r) {
    JNIEnv* env = Jni::Env();
    jclass helper = Helper();
    if (!env || !helper) return 0;
    jmethodID m = env->GetStaticMethodID(
        helper, "schedule",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;JI)I");
    if (!m) {
        env->ExceptionClear();
        return 0;
    }
    jstring s[] = {env->NewStringUTF(r.title.c_str()), env->NewStringUTF(r.body.c_str()),
                   env->NewStringUTF(r.channel.c_str()), env->NewStringUTF(r.smallIcon.c_str()),
                   env->NewStringUTF(r.largeIcon.c_str())};
    // The arguments are variadic and unchecked: the cast gives the 64 bits that J in the signature
    // expects. A badge number of -1 tells the helper that none was set.
    jint id = env->CallStaticIntMethod(helper, m, s[0], s[1], s[2], s[3], s[4],
                                       static_cast<jlong>(r.deliveryTime), r.badgeNumber.value_or(-1));
    // After an exception the returned id is meaningless, so it becomes 0, the value for a request
    // that was not scheduled.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        id = 0;
    }
    for (jstring x : s) env->DeleteLocalRef(x);
    return id;
}

void SetReschedule(int id, bool reschedule) {
    JNIEnv* env = Jni::Env();
    jclass helper = Helper();
    if (!env || !helper) return;
    if (jmethodID m = env->GetStaticMethodID(helper, "setReschedule", "(IZ)V"))
        env->CallStaticVoidMethod(helper, m, static_cast<jint>(id), static_cast<jboolean>(reschedule));
    // Clears both possible failures: the lookup's error when the method is missing, and anything
    // the call itself threw.
    env->ExceptionClear();
}

void CancelAll() { CallWithStrings("cancelAll", "()V", {}); }
#else
bool Available() { return false; }
void CreateChannel(const std::string&, const std::string&, const std::string&) {}
int Schedule(const Request&) { return 0; }
void SetReschedule(int, bool) {}
void CancelAll() {}
#endif

}  // namespace SystemNotifications
