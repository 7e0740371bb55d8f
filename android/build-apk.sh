#!/usr/bin/env bash
# The one command that makes the APK: bash android/build-apk.sh [debug|release] (debug by default).
# Needs the Android SDK (ANDROID_HOME, with platform 34) and NDK r26 or later (installed through the
# SDK manager as ndk;26.3.11579264, or another r26+ named with -Pdyehouse.ndkVersion=...), JDK 17,
# Gradle 8.2 or later on PATH, and curl, unzip and tar for the sources of the dependencies.
# The APK lands in android/app/build/outputs/apk/<type>/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
type="${1:-debug}"
case "$type" in debug) task=assembleDebug ;; release) task=assembleRelease ;;
    *) echo "build-apk.sh: debug or release, not '$type'" >&2; exit 2 ;; esac
: "${ANDROID_HOME:?set ANDROID_HOME to the Android SDK}"
command -v gradle >/dev/null || { echo "build-apk.sh: Gradle 8.2 or later must be on PATH" >&2; exit 1; }
bash "$here/fetch-deps.sh"
bash "$here/../scripts/make-icons.sh" --check
cd "$here" && gradle --no-daemon "$task"
ls "$here"/app/build/outputs/apk/"$type"/*.apk
