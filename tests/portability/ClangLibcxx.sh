#!/usr/bin/env bash
# Compiles the sources that go into the phone's game (not the desktop's tests, benchmarks and tools) with
# clang and libc++ (the NDK's compiler and library), syntax only, so that nothing GCC-only or glibc-only
# creeps in; a file that holds Android code is compiled a second time
# with __ANDROID__ defined, against the JDK's standard jni.h. The flags are the build's own
# (compile_commands.json: defines, include folders, the language standard), with the compiler swapped.
# One of SHARDS slices of the sources (every SHARDS-th file from SHARD on), so that the suite spreads
# the work over its parallel entries. A file is compiled again only when it, or a header it includes
# (as the build's ninja recorded them), changed since it last passed.
# Usage: ClangLibcxx.sh BUILD_DIR SHARD SHARDS
set -u
build="$1" shard="$2" shards="$3"
clang=$(command -v clang++ clang++-16 clang++-15 clang++-14 | head -n1)
[ -n "$clang" ] || { echo "FAIL: no clang++ (scripts/deps.sh installs clang and libc++-dev)"; exit 1; }
jni=()
for dir in /usr/lib/jvm/default-java /usr/lib/jvm/java-17-openjdk-amd64 /usr/lib/jvm/java-17-openjdk-arm64; do
    if [ -f "$dir/include/jni.h" ]; then jni=(-isystem "$dir/include" -isystem "$dir/include/linux"); break; fi
done
stamps="$build/clang-libcxx-stamps"
mkdir -p "$stamps"
# CMake writes one key per line; the command's quotes and backslashes are JSON-escaped.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# A unity build lists its batches (CMakeFiles/<target>.dir/Unity/unity_N_cxx.cxx, a line
# `#include "/path/File.cpp"` per source): each source of a batch is checked on its own with the batch's
# command, which is the point of the check (a file must not lean on what its batch-mates include).
mapfile -t entries < <(awk -v root="$root" -F'": "' '
    function take(f, c) {
        desktop = index(f, root "/tests/") == 1 || index(f, root "/bench/") == 1 || index(f, root "/tools/") == 1
        if (f ~ /\.cpp$/ && !desktop && !(f in seen)) { seen[f] = 1; print f "\t" c }
    }
    /"command": / { c = $2; sub(/",?$/, "", c); gsub(/\\\\/, "\001", c); gsub(/\\"/, "\"", c); gsub(/\001/, "\\", c) }
    /"file": / { f = $2; sub(/",?$/, "", f)
                 if (f ~ /\/Unity\/unity_[0-9]+_cxx\.cxx$/) {
                     while ((getline line < f) > 0)
                         if (line ~ /^#include "/) { sub(/^#include "/, "", line); sub(/"$/, "", line); take(line, c) }
                     close(f)
                 } else take(f, c) }
' "$build/compile_commands.json")
fail=0 checked=0 skipped=0
for i in "${!entries[@]}"; do
    [ $((i % shards)) -eq "$shard" ] || continue
    file="${entries[$i]%%$'\t'*}"
    command="${entries[$i]#*$'\t'}"
    eval "set -- $command"
    flags=() out=""
    prev=""
    for a in "$@"; do
        case "$a" in -D*|-I*|-std=*) flags+=("$a") ;; esac
        [ "$prev" = "-isystem" ] && flags+=(-isystem "$a")
        [ "$prev" = "-o" ] && out="$a"
        prev="$a"
    done
    stamp="$stamps/$(printf '%s' "$file ${flags[*]}" | md5sum | cut -c1-32)"
    if [ -f "$stamp" ] && [ "$stamp" -nt "$file" ] && [ -n "$out" ]; then
        fresh=1
        deps=$(cd "$build" && ninja -t deps "$out" 2>/dev/null | tail -n +2)
        [ -n "$deps" ] || fresh=0
        while read -r dep; do
            [ -z "$dep" ] && continue
            case "$dep" in /*) ;; *) dep="$build/$dep" ;; esac
            if [ "$dep" -nt "$stamp" ]; then fresh=0; break; fi
        done <<<"$deps"
        if [ $fresh -eq 1 ]; then skipped=$((skipped + 1)); continue; fi
    fi
    checked=$((checked + 1))
    base=("$clang" -stdlib=libc++ -fsyntax-only -Wall -Wextra -Werror -Wno-unknown-warning-option "${flags[@]}")
    if ! "${base[@]}" "$file" 2>&1; then echo "^ clang + libc++ fails on $file"; fail=1; continue; fi
    if grep -q __ANDROID__ "$file" && [ ${#jni[@]} -gt 0 ]; then
        if ! "${base[@]}" -D__ANDROID__ "${jni[@]}" "$file" 2>&1; then
            echo "^ clang + libc++ with __ANDROID__ fails on $file"; fail=1; continue
        fi
    fi
    touch "$stamp"
done
echo "clang + libc++: $checked compiled, $skipped unchanged since they passed (slice $shard of $shards)"
exit $fail
