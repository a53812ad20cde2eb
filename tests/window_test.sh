#!/usr/bin/env bash
# Starts the real program, given as the argument, on the X display of xvfb-run.
set -euo pipefail

game=$1
scratch=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid"; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data
unset SDL_VIDEODRIVER WAYLAND_DISPLAY XDG_RUNTIME_DIR
cd /

fail() {
    echo "FAILED: $*"
    cat "$scratch/log"
    exit 1
}

# refuses TEXT COMMAND...: the command ends with status 1, and the program's one line has the text.
refuses() {
    local status=0
    timeout 60 "${@:2}" 2>"$scratch/log" || status=$?
    ((status == 1)) || fail "status $status where '$1' was due"
    [[ $(wc -l <"$scratch/log") == 1 ]] && grep -q "$1" "$scratch/log" || fail "no one line with '$1'"
}

# mutes_through_letterbox WINDOW: in a wide window, pauses and clicks the sound switch.
mutes_through_letterbox() {
    local saves=${XDG_DATA_HOME:-$HOME/.local/share}/rillworks/Save/player_data
    xdotool windowsize "$1" 700 500
    for _ in {1..30}; do # until the level is there to take the click
        xdotool mousemove --window "$1" 235 27 click 1
        for _ in {1..8}; do # until the panel has unfolded, however slow the frames are
            xdotool mousemove --window "$1" 288 228 click 1 sleep 0.5
            grep -qs '"sound_on","music_on","vibration_on"],"values":\[false,false' "$saves"/* && return
        done
    done
    fail "the sound switch was never hit"
}

# ends_cleanly_on SIGNAL: the window opens, takes a resize and clicks, and the signal gives status 0.
ends_cleanly_on() {
    env --default-signal=INT "$game" 2>"$scratch/log" &
    pid=$!
    local window status=0
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Rillworks$') || fail "no window"
    xdotool getwindowgeometry "$window" | grep 540x960 >/dev/null || fail "the window is not 540 x 960"
    mutes_through_letterbox "$window"

    kill "-$1" "$pid"
    wait "$pid" || status=$?
    pid=
    ((status == 0)) || fail "status $status after SIG$1"
    ! grep -q '^error' "$scratch/log" || fail "errors were logged"
}

ends_cleanly_on TERM
[[ -d $XDG_DATA_HOME/rillworks ]] || fail "no data folder"
HOME=$scratch XDG_DATA_HOME= ends_cleanly_on INT
[[ -d $scratch/.local/share/rillworks ]] || fail "no data folder in the home folder"

refuses "no display" env -u DISPLAY "$game"
refuses "OpenGL ES 3" env __EGL_VENDOR_LIBRARY_FILENAMES="$scratch/none" "$game"
cp "$game" "$scratch/alone"
refuses "project.json" "$scratch/alone"
