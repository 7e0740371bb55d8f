#!/usr/bin/env bash
# Installs the Debian packages Dyehouse builds against, when any of them is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libharfbuzz-dev
  libgles-dev libegl-dev libgl1-mesa-dri
  libglm-dev nlohmann-json3-dev libstb-dev libsqlite3-dev sqlite3 libicu-dev
  libgtest-dev libbenchmark-dev
  # The portability check compiles every source with the NDK's compiler and library (clang, libc++),
  # and the JNI files against the standard jni.h.
  clang libc++-dev libc++abi-dev openjdk-17-jdk-headless
  # cpack -G DEB
  dpkg-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
