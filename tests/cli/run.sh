#!/usr/bin/env bash
# The dyehouse command line: exit codes and messages. Usage: run.sh path/to/dyehouse [STEP]
# Each step is a ctest entry of its own (cli.STEP); without STEP every step runs in turn.
set -u
bin="$1"
only="${2:-}"
steps="options screenshot msaa lock sigterm autoplay shots content held datadir"
if [ -n "$only" ] && ! grep -qw -- "$only" <<<"$steps"; then
    echo "run.sh: unknown step '$only' (steps: $steps)"; exit 2
fi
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
    elif [ -n "$pattern" ] && ! grep -qE -- "$pattern" <<<"$out"; then
        echo "FAIL: dyehouse $* printed no line matching '$pattern'"; echo "$out"; fail=1
    else
        echo "ok: dyehouse $*"
    fi
}
is_png() {  # is_png FILE: the file starts with PNG's signature
    [ "$(head -c 8 "$1" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ]
}
wait_for_file() {  # wait_for_file PATH: until the game has made it (a minute at most, for a loaded machine)
    for _ in $(seq 1200); do [ -f "$1" ] && return; sleep 0.05; done
}
step_options() {
    expect 0 "Usage: dyehouse" -- --help
    expect 0 "^dyehouse [0-9]" -- --version
    expect 0 "" -- --frames 5 --data-dir "$data/run"
    [ -f "$data/run/settings.db" ] || { echo "FAIL: no settings.db in the data folder"; fail=1; }
    expect 2 "unknown option '--no-such-option'" -- --no-such-option
    expect 2 "frames" -- --frames many
    expect 2 "unknown scene 'nowhere'" -- --scene nowhere --frames 1 --data-dir "$data/run"
}
# --screenshot writes the last frame as PNG; a path that cannot be written fails the run and names it.
step_screenshot() {
    expect 0 "" -- --scene render-demo --frames 3 --window 90x160 --screenshot "$data/shot.png" --data-dir "$data/run"
    is_png "$data/shot.png" || { echo "FAIL: --screenshot wrote no PNG"; fail=1; }
    touch "$data/plain"
    expect 1 "cannot write the screenshot $data/plain/shot.png" -- --scene render-demo --frames 1 --window 90x160 --screenshot "$data/plain/shot.png" --data-dir "$data/run"
}
# --msaa takes the samples per pixel; a multisampled frame is read back like any other, and a count the
# driver cannot give still draws (without multisampling).
step_msaa() {
    expect 2 "--msaa needs samples per pixel from 0 to 16, not 'many'" -- --msaa many
    expect 2 "--msaa needs samples per pixel from 0 to 16, not '17'" -- --msaa 17
    for n in 4 16; do
        expect 0 "" -- --msaa $n --scene render-demo --frames 3 --window 90x160 --screenshot "$data/msaa$n.png" --data-dir "$data/run"
        is_png "$data/msaa$n.png" || { echo "FAIL: --msaa $n --screenshot wrote no PNG"; fail=1; }
    done
}
# One copy per data folder: a second one is refused while the first runs, and a copy killed with SIGKILL
# leaves no lock behind.
step_lock() {
    "$bin" --scene render-demo --frames 1000000 --window 90x160 --data-dir "$data/once" >/dev/null 2>&1 &
    local first=$!
    wait_for_file "$data/once/settings.db"
    expect 1 "another copy of the game is already running on the data folder $data/once" -- --frames 1 --data-dir "$data/once"
    kill -KILL "$first"; wait "$first" 2>/dev/null
    expect 0 "" -- --frames 1 --data-dir "$data/once"
}
# SIGTERM stops a run cleanly (frame loop left, settings closed) with 128 + 15, like the tools.
step_sigterm() {
    "$bin" --scene render-demo --frames 1000000 --window 90x160 --data-dir "$data/term" >"$data/term.log" 2>&1 &
    local run=$! code
    wait_for_file "$data/term/settings.db"
    kill -TERM "$run"; wait "$run"; code=$?
    if [ "$code" -eq 143 ] && grep -q "stopped by SIGTERM" "$data/term.log"; then echo "ok: dyehouse stops on SIGTERM"
    else echo "FAIL: dyehouse exited $code after SIGTERM, want 143 and a message"; cat "$data/term.log"; fail=1; fi
}
# The built-in player plays the first level and quits by itself (a small window keeps it quick).
step_autoplay() {
    expect 0 "^autoplay: level 1 \(Level_0\) done" -- --autoplay 1 --fixed-step 0.0166 --window 135x240 --data-dir "$data/autoplay"
}
# With --shots it leaves a picture of each phase as it comes in and before it ends.
step_shots() {
    expect 2 "option --shots needs a value" -- --shots
    expect 0 "" -- --autoplay 1 --fixed-step 0.0166 --window 135x240 --data-dir "$data/shots-run" --shots "$data/shots"
    for f in 0-00-FoldPhase-in.png 0-03-TieRubberBandsPhase-out.png 0-13-EndPhase-out.png; do
        if [ -s "$data/shots/$f" ]; then echo "ok: --shots wrote $f"; else echo "FAIL: --shots wrote no $f"; ls "$data/shots"; fail=1; fi
    done
    : >"$data/blocker"
    expect 1 "cannot create the folder for --shots: $data/blocker/shots" -- --autoplay 1 --fixed-step 0.0166 --window 135x240 --data-dir "$data/shots-run" --shots "$data/blocker/shots"
}
# A level naming a customer template that does not exist stops start-up with one line: file, path, value.
step_content() {
    local assets out code
    assets="$(cd "$(dirname "$0")/../../assets" && pwd)"
    cp -r "$assets" "$data/assets"
    sed -i 's/"girl": "girl_tess"/"girl": "girl_tesz"/' "$data/assets/data/levels.json"
    out="$(DYEHOUSE_ASSETS="$data/assets" "$bin" --frames 1 --data-dir "$data/bad" 2>&1)"; code=$?
    if [ "$code" -eq 1 ] && [ "$(grep -c . <<<"$out")" -eq 1 ] &&
        grep -qF 'levels.json: /days/1/levels/0/girl: no customer has this id ("girl_tesz")' <<<"$out"; then
        echo "ok: an unknown customer template stops start-up"
    else echo "FAIL: an unknown customer template: exit $code"; echo "$out"; fail=1; fi
}

# Another program holding settings.db at start: the game waits a few seconds, then says so and stops
# without touching the file; once the holder lets go, the next start plays the same progress.
step_held() {
    local held="$data/held" holder coins
    mkdir -p "$held"
    sqlite3 "$held/settings.db" "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL,
      value NOT NULL); INSERT INTO prefs VALUES('keshkolica', 9999);" >/dev/null
    mkfifo "$data/hold"
    sqlite3 "$held/settings.db" <"$data/hold" >"$data/hold.log" 2>&1 &
    holder=$!
    exec 7>"$data/hold"
    printf "BEGIN IMMEDIATE; INSERT INTO prefs VALUES('other', 1);\n.print held\n" >&7
    until grep -q held "$data/hold.log" || ! kill -0 "$holder" 2>/dev/null; do sleep 0.05; done
    expect 1 "is held by another program" -- --frames 1 --data-dir "$held"
    exec 7>&-  # the holder reads the end of its input and rolls back
    wait "$holder"
    expect 0 "" -- --frames 1 --data-dir "$held"
    coins="$(sqlite3 "$held/settings.db" "SELECT value FROM prefs WHERE key = 'keshkolica';")"
    if [ "$coins" = 9999 ]; then echo "ok: the held save kept its coins"
    else echo "FAIL: the held save holds '$coins' coins, not 9999"; fail=1; fi
}

# Without --data-dir the save goes to $XDG_DATA_HOME/dyehouse, else to SDL's pref path (on Linux
# $HOME/.local/share/dyehouse, where it always was), never into the working directory (read-only here).
# With neither HOME nor XDG_DATA_HOME there is no such folder on Linux: the game says so and writes nothing.
step_datadir() {
    local code
    mkdir -p "$data/ro" "$data/home" "$data/xdg"
    chmod 555 "$data/ro"
    (cd "$data/ro" && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR \
        HOME="$data/home" "$bin" --frames 2 >"$data/pref.log" 2>&1); code=$?
    if [ "$code" -eq 0 ] && [ -f "$data/home/.local/share/dyehouse/settings.db" ]; then echo "ok: the save goes to the pref path"
    else echo "FAIL: no save in the pref path (exit $code)"; cat "$data/pref.log"; find "$data/home"; fail=1; fi
    (cd "$data/ro" && XDG_DATA_HOME="$data/xdg" HOME="$data/home-unused" "$bin" --frames 2 >/dev/null 2>&1)
    if [ -f "$data/xdg/dyehouse/settings.db" ] && [ ! -e "$data/home-unused" ]; then echo "ok: XDG_DATA_HOME wins"
    else echo "FAIL: the save is not under XDG_DATA_HOME"; fail=1; fi
    (cd "$data/ro" && env -u HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR \
        "$bin" --frames 2 >"$data/nohome.log" 2>&1); code=$?
    if [ "$code" -eq 1 ] && grep -q "no folder for the saved game" "$data/nohome.log" && [ -z "$(ls -A "$data/ro")" ]; then
        echo "ok: without HOME or XDG_DATA_HOME the game refuses and writes nothing"
    else echo "FAIL: without HOME: exit $code, working directory: $(ls -A "$data/ro")"; cat "$data/nohome.log"; fail=1; fi
    chmod 755 "$data/ro"
}

for step in $steps; do
    if [ -z "$only" ] || [ "$only" = "$step" ]; then "step_$step"; fi
done
exit $fail
