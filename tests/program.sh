#!/bin/bash
# Checks the built program from outside: how it refuses bad input, and that its real window opens, plays and ends.
set -euo pipefail
zelkor=$1
scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL $game; rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# refuses TEXT FLAGS...: exit code 1 and one line that holds the text.
refuses() {
    local status=0
    # Nor a runtime folder, as on a machine that nobody has logged in to.
    env -u DISPLAY -u XDG_RUNTIME_DIR "$zelkor" "${@:2}" 2>errors || status=$?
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

# Sets `game` and `window`.
launch() {
    # The graphics driver leaks, and is unloaded before the leak checker could tell whose memory it was.
    ASAN_OPTIONS=detect_leaks=0 "$zelkor" &
    game=$!
    until window=$(xdotool search --onlyvisible --name '^Zelkor$' 2>/dev/null); do
        kill -0 $game
        sleep 0.2
    done
}

awaitCleanExit() {
    local ending=$game
    game=
    wait "$ending"
}

window() {
    launch
    xdotool mousemove --window "$window" 100 100 click 1 key space sleep 1
    local geometry
    geometry=$(xdotool getwindowgeometry "$window")
    kill -TERM $game
    awaitCleanExit
    # Three pixels to the unit is the most that fits.
    [[ $geometry == *1707x960* ]]
}

# The game below is played blind and in real time, so each move is safe to repeat, and is repeated until the saved
# record shows its effect. Points are in the pixels of a window with one pixel to the unit.
record=zelkor/secrets.json

# repeatUntilLevel LEVEL MOVE
repeatUntilLevel() {
    local deadline=$((SECONDS + 400))
    until grep -Eqs "\"maxLevel\": *[$1-9]\b" $record; do
        kill -0 $game
        if ((SECONDS > deadline)); then
            echo "$2 did not reach level $1: $(cat $record)"
            return 1
        fi
        "$2"
    done
}

pullStickDown() {
    xdotool mousemove --window "$window" 57 263 mousedown 1 mousemove --window "$window" 57 293 sleep 0.2 mouseup 1 \
        sleep 0.3
}

# Swings to every side, and presses the menu's Continue in case the hero has died.
fight() {
    for side in Up d Down a; do
        xdotool key $side space sleep 0.8
    done
    xdotool mousemove --window "$window" 284 188 click 1
}

play() {
    mkdir zelkor
    echo '{"maxHealth": 10, "HEARTS": 6, "attackDamage": 3, "ATTACK": 2}' >$record
    launch
    repeatUntilLevel 1 pullStickDown
    repeatUntilLevel 2 fight

    # The first Escape pauses, the next asks whether to quit.
    while kill -0 $game 2>/dev/null; do
        xdotool key Escape sleep 0.5 key Return sleep 0.5
    done
    awaitCleanExit

    # The next launch goes on from there, and saves again when it is asked to end.
    launch
    sleep 2
    kill -TERM $game
    awaitCleanExit
    grep -Eq '"sessions": *2\b' $record && grep -Eq '"maxLevel": *2\b' $record || {
        echo "the relaunch lost the progress: $(cat $record)"
        return 1
    }
}

"$2"
