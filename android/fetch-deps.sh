#!/usr/bin/env bash
# Fetches the sources of the libraries the Android build compiles (once; delete android/deps to fetch
# again). Pinned releases, checked against the SHA-256 sums in deps.sha256 when that file lists them.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
deps="$here/deps"
mkdir -p "$deps/.downloads"
fetch() {  # fetch NAME URL [STRIP]: unpacks the archive at URL into deps/NAME
    local name="$1" url="$2" strip="${3:-1}" file
    [ -e "$deps/$name/.fetched" ] && return
    file="$deps/.downloads/$(basename "$url")"
    [ -s "$file" ] || curl -fL --retry 3 -o "$file" "$url"
    if [ -f "$here/deps.sha256" ] && grep -q " $(basename "$url")\$" "$here/deps.sha256"; then
        (cd "$deps/.downloads" && grep " $(basename "$url")\$" "$here/deps.sha256" | sha256sum -c --quiet -)
    fi
    rm -rf "$deps/$name" && mkdir -p "$deps/$name"
    case "$file" in
        *.zip) local tmp; tmp="$(mktemp -d)"; unzip -q "$file" -d "$tmp"
               if [ "$strip" = 1 ]; then mv "$tmp"/*/* "$deps/$name/"; else mv "$tmp"/* "$deps/$name/"; fi
               rm -rf "$tmp" ;;
        *) tar -xf "$file" -C "$deps/$name" --strip-components="$strip" ;;
    esac
    touch "$deps/$name/.fetched"
}
fetch SDL2 https://github.com/libsdl-org/SDL/releases/download/release-2.28.5/SDL2-2.28.5.tar.gz
fetch SDL2_mixer https://github.com/libsdl-org/SDL_mixer/releases/download/release-2.6.3/SDL2_mixer-2.6.3.tar.gz
fetch SDL2_ttf https://github.com/libsdl-org/SDL_ttf/releases/download/release-2.20.2/SDL2_ttf-2.20.2.tar.gz
fetch SDL2_ttf/external/freetype https://download.savannah.gnu.org/releases/freetype/freetype-2.13.2.tar.xz
fetch SDL2_ttf/external/harfbuzz https://github.com/harfbuzz/harfbuzz/releases/download/8.3.0/harfbuzz-8.3.0.tar.xz
fetch icu https://github.com/unicode-org/icu/releases/download/release-74-2/icu4c-74_2-src.tgz
# ICU trims its data only when it builds the data from its sources, which come apart from the code.
fetch icu-data https://github.com/unicode-org/icu/releases/download/release-74-2/icu4c-74_2-data.zip 0
if [ ! -e "$deps/icu/.data-replaced" ]; then
    rm -rf "$deps/icu/source/data" && cp -r "$deps/icu-data/data" "$deps/icu/source/data"
    touch "$deps/icu/.data-replaced"
fi
fetch sqlite https://www.sqlite.org/2024/sqlite-amalgamation-3450100.zip
fetch json https://github.com/nlohmann/json/releases/download/v3.11.3/include.zip 0
fetch glm https://github.com/g-truc/glm/releases/download/0.9.9.8/glm-0.9.9.8.zip
fetch stb https://github.com/nothings/stb/archive/refs/heads/master.tar.gz
echo "android/deps: every source is in place"
