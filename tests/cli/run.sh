#!/usr/bin/env bash
# The dyehouse command line: exit codes and messages. Usage: run.sh path/to/dyehouse
set -u
bin="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
fail=0
expect() {  # expect CODE PATTERN -- ARGS...
    local want="$1" pattern="$2"
    shift 3
    out="$("$bin" "$@" 2>&1)"
    code=$?
    if [ "$code" -ne "$want" ]; then
        echo "FAIL: dyehouse $* exited $code, want $want"; echo "$out"; fail=1
    elif [ -n "$pattern" ] && ! grep -qE "$pattern" <<<"$out"; then
        echo "FAIL: dyehouse $* printed no line matching '$pattern'"; echo "$out"; fail=1
    else
        echo "ok: dyehouse $*"
    fi
}
expect 0 "Usage: dyehouse" -- --help
expect 0 "^dyehouse [0-9]" -- --version
expect 0 "" -- --frames 5 --data-dir "$data/run"
[ -f "$data/run/settings.db" ] || { echo "FAIL: no settings.db in the data folder"; fail=1; }
expect 2 "unknown option '--no-such-option'" -- --no-such-option
expect 2 "frames" -- --frames many
expect 2 "unknown scene 'nowhere'" -- --scene nowhere --frames 1 --data-dir "$data/run"
# The built-in player plays the first level and quits by itself (a small window keeps it quick).
expect 0 "^autoplay: level 1 \(Level_0\) done" -- --autoplay 1 --fixed-step 0.0166 --window 135x240 --data-dir "$data/autoplay"
exit $fail
