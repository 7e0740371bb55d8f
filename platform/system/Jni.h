#pragma once
// Android only: the JNI environment of the game's thread and the activity's helper classes, for the
// system facilities' own files.
#ifdef __ANDROID__
#include <jni.h>

namespace Jni {
// The environment SDL attached to this thread; null before SDL's activity started the game.
JNIEnv* Env();
// A global reference to the class (looked up once, kept); null, with the pending exception cleared and
// a warning logged once, when the activity does not carry it.
jclass FindClass(const char* name);
}  // namespace Jni
#endif
