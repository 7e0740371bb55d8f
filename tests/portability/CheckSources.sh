#!/usr/bin/env bash
# Two rules that keep the code portable to the phone, checked over every source outside the tests:
# - packaged assets are read only through the file layer (platform/core/Files.cpp, on SDL_RWops), which
#   reads the APK on Android: no stream or stdio opening of a file anywhere else;
# - only platform/ sees SDL or JNI;
# - only platform/render calls GL.
# Usage: CheckSources.sh SOURCE_ROOT
set -u
root="$1"
cd "$root" || exit 2
fail=0
code_dirs=$(ls -d */ | tr -d / | grep -vxE 'build.*|tests|bench|android|docs|assets|scripts|cmake')

# Opening a file by name: C++ streams, stdio, SDL's file RWops and the loaders that open files themselves.
open_pattern='std::(i|o)?fstream|\bfopen\(|SDL_RWFromFile|TTF_OpenFont(Index)?\(|Mix_LoadWAV\(|Mix_LoadMUS\(|stbi_load\('
hits=$(grep -rnE --include='*.cpp' --include='*.h' "$open_pattern" $code_dirs | grep -v '^platform/core/Files.cpp:')
if [ -n "$hits" ]; then
    echo "FAIL: files opened outside platform/core/Files (read assets with Files::AssetPath and Files::Read*):"
    echo "$hits"
    fail=1
fi

sdl_pattern='#include <SDL|#include <jni\.h>|\bSDL_[A-Za-z_]+\(|\bJNIEnv\b'
hits=$(grep -rnE --include='*.cpp' --include='*.h' "$sdl_pattern" $(tr ' ' '\n' <<<"$code_dirs" | grep -vx platform) |
    grep -vE '^[^:]+:[0-9]+:\s*//')
if [ -n "$hits" ]; then
    echo "FAIL: SDL or JNI outside platform/ (give it an engine interface there):"
    echo "$hits"
    fail=1
fi
gl_pattern='\bgl[A-Z][A-Za-z0-9]*\('
hits=$(grep -rnE --include='*.cpp' --include='*.h' "$gl_pattern" $code_dirs | grep -v '^platform/render/' |
    grep -vE '^[^:]+:[0-9]+:\s*//')
if [ -n "$hits" ]; then
    echo "FAIL: GL called outside platform/render (draw through the render facility):"
    echo "$hits"
    fail=1
fi
[ $fail -eq 0 ] && echo "ok: assets through the file layer; SDL and JNI only in platform/; GL only in platform/render"
exit $fail
