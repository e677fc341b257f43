#!/bin/bash
# Checks the built program from outside: how it refuses bad input, and that it opens a real window and ends cleanly.
set -euo pipefail
zelkor=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# refuses TEXT FLAGS...: exit code 1 and one line that holds the text.
refuses() {
    local status=0
    env -u DISPLAY "$zelkor" "${@:2}" 2>errors || status=$?
    [[ $status == 1 && $(wc -l <errors) == 1 ]] && grep -q -- "$1" errors && return
    echo "zelkor ${*:2} gave $status and: $(cat errors)"
    return 1
}

flags() {
    [[ $("$zelkor" --version) == "Zelkor "* ]]
    [[ $("$zelkor" --help) == *iphone-notch* ]]
    refuses --wrong --wrong
    refuses toaster --device toaster
    refuses --data-dir --data-dir
    refuses display
}

window() {
    # The graphics driver leaks, and is unloaded before the leak checker could tell whose memory it was.
    ASAN_OPTIONS=detect_leaks=0 "$zelkor" &
    local game=$!
    local window
    until window=$(xdotool search --onlyvisible --name '^Zelkor$' 2>/dev/null); do
        kill -0 $game
        sleep 0.2
    done
    xdotool mousemove --window "$window" 100 100 click 1 key space sleep 1
    local geometry
    geometry=$(xdotool getwindowgeometry "$window")
    kill -TERM $game
    wait $game
    # Three pixels to the unit is the most that fits.
    [[ $geometry == *1707x960* ]]
}

"$2"
