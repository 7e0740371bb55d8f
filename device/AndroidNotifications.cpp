// Notifications on Android: the game's activity carries a small Java helper,
// com.dyehouse.game.Notifications, with static methods over NotificationManager and AlarmManager
// (createChannel, schedule, setReschedule, cancelAll). This file only forwards to it through JNI.
#ifdef __ANDROID__
#include "device/NotificationsManager.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_system.h>
#include <jni.h>

namespace {
// Each operation fetches the JNI environment and the cached helper class anew and gives up quietly
// when either is absent, so the game runs on without reminders.
class AndroidNotifications : public INotificationsPackage {
public:
    void Initialize(const std::vector<NotificationChannel>& channels) override {
        for (const auto& c : channels)
            Call("createChannel", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", {c.Id, c.Name, c.Description});
    }
    // Answers none when the helper is absent, so the caller finds out before filling anything in.
    std::optional<GameNotification> CreateNotification() override {
        return Helper() ? std::optional<GameNotification>(GameNotification{}) : std::nullopt;
    }
    // Answers the id the helper gives, or 0 when the request could not be handed over.
    int ScheduleNotification(const GameNotification& n) override {
        JNIEnv* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
        jclass helper = Helper();
        if (!env || !helper) return 0;
        // The signature must match the Java method exactly: five strings, a long and an int,
        // returning an int. The strings go in the order title, body, group, small icon, large
        // icon.
        jmethodID m = env->GetStaticMethodID(helper, "schedule",
                                             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
                                             "String;Ljava/lang/String;JI)I");
        if (!m) return 0;
        jstring s[] = {env->NewStringUTF(n.Title.c_str()), env->NewStringUTF(n.Body.c_str()),
                       env->NewStringUTF(n.Group.c_str()), env->NewStringUTF(n.SmallIcon.c_str()),
                       env->NewStringUTF(n.LargeIcon.c_str())};
        // A Java int cannot be empty, so an unset badge travels as -1 while a badge of 3 travels
        // as 3.
        const jint id = env->CallStaticIntMethod(helper, m, s[0], s[1], s[2], s[3], s[4],
                                                 static_cast<jlong>(n.DeliveryTime), n.BadgeNumber.value_or(-1));
        // Local references otherwise last until control returns to Java, which a long-running
        // native loop may not do for a long time.
        for (jstring x : s) env->DeleteLocalRef(x);
        return id;
    }
    void SetReschedule(int id, bool reschedule) override {
        JNIEnv* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
        jclass helper = Helper();
        if (!env || !helper) return;
        if (jmethodID m = env->GetStaticMethodID(helper, "setReschedule", "(IZ)V"))
            env->CallStaticVoidMethod(helper, m, static_cast<jint>(id), static_cast<jboolean>(reschedule));
    }
    void CancelAllNotifications() override { Call("cancelAll", "()V", {}); }

private:
    // The lookup runs once and its outcome is kept, even a failure, so the warning is logged a
    // single time and a missing class is not searched for again.
    static jclass Helper() {
        static jclass helper = [] {
            JNIEnv* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
            jclass local = env ? env->FindClass("com/dyehouse/game/Notifications") : nullptr;
            if (!local) {
                // A failed FindClass leaves a Java exception pending, which must go before further
                // JNI calls.
                if (env) env->ExceptionClear();
                Debug::LogWarning("The notifications helper of the activity is missing; no reminders");
                return jclass(nullptr);
            }
            // A local reference would not stay valid for later calls, so the cached class has to
            // be a global one.
            return static_cast<jclass>(env->NewGlobalRef(local));
        }();
        return helper;
    }
    // Serves static void methods that take either three strings or nothing; a method with another
    // shape needs its own branch below as well as its signature.
    static void Call(const char* name, const char* signature, std::initializer_list<std::string> args) {
        JNIEnv* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
        jclass helper = Helper();
        if (!env || !helper) return;
        jmethodID m = env->GetStaticMethodID(helper, name, signature);
        if (!m) return;
        std::vector<jstring> s;
        for (const auto& a : args) s.push_back(env->NewStringUTF(a.c_str()));
        if (s.size() == 3) env->CallStaticVoidMethod(helper, m, s[0], s[1], s[2]);
        else env->CallStaticVoidMethod(helper, m);
        for (jstring x : s) env->DeleteLocalRef(x);
    }
};
}  // namespace

std::shared_ptr<INotificationsPackage> NotificationsManager::PlatformPackage() {
    return std::make_shared<AndroidNotifications>();
}
#endif
