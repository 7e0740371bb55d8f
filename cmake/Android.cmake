# The Android build's dependencies, built from source with the NDK's toolchain, under the same target
# names the desktop build gets from pkg-config and find_package, so that the rest of CMakeLists.txt reads
# the same for both. The sources are fetched into DYEHOUSE_ANDROID_DEPS by android/fetch-deps.sh:
#   SDL2/ SDL2_mixer/ SDL2_ttf/ (with external/freetype and external/harfbuzz) icu/ sqlite/ json/ glm/ stb/
# SDL2 is a shared library (SDL's activity loads libSDL2.so, then the game as libmain.so); everything
# else links into libmain.so.
if(NOT DYEHOUSE_ANDROID_DEPS OR NOT IS_DIRECTORY "${DYEHOUSE_ANDROID_DEPS}/SDL2")
  message(FATAL_ERROR "DYEHOUSE_ANDROID_DEPS must name the folder android/fetch-deps.sh filled "
    "(got '${DYEHOUSE_ANDROID_DEPS}')")
endif()
set(D "${DYEHOUSE_ANDROID_DEPS}")

# SDL2 and its two libraries, from their own CMake builds.
set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
add_subdirectory("${D}/SDL2" sdl2 EXCLUDE_FROM_ALL)
set(SDL2MIXER_VENDORED OFF CACHE BOOL "" FORCE)
# The game's sounds are WAV in memory and synthesised: no decoders for compressed formats.
foreach(codec FLAC MOD MIDI OPUS MP3 WAVPACK OGG)
  set(SDL2MIXER_${codec} OFF CACHE BOOL "" FORCE)
endforeach()
set(SDL2MIXER_SAMPLES OFF CACHE BOOL "" FORCE)
set(BUILD_SHARED_LIBS OFF)
add_subdirectory("${D}/SDL2_mixer" sdl2_mixer EXCLUDE_FROM_ALL)
# SDL_ttf with its own FreeType and HarfBuzz (the shaping the text renderer uses).
set(SDL2TTF_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2TTF_HARFBUZZ ON CACHE BOOL "" FORCE)
set(SDL2TTF_SAMPLES OFF CACHE BOOL "" FORCE)
add_subdirectory("${D}/SDL2_ttf" sdl2_ttf EXCLUDE_FROM_ALL)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2::SDL2)
# The sources include <SDL2/SDL.h>, as on Debian: a folder whose SDL2/ points at SDL's headers.
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/sdl-include")
file(CREATE_LINK "${D}/SDL2/include" "${CMAKE_BINARY_DIR}/sdl-include/SDL2" SYMBOLIC)
target_include_directories(PkgConfig::SDL2 INTERFACE "${CMAKE_BINARY_DIR}/sdl-include")
add_library(PkgConfig::SDL2_MIXER INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2_MIXER INTERFACE SDL2_mixer::SDL2_mixer-static)
add_library(PkgConfig::SDL2_TTF INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2_TTF INTERFACE SDL2_ttf::SDL2_ttf-static)
# HarfBuzz's headers for the text renderer, from the copy SDL_ttf builds.
add_library(PkgConfig::HARFBUZZ INTERFACE IMPORTED)
target_include_directories(PkgConfig::HARFBUZZ INTERFACE "${D}/SDL2_ttf/external/harfbuzz/src")
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/hb-include")
file(CREATE_LINK "${D}/SDL2_ttf/external/harfbuzz/src" "${CMAKE_BINARY_DIR}/hb-include/harfbuzz" SYMBOLIC)
target_include_directories(PkgConfig::HARFBUZZ INTERFACE "${CMAKE_BINARY_DIR}/hb-include")

# OpenGL ES 3.0 and EGL from the NDK; logcat and the native activity's library.
add_library(PkgConfig::GLES INTERFACE IMPORTED)
target_link_libraries(PkgConfig::GLES INTERFACE GLESv3 EGL log android)

# SQLite's amalgamation.
add_library(dh_sqlite STATIC "${D}/sqlite/sqlite3.c")
target_include_directories(dh_sqlite PUBLIC "${D}/sqlite")
target_compile_definitions(dh_sqlite PRIVATE SQLITE_DQS=0 SQLITE_DEFAULT_WAL_SYNCHRONOUS=1
  SQLITE_OMIT_LOAD_EXTENSION SQLITE_THREADSAFE=1)
add_library(PkgConfig::SQLITE INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SQLITE INTERFACE dh_sqlite)

# Header-only libraries.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${D}/json/include")
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm INTERFACE "${D}/glm")
add_library(Threads::Threads INTERFACE IMPORTED)  # part of bionic's libc
# stb: the render library adds /usr/include/stb on Debian; here the fetched copy stands there.
include_directories(SYSTEM "${D}/stb")

# ICU, cross-compiled with trimmed data (android/icu-filter.json): the line breaking, bidi and locale
# names the text and the localization use, without collation, transliteration, time zones or
# converters. ICU cross-builds in two passes: a build for this machine first, whose tools then make the
# data for the phone.
include(ExternalProject)
include(ProcessorCount)
ProcessorCount(dh_jobs)
set(icu_host "${CMAKE_BINARY_DIR}/icu-host")
ExternalProject_Add(icu_host
  SOURCE_DIR "${D}/icu/source"
  BINARY_DIR "${icu_host}"
  CONFIGURE_COMMAND env -u CC -u CXX "${D}/icu/source/configure" --disable-tests --disable-samples
    --disable-extras --disable-icuio --disable-layoutex
  BUILD_COMMAND make -j${dh_jobs}
  INSTALL_COMMAND "")
if(ANDROID_ABI STREQUAL "arm64-v8a")
  set(icu_triple aarch64-linux-android)
elseif(ANDROID_ABI STREQUAL "armeabi-v7a")
  set(icu_triple armv7a-linux-androideabi)
elseif(ANDROID_ABI STREQUAL "x86_64")
  set(icu_triple x86_64-linux-android)
else()
  set(icu_triple i686-linux-android)
endif()
set(icu_prefix "${CMAKE_BINARY_DIR}/icu-android")
set(icu_cc "${ANDROID_TOOLCHAIN_ROOT}/bin/${icu_triple}${ANDROID_PLATFORM_LEVEL}-clang")
ExternalProject_Add(icu_android
  DEPENDS icu_host
  SOURCE_DIR "${D}/icu/source"
  BINARY_DIR "${CMAKE_BINARY_DIR}/icu-android-build"
  CONFIGURE_COMMAND env "ICU_DATA_FILTER_FILE=${CMAKE_SOURCE_DIR}/android/icu-filter.json"
    "CC=${icu_cc}" "CXX=${icu_cc}++" "CFLAGS=-fPIC -Os" "CXXFLAGS=-fPIC -Os"
    "${D}/icu/source/configure" --host=${icu_triple} --with-cross-build=${icu_host} --prefix=${icu_prefix}
    --enable-static --disable-shared --with-data-packaging=static --disable-tests --disable-samples
    --disable-extras --disable-icuio --disable-layoutex --disable-tools
  BUILD_COMMAND make -j${dh_jobs}
  INSTALL_COMMAND make install
  BUILD_BYPRODUCTS "${icu_prefix}/lib/libicui18n.a" "${icu_prefix}/lib/libicuuc.a"
    "${icu_prefix}/lib/libicudata.a")
file(MAKE_DIRECTORY "${icu_prefix}/include")
add_library(PkgConfig::ICU INTERFACE IMPORTED)
target_include_directories(PkgConfig::ICU INTERFACE "${icu_prefix}/include")
target_link_libraries(PkgConfig::ICU INTERFACE "${icu_prefix}/lib/libicui18n.a" "${icu_prefix}/lib/libicuuc.a"
  "${icu_prefix}/lib/libicudata.a")
add_library(dh_icu_built INTERFACE)
add_dependencies(dh_icu_built icu_android)
