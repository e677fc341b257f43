#!/bin/bash
# Checks the built program from outside: how it refuses bad input and a second game on its data folder, and that its
# real window opens, plays and ends.
set -euo pipefail
zelkor=$1
scratch=$(mktemp -d)
game=
server=
trap '[[ -z $game ]] || kill -KILL $game; [[ -z $server ]] || kill -KILL $server; rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# refusedBy PROGRAM TEXT FLAGS...: exit code 1 and one line that holds the text.
refusedBy() {
    local status=0
    # Nor a runtime folder, as on a machine that nobody has logged in to.
    env -u DISPLAY -u XDG_RUNTIME_DIR "$1" "${@:3}" </dev/null 2>errors || status=$?
    [[ $status == 1 && $(wc -l <errors) == 1 ]] && grep -q -- "$2" errors && return
    echo "$(basename "$1") ${*:3} gave $status and: $(cat errors)"
    return 1
}

refuses() {
    refusedBy "$zelkor" "$@"
}

# flags PLAYTEST
flags() {
    local playtest=$1
    [[ $("$zelkor" --version) == "Zelkor "* ]]
    [[ $("$zelkor" --help) == *iphone-notch* ]]
    refuses --wrong --wrong
    refuses toaster --device toaster
    refuses --data-dir --data-dir
    refuses "a folder must be named" --data-dir ''
    refuses display
    refusedBy "$playtest" "a folder must be named" --data-dir ''
    for seed in -1 1.5 abc '' 18446744073709551616; do
        refusedBy "$playtest" "not a whole number" --seed "$seed"
    done
}

# The files of a folder, what they hold and when they were changed.
snapshot() {
    find "$1" -printf '%p %y %s %T@\n' | sort
    find "$1" -type f -print0 | sort -z | xargs -0 cat
}

# twoGames PLAYTEST: a second game on a data folder in use says so and touches nothing there, and the folder is free
# again once the first game is gone, however it ended.
twoGames() {
    local playtest=$1 folder=$scratch/shared answer
    printf 'start 1\nwait 2000\n' | "$playtest" --data-dir "$folder" >/dev/null
    [[ -f $folder/secrets.json ]]
    coproc FIRST { exec "$playtest" --data-dir "$folder"; }
    game=$FIRST_PID
    printf 'start 1\nwait 2000\nstate\n' >&"${FIRST[1]}"
    read -r -t 60 answer <&"${FIRST[0]}"
    [[ $answer == *'"state":"PLAY"'* ]]
    local before
    before=$(snapshot "$folder")

    local status=0
    ASAN_OPTIONS=detect_leaks=0 "$zelkor" --data-dir "$folder" </dev/null 2>errors || status=$?
    [[ $status == 1 && $(wc -l <errors) == 1 ]] && grep -q "$folder is in use by another game" errors || {
        echo "a second game gave $status and: $(cat errors)"
        return 1
    }
    refusedBy "$playtest" "in use by another game" --data-dir "$folder"
    [[ $(snapshot "$folder") == "$before" ]] || {
        echo "a second game changed the folder"
        return 1
    }

    kill -KILL $game
    wait $game || true
    game=
    printf 'state\n' | "$playtest" --data-dir "$folder" >/dev/null
}

# endsWith STATUS TEXT COMMAND...: within seconds, the exit status, and standard error lines that all hold the text.
endsWith() {
    local status=0
    timeout -s KILL 30 "${@:3}" </dev/null >/dev/null 2>errors || status=$?
    [[ $status == "$1" && -s errors ]] && ! grep -vqF -- "$2" errors && return
    echo "${*:3} gave $status and: $(cat errors)"
    return 1
}

# A player of their own: as root, the test would be let into any folder.
player=(env)
((EUID != 0)) || player=(setpriv --reuid=65534 --regid=65534 --clear-groups -- env)

# unusable PLAYTEST ASSETS: data folders that can't be used are refused at once, by both programs, with the reason; one that
# becomes unusable while the game runs fails its saves with the reason; broken assets are named with theirs. Nothing is
# renamed that could not be checked.
unusable() {
    local playtest=$1 shipped=$2
    chmod 755 "$scratch"
    ln -s loop loop
    mkdir -m 700 locked
    ((EUID == 0)) || chmod 000 locked
    local long
    long=$scratch/$(printf 'a%.0s' {1..300})
    local folders=("$scratch/loop" "$long" "$scratch/locked/zelkor")
    local reasons=("Too many levels of symbolic links" "File name too long" "Permission denied")
    local i
    for i in "${!folders[@]}"; do
        endsWith 1 "zelkor: can't use ${folders[i]}: ${reasons[i]}" "${player[@]}" ASAN_OPTIONS=detect_leaks=0 \
            "$zelkor" --data-dir "${folders[i]}"
        endsWith 1 "zelkor-playtest: can't use ${folders[i]}: ${reasons[i]}" "${player[@]}" "$playtest" \
            --data-dir "${folders[i]}"
    done
    [[ ! -e $long && $(find locked | wc -l) == 1 ]]

    # The rights taken away while the game runs, and given back.
    local folder=$scratch/mine answer before
    mkdir -m 755 "$folder"
    ((EUID != 0)) || chown 65534:65534 "$folder"
    coproc PLAYER { exec "${player[@]}" "$playtest" --data-dir "$folder" 2>errors; }
    game=$PLAYER_PID
    printf 'start 1\nwait 2000\nstate\n' >&"${PLAYER[1]}"
    read -r -t 60 answer <&"${PLAYER[0]}"
    [[ $answer == *'"state":"PLAY"'* ]]
    before=$(snapshot "$folder")
    chmod 000 "$folder"
    printf 'wait 1000\n' >&"${PLAYER[1]}"
    exec {PLAYER[1]}>&-
    local status=0
    wait $game || status=$?
    game=
    chmod 755 "$folder"
    # Its last save failed.
    [[ $status == 1 && -s errors ]] && ! grep -vq "zelkor: can't save $folder/.*: Permission denied" errors || {
        echo "the game in a folder gone unusable gave $status and: $(cat errors)"
        return 1
    }
    [[ $(snapshot "$folder") == "$before" ]] || {
        echo "the folder changed: $(ls -la "$folder")"
        return 1
    }

    # An installed game, with one of its assets broken in each way.
    mkdir -p installed/bin installed/share/zelkor
    ln "$playtest" installed/bin/ 2>/dev/null || cp "$playtest" installed/bin/
    local installed=$scratch/installed/bin/$(basename "$playtest") assets=$scratch/installed/share/zelkor/assets
    local broken=("UI/pauseButton.png" "Fonts/acknowledge38White.fnt" "Sound/bubbleUp.mp3")
    local brokenReasons=("can't read the picture $assets/UI/pauseButton.png: not a plain file"
        "can't read $assets/Fonts/acknowledge38White.fnt: too large"
        "sound $assets/Sound/bubbleUp.mp3 can't be used: can't be decoded")
    for i in "${!broken[@]}"; do
        rm -rf "$assets"
        cp -r "$shipped" "$assets"
        rm "$assets/${broken[i]}"
        case $i in
            0) mkfifo "$assets/${broken[i]}" ;;
            1) truncate -s 64G "$assets/${broken[i]}" ;;
            2) printf 'ID3\x03\0\0\0\0\0\0not a sound at all' >"$assets/${broken[i]}" ;;
        esac
        printf 'start 1\nwait 3000\n' >script
        endsWith 1 "${brokenReasons[i]}" "$installed" script
    done
}

# brokenDiagnostics: with standard error on a full disk, a pipe that nobody reads, or closed, a damaged box is set
# aside, the backup is used, and the game plays, saves and ends as it would otherwise.
brokenDiagnostics() {
    local attempt
    for attempt in full pipe closed; do
        rm -rf zelkor
        mkdir zelkor
        echo 'not a record' >$record
        echo '{"maxLevel": 7, "sessions": 3}' >$record.bak
        case $attempt in
            full) launch 2>/dev/full ;;
            pipe)
                exec 3> >(true)
                sleep 0.5
                launch 2>&3
                exec 3>&-
                ;;
            closed) launch 2>&- ;;
        esac
        sleep 2
        kill -TERM $game
        awaitCleanExit
        grep -Eq '"maxLevel": *7\b' $record && grep -q 'not a record' $record.unreadable-1 || {
            echo "with standard error at $attempt: $(ls zelkor) $(cat $record)"
            return 1
        }
    done
}

# moved PLAYTEST: a running game's folder moved away keeps its saves, while a second game makes its own at the old
# path; one deleted fails its saves, and is not made anew.
moved() {
    local playtest=$1 folder=$scratch/zelkor answer
    mkdir "$folder"
    echo '{"maxLevel": 10, "xp": 500}' >"$folder/secrets.json"
    coproc FIRST { exec "$playtest" --data-dir "$folder"; }
    game=$FIRST_PID
    printf 'start 1\nwait 2000\nstate\n' >&"${FIRST[1]}"
    read -r -t 60 answer <&"${FIRST[0]}"
    [[ $answer == *'"level":1'* ]]
    mv "$folder" "$scratch/moved"
    printf 'start 3\nwait 2000\n' | "$playtest" --data-dir "$folder" >/dev/null
    exec {FIRST[1]}>&-
    wait $game
    game=
    grep -Eq '"maxLevel": *10\b' moved/secrets.json && grep -Eq '"sessions": *[0-9]' moved/secrets.json &&
        ! grep -Eq '"maxLevel": *10\b' "$folder/secrets.json" || {
        echo "the two records mixed: $(cat moved/secrets.json) and $(cat "$folder/secrets.json")"
        return 1
    }

    coproc SECOND { exec "$playtest" --data-dir "$folder" 2>errors; }
    game=$SECOND_PID
    printf 'start 1\nwait 2000\nstate\n' >&"${SECOND[1]}"
    read -r -t 60 answer <&"${SECOND[0]}"
    rm -rf "$folder"
    exec {SECOND[1]}>&-
    local status=0
    wait $game || status=$?
    game=
    [[ $status == 1 && ! -e $folder ]] && grep -q "zelkor: can't save $folder/.*: No such file or directory" errors || {
        echo "a deleted folder: $(ls -d "$folder" 2>&1) $(cat errors)"
        return 1
    }
}

# neverRead PLAYTEST: saves that fail again and again, beside a standard error that nobody reads, are told once, and
# the game never waits for it; a line longer than a page goes into a pipe that nobody reads whole or not at all, and
# two in a row reach a reader who keeps up.
neverRead() {
    local playtest=$1 folder=$scratch/readOnly
    chmod 755 "$scratch"
    mkdir -m 555 "$folder"
    ((EUID != 0)) || chown 65534:65534 "$folder"
    { echo 'wait 3000'; printf 'suspend\nresume\n%.0s' {1..1500}; } >script
    mkfifo unread
    exec 3<>unread
    local status=0 told
    timeout -s KILL 120 "${player[@]}" "$playtest" --data-dir "$folder" script >/dev/null 2>unread || status=$?
    told=$(timeout 1 cat <&3 || true)
    exec 3>&-
    [[ $status == 1 && $told == "zelkor: can't save $folder/secrets.json: Permission denied" ]] || {
        echo "1500 failed saves beside a pipe that is never read gave $status and: $told"
        return 1
    }

    # Lines of just over half a page, which take a page each, until the pipe is full; then a line of some 6 KB, which
    # names the folder. A game that counted the pages as full wrote the start of it into the last one, and the next
    # line ran into that; another user's game, which can't open the pipe again, passed it on through a writer of its
    # own, which did the same, and was stopped there as the game ended.
    local long who
    long=$scratch/$(printf 'a%.0s' {1..6000})
    for who in 'its own user' 'another user'; do
        local as=("${player[@]}")
        [[ $who != 'its own user' ]] || as=(env)
        status=0
        told=$(python3 - "${as[@]}" "$playtest" --data-dir "$long" <<'EOF'
import os, subprocess, sys
queue, end = os.pipe()
os.set_blocking(end, False)
piece = b"-" * 2048 + b"\n"
try:
    while True: os.write(end, piece)
except BlockingIOError: pass
os.set_blocking(end, True)
game = subprocess.run(sys.argv[1:], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=end, timeout=60)
os.close(end)
told = b""
while read := os.read(queue, 65536): told += read
sys.stdout.buffer.write(told.replace(piece, b""))
sys.exit(game.returncode)
EOF
) || status=$?
        [[ $status == 1 && (-z $told || $told == "zelkor-playtest: can't use $long: File name too long") ]] || {
            echo "beside a pipe full of lines of half a page, for $who, the game gave $status and: ${told:0:100}..." \
                "(${#told} bytes)"
            return 1
        }
    done

    # A folder whose name is nearly as long as a path may be, that the game may not write, with a damaged box and its
    # backup: the game tells of both in two lines of more than a page. A game that took such a line only into an empty
    # pipe lost the second, which came before the reader, or the game's own writer, had taken the first.
    local deep=$scratch/deep kind
    while ((${#deep} < 3800)); do deep+=/$(printf 'b%.0s' {1..200}); done
    deep+=/$(printf 'c%.0s' $(seq $((4070 - ${#deep} - 1))))
    mkdir -p "$deep"
    echo 'not a record' >"$deep/secrets.json"
    echo '{"maxLevel": 3}' >"$deep/secrets.json.bak"
    ((EUID != 0)) || chown -R 65534:65534 "$scratch/deep"
    chmod 555 "$deep"
    printf 'start 1\nwait 2000\n' >script
    for kind in pipe socket; do
        status=0
        told=$(python3 - "$kind" "${player[@]}" "$playtest" --data-dir "$deep" script <<'EOF'
import os, socket, subprocess, sys
if sys.argv[1] == "pipe":
    queue, end = os.pipe()
    read = lambda: os.read(queue, 65536)
else:
    end, mine = (side.detach() for side in socket.socketpair())
    queue = mine
    read = lambda: os.read(mine, 65536)
game = subprocess.Popen(sys.argv[2:], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=end)
os.close(end)
told = b""
while piece := read(): told += piece
sys.stdout.buffer.write(told)
sys.exit(game.wait())
EOF
) || status=$?
        [[ $(wc -l <<<"$told") == 2 && $told == *"can't be moved aside"*"using the backup $deep"* ]] || {
            echo "two long lines to a $kind whose reader keeps up, the game gave $status and:" \
                "$(cut -c1-100 <<<"$told")"
            return 1
        }
    done
    chmod 755 "$deep"
}

# notReopened PLAYTEST: a standard error that the game can't open again for itself holds it up no more than one that it
# can, and loses nothing that it takes: another user's pipe, full and never read, the master side of a terminal, and
# the slave side of one that nobody reads, with less room than a line, in whose background the game runs, as its own
# user's, as another user's and without /proc.
notReopened() {
    local playtest=$1 folder=$scratch/readOnly
    chmod 755 "$scratch"
    mkdir -m 555 "$folder"
    ((EUID != 0)) || chown 65534:65534 "$folder"
    printf 'start 1\nwait 2000\nsuspend\nresume\n' >script
    local line="zelkor: can't save $folder/secrets.json: Permission denied"

    # Filled, and its mode then cleared: the game's open of /proc/self/fd/2 is refused with EACCES (strace shows it), as
    # for another user's pipe, which this is where the test runs as root, and as for the owner's own where it does not.
    # What the game was given blocks: a game that wrote there at once waited for ever at its first line.
    mkfifo full
    exec 3<>full
    exec 4>full
    local filled status=0 told
    filled=$(python3 -c '
import os
pipe, filled = os.open("full", os.O_WRONLY | os.O_NONBLOCK), 0
try:
    while True: filled += os.write(pipe, b"-" * 4096)
except BlockingIOError: print(filled)')
    chmod 000 full
    timeout -s KILL 60 "${player[@]}" "$playtest" --data-dir "$folder" script >/dev/null 2>&4 || status=$?
    told=$(timeout 1 cat <&3 || true)
    exec 3>&- 4>&-
    # A last save that failed may end the game with 1.
    [[ $status == [01] && ${#told} == "$filled" && -z ${told//-/} ]] || {
        echo "beside another user's full pipe, the game gave $status, and it held ${#told} of $filled: ${told//-/}"
        return 1
    }

    # Opened again, the master side of a terminal would be that of a new terminal, which nobody reads.
    status=0
    told=$(python3 - "${player[@]}" "$playtest" --data-dir "$folder" script <<'EOF'
import os, pty, select, subprocess, sys, tty
master, other = pty.openpty()
tty.setraw(other)
game = subprocess.run(sys.argv[1:], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=master, timeout=60)
told = b""
while select.select([other], [], [], 2)[0]:
    told += os.read(other, 4096)
sys.stdout.buffer.write(told)
sys.exit(game.returncode)
EOF
) || status=$?
    [[ $status == [01] && $told == "$line" ]] || {
        echo "on a terminal's master side, the game gave $status, and the terminal showed: $told"
        return 1
    }

    # A line of some 6 KB, which names the folder, to a terminal that has a little room: a game that wrote it there
    # waited for ever, once the room was taken, for a reader who never came. The terminal stops the writes of the jobs
    # in its background, as the game is there: one that it could open again was stopped at its first line, until it was
    # brought to the foreground. The sanitizers need the rest of /proc, so only the game's own descriptors are hidden
    # from it, which is all that it looks for there.
    local long who
    long=$scratch/$(printf 'a%.0s' {1..6000})
    local hidden=(unshare --mount --propagation private sh -c 'mount -t tmpfs tmpfs "/proc/$$/fd" && exec "$@"' sh)
    for who in 'its own user' 'another user' 'a game without /proc'; do
        local as=("${player[@]}")
        [[ $who != 'its own user' ]] || as=(env)
        if [[ $who == *proc ]]; then
            ((EUID == 0)) || {
                echo "without /proc: not checked, as only root may hide it"
                continue
            }
            as=("${hidden[@]}")
        fi
        status=0
        python3 - timeout -s KILL 60 "${as[@]}" "$playtest" --data-dir "$long" script <<'EOF' || status=$?
import fcntl, os, pty, random, select, subprocess, sys, termios, tty
master, other = pty.openpty()
tty.setraw(other)
attributes = termios.tcgetattr(other)
attributes[3] |= termios.TOSTOP
termios.tcsetattr(other, termios.TCSANOW, attributes)
os.set_blocking(other, False)
# A byte at a time, as larger writes leave more room than a line in the end.
try:
    while True: os.write(other, b"-")
except BlockingIOError: pass
os.set_blocking(other, True)
# Read a little at a time until the other side shows room, as it does here after some 500 bytes, with some 3.5 KB.
drained, step = 0, random.randint(50, 2000)
while not select.select([], [other], [], 0.2)[1]:
    if drained >= 4000:
        print("the terminal was given no room", file=sys.stderr)
        sys.exit(2)
    goal, step = drained + step, 50
    while drained < goal: drained += len(os.read(master, goal - drained))
# The terminal of a session of its own, whose leader, a shell, keeps the foreground; timeout takes a process group of
# its own, in the background.
def session():
    os.setsid()
    fcntl.ioctl(other, termios.TIOCSCTTY, 0)
game = subprocess.run(["sh", "-c", '"$@"; exit $?', "sh"] + sys.argv[1:], stdin=subprocess.DEVNULL,
                      stdout=subprocess.DEVNULL, stderr=other, preexec_fn=session)
sys.exit(game.returncode)
EOF
        [[ $status == [01] ]] || {
            echo "beside a terminal with less room than a line, for $who, the game gave $status"
            return 1
        }
    done
}

# lastSaveFailed PLAYTEST: in a folder that it may not write, the game ends with 1 after the line that says why, whether
# a signal ends it or it quits from its menu, and the driver likewise.
lastSaveFailed() {
    local playtest=$1 folder=$scratch/readOnly ending status
    local line="zelkor: can't save $folder/secrets.json: Permission denied"
    chmod 755 "$scratch"
    mkdir -m 555 "$folder"
    ((EUID != 0)) || chown 65534:65534 "$folder"
    # The player of its own may use the test's display.
    cp "$XAUTHORITY" display
    chmod 644 display
    for ending in signal quit; do
        "${player[@]}" XAUTHORITY="$scratch/display" ASAN_OPTIONS=detect_leaks=0 "$zelkor" --data-dir "$folder" \
            2>errors &
        game=$!
        awaitWindow
        sleep 2
        case $ending in
            signal) kill -TERM $game ;;
            quit)
                while kill -0 $game 2>/dev/null; do
                    xdotool key Escape sleep 0.5 key Left sleep 0.5 key Return sleep 0.5
                done
                ;;
        esac
        status=0
        awaitCleanExit || status=$?
        [[ $status == 1 && $(cat errors) == "$line" ]] || {
            echo "ended by $ending in a read-only folder, the game gave $status and: $(cat errors)"
            return 1
        }
    done
    printf 'start 1\nwait 2000\n' >script
    endsWith 1 "$line" "${player[@]}" "$playtest" --data-dir "$folder" script
}

# hangUp: a closed terminal ends the game as SIGTERM does, with its progress saved.
hangUp() {
    launch
    sleep 2
    kill -HUP $game
    awaitCleanExit
    grep -Eq '"sessions": *1\b' $record
}

# signalTwice: a signal that comes while the game ends, as it waits for a standard error that it can't open again and
# that nobody reads, changes nothing: the game ends with the status that its save earned, the save done.
signalTwice() {
    local folder=$scratch/twice signals status
    chmod 755 "$scratch"
    cp "$XAUTHORITY" display
    chmod 644 display
    for signals in 'TERM TERM' 'INT INT' 'TERM INT' 'HUP TERM'; do
        rm -rf "$folder" full
        mkdir "$folder"
        # Two lines as it starts, which the writer of its own then waits to pass on.
        echo 'not a record' >"$folder/secrets.json"
        echo '{"sessions": 7}' >"$folder/secrets.json.bak"
        ((EUID != 0)) || chown -R 65534:65534 "$folder"
        mkfifo full
        exec 3<>full
        exec 4>full
        python3 -c '
import os
pipe = os.open("full", os.O_WRONLY | os.O_NONBLOCK)
try:
    while True: os.write(pipe, b"-" * 4096)
except BlockingIOError: pass'
        chmod 000 full
        # A shell starts its jobs in the background ignoring SIGINT, which the game then keeps ignoring.
        "${player[@]}" --default-signal=INT XAUTHORITY="$scratch/display" ASAN_OPTIONS=detect_leaks=0 "$zelkor" \
            --data-dir "$folder" 2>&4 &
        game=$!
        awaitWindow
        sleep 2
        read -r first second <<<"$signals"
        kill -$first $game
        sleep 0.2
        # It is still there, as it gives its writer a moment.
        kill -$second $game 2>/dev/null || {
            echo "the game had ended before SIG$second"
            return 1
        }
        status=0
        awaitCleanExit || status=$?
        exec 3>&- 4>&-
        [[ $status == 0 ]] && grep -Eq '"sessions": *8\b' "$folder/secrets.json" || {
            echo "SIG$first, then SIG$second 0.2 s later, ended the game with $status, and it saved" \
                "$(grep -o '"sessions": *[0-9.]*' "$folder/secrets.json")"
            return 1
        }
    done
}

# ignored: a signal that the game was started to ignore, as nohup starts it and a shell its jobs in the background,
# ends nothing; SIGTERM still ends it, saved.
ignored() {
    ASAN_OPTIONS=detect_leaks=0 nohup "$zelkor" >/dev/null 2>&1 &
    game=$!
    awaitWindow
    sleep 2
    kill -HUP $game
    kill -INT $game
    sleep 1
    kill -0 $game || {
        echo "a signal that the game was started to ignore ended it"
        return 1
    }
    kill -TERM $game
    awaitCleanExit
    grep -Eq '"sessions": *1\b' $record
}

# windowGone: a window that another program destroys under the game, as it starts or on the pillar, ends it as SIGTERM
# does: saved, with one line that says why it ends.
windowGone() {
    local moment
    for moment in 2 12; do
        thirtySessions
        launch 2>errors
        sleep $moment
        xdotool windowclose "$window"
        endsSaved "zelkor: the window went away, so the game ends" "its window after $moment s"
    done
}

# Sets `game` and `window`.
launch() {
    # The graphics driver leaks, and is unloaded before the leak checker could tell whose memory it was.
    ASAN_OPTIONS=detect_leaks=0 "$zelkor" &
    game=$!
    awaitWindow
}

# Sets `window` once the `game` shows it.
awaitWindow() {
    until window=$(xdotool search --onlyvisible --name '^Zelkor$' 2>/dev/null); do
        kill -0 $game
        sleep 0.2
    done
}

# A record of 30 sessions, which a game that saves makes 31.
thirtySessions() {
    rm -rf zelkor
    mkdir zelkor
    echo '{"sessions": 30}' >$record
}

# endsSaved LINE WHAT: within 30 s the game that lost what it was shown on ends with 0, the one line, and the record of
# `thirtySessions` saved with a session more.
endsSaved() {
    local tries=0 status=0
    while kill -0 $game 2>/dev/null; do
        ((++tries < 300)) || {
            echo "the game went on without $2"
            return 1
        }
        sleep 0.1
    done
    awaitCleanExit || status=$?
    [[ $status == 0 && $(cat errors) == "$1" ]] && grep -Eq '"sessions": *31\b' $record || {
        echo "$2 lost: $status, $(cat errors) and $(cat $record)"
        return 1
    }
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

# isPaused: whether the window shows the pause panel.
isPaused() {
    local paused
    read -r _ _ _ paused _ < <("$look" "$window") && ((paused))
}

# awaitPause: whether the pause panel is up within a few seconds, as a busy machine draws it.
awaitPause() {
    local tries
    for tries in {1..25}; do
        ! isPaused || return 0
        sleep 0.2
    done
    return 1
}

# untilFight: leads the hero down to the sword, which he finds below where he comes down in the middle of the pillar,
# and waits for the first foe once the attack button shows that the fight is on. Nothing is touched while a touch would
# skip the intro, where the hero would come down with his sword and the button would show before he stands.
untilFight() {
    local start=$SECONDS
    deadline=$((SECONDS + 120))
    until see && ((armed && foeX >= 0 && (foeX - heroX) ** 2 + (foeY - heroY) ** 2 > 45 * 45)); do
        kill -0 $game
        ((SECONDS < deadline)) || {
            echo "no fight came: $("$look" "$window")"
            return 1
        }
        # Until he is armed, and no farther than the sword.
        if ((SECONDS - start > 11 && !armed && heroY >= 0 && heroY < 215)); then
            pullStickDown
        else
            sleep 0.3
        fi
    done
}

# focusLost LOOK: a window that loses the keyboard to another in a fight pauses the game as its pause button does, and
# the pause panel still waits for the player when the window has the keyboard back.
focusLost() {
    look=$1
    mkdir zelkor
    launch
    untilFight
    ! isPaused || {
        echo "paused before the window lost the keyboard"
        return 1
    }
    xdotool windowfocus "$(xdotool search --maxdepth 0 --name '')"
    awaitPause || {
        echo "the fight went on without the player"
        return 1
    }
    xdotool windowfocus "$window" sleep 2
    isPaused || {
        echo "the pause ended when the window had the keyboard back"
        return 1
    }
    kill -TERM $game
    awaitCleanExit
}

# displayLost LOOK: a display that goes away under the game, as it starts, in a fight or paused, ends it as SIGTERM
# does: saved, with one line that says why it ends.
displayLost() {
    look=$1
    local moment
    for moment in starting fighting paused; do
        rm -f number
        thirtySessions
        Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>number >/dev/null 2>&1 &
        server=$!
        until [[ -s number ]]; do
            kill -0 $server
            sleep 0.1
        done
        export DISPLAY=:$(<number)
        launch 2>errors
        case $moment in
            starting) sleep 1 ;;
            fighting) untilFight ;;
            paused)
                untilFight
                xdotool key Escape
                awaitPause || {
                    echo "Escape did not pause"
                    return 1
                }
                ;;
        esac
        kill -KILL $server
        wait $server 2>/dev/null || true
        server=
        endsSaved "zelkor: the display went away, so the game ends" "its display $moment"
    done
}

# The game below is played in real time through the window alone: a move is repeated until the saved record shows
# its effect, and the fight goes by what zelkor-look sees in the window's pixels. Points are in the pixels of a window
# with one pixel to the unit.
record=zelkor/secrets.json

# repeatUntilSaved PATTERN GOAL MOVE: until the record matches the pattern, or the `deadline` in SECONDS has passed.
repeatUntilSaved() {
    until grep -Eqs "$1" $record; do
        kill -0 $game
        if ((SECONDS > deadline)); then
            echo "$3 did not reach $2: $(cat $record)"
            return 1
        fi
        "$3"
    done
    echo "reached $2 after $SECONDS s"
}

# repeatUntilLevel LEVEL MOVE
repeatUntilLevel() {
    repeatUntilSaved "\"maxLevel\": *[$1-9]\b" "level $1" "$2"
}

pullStickDown() {
    xdotool mousemove --window "$window" 57 263 mousedown 1 mousemove --window "$window" 57 293 sleep 0.2 mouseup 1 \
        sleep 0.3
}

# What was seen last, and when, in milliseconds: a blow makes the hero flicker in random colours, which can hide his
# hair for a moment, and a foe at his side is lost in his own figure.
lastHeroX=-1 lastHeroY=-1 heroSeenAt=0 lastFoeX=-1 lastFoeY=-1 foeSeenAt=0

# Sets menu, armed, heroX, heroY, foeX, foeY, foes, middleX and middleY; -1 for what is out of sight. For a moment
# after the hero or a foe next to him was last seen, they are taken to be where they were.
see() {
    local now=$((${EPOCHREALTIME/./} / 1000)) last=() hair
    ((lastHeroX < 0 || now - heroSeenAt > 800)) || last=("$lastHeroX" "$lastHeroY")
    read -r _ menu _ _ _ armed _ heroX heroY _ foeX foeY _ foes _ middleX middleY _ hair \
        < <("$look" "$window" "${last[@]}") || {
        menu=0 armed=0 heroX=-1 heroY=-1 foeX=-1 foeY=-1 foes=0 middleX=-1 middleY=-1 hair=0
    }
    if ((hair)); then
        lastHeroX=$heroX lastHeroY=$heroY heroSeenAt=$now
    fi
    if ((foeX >= 0)); then
        lastFoeX=$foeX lastFoeY=$foeY foeSeenAt=$now
    elif ((heroX >= 0 && lastFoeX >= 0 && now - foeSeenAt < 600)); then
        local dx=$((lastFoeX - heroX)) dy=$((lastFoeY - heroY))
        ((dx * dx + dy * dy > 45 * 45)) || foeX=$lastFoeX foeY=$lastFoeY
    fi
}

# steer DX DY: holds the keys that lead along the vector, diagonally when it is near a diagonal, and lets go of the
# others. The hero keeps going while the keys are held, so he keeps up with a foe who runs away.
held=()
steer() {
    local dx=$1 dy=$2 keys=()
    local across=${dx#-} down=${dy#-}
    if ((across * 2 >= down)); then
        keys+=("$( ((dx > 0)) && echo d || echo a)")
    fi
    if ((down * 2 >= across)); then
        keys+=("$( ((dy > 0)) && echo s || echo w)")
    fi
    letGo "${keys[@]}"
    xdotool keydown "${keys[@]}"
    held=("${keys[@]}")
}

# letGo KEYS...: lets go of the held keys but these.
letGo() {
    local key
    for key in "${held[@]}"; do
        [[ " $* " == *" $key "* ]] || xdotool keyup "$key"
    done
    held=()
}

# Goes for the nearest foe and swings at it once in reach, freezes a foe that keeps its distance, keeps away from the
# rim, and presses the menu's Continue when the hero has died (which starts again at level 1).
fight() {
    see
    if ((menu)); then
        letGo
        lastHeroX=-1 lastFoeX=-1
        xdotool mousemove --window "$window" 284 188 click 1 sleep 1
        return
    fi
    # Between levels, or while he has not been seen for a while: a swing does no harm.
    if ((heroX < 0)); then
        letGo
        xdotool key space sleep 0.1
        return
    fi
    local out=-1 rim=100
    # An archer keeps to the rim: he goes a little farther for a foe that is almost in reach.
    ((foeX < 0 || (foeX - heroX) * (foeX - heroX) + (foeY - heroY) * (foeY - heroY) > 40 * 40)) || rim=118
    if ((middleX >= 0)); then
        local outX=$((heroX - middleX)) outY=$((heroY - middleY))
        out=$((outX * outX + outY * outY))
        if ((out > rim * rim || (foeX < 0 && out > 40 * 40))); then
            steer $((-outX)) $((-outY))
            sleep 0.1
            letGo
            return
        fi
    fi
    if ((foeX < 0)); then
        letGo
        sleep 0.1
        return
    fi
    local dx=$((foeX - heroX)) dy=$((foeY - heroY))
    local distance=$((dx * dx + dy * dy))
    steer $dx $dy
    # The eyes leave out what overlaps the hero's own figure, so a foe just above or below him seems farther than he is.
    if ((distance < 30 * 30 || (dx * dx * 4 < dy * dy && distance < 36 * 36))); then
        xdotool key space sleep 0.25
    elif ((distance < 80 * 80 && distance > 50 * 50)); then
        # What is ahead, where he is heading: an archer that keeps its distance stands still until he is there.
        xdotool key 1 sleep 0.05
    else
        sleep 0.1
    fi
    # He walks on while the next look is taken, which is slow on a busy machine: only well inside the rim.
    ((out >= 0 && out < 70 * 70)) || letGo
}

# Reaching level 6 for the first time offers push and freeze, and one of them must be bought with the reward that comes
# with them: freeze, against the archers of levels 6 and 7. Its tile, the tile's Buy, and the dialog's tick.
buyFreeze() {
    xdotool mousemove --window "$window" 365 165 click 1 sleep 1 mousemove --window "$window" 345 225 click 1 sleep 1 \
        mousemove --window "$window" 238 258 click 1 sleep 1
}

play() {
    local look=$1
    # A death starts again at level 1, so this leaves room for several tries; it is short of the test's own limit,
    # so that a stuck game still says where it is.
    deadline=$((SECONDS + 1200))
    mkdir zelkor
    # All that hearts, attack and speed can be raised to, as the game saves them: the value and the amount bought.
    echo '{"maxHealth": 10, "HEARTS": 6, "attackDamage": 3, "ATTACK": 2, "moveSpeed": 3, "MOVEMENT": 2}' >$record
    launch
    repeatUntilLevel 1 pullStickDown
    for level in 2 3 4 5 6; do
        repeatUntilLevel $level fight
    done
    letGo
    repeatUntilSaved '"abilitySlot1": *"FREEZE"' "the freeze in its slot" buyFreeze
    # Level 7 won is level 8 reached.
    for level in 7 8; do
        repeatUntilLevel $level fight
    done
    letGo

    # The first Escape pauses, the next asks whether to quit, where "Yes" is one step left of the highlighted "No".
    while kill -0 $game 2>/dev/null; do
        xdotool key Escape sleep 0.5 key Left sleep 0.5 key Return sleep 0.5
    done
    awaitCleanExit

    # The next launch goes on from there, and saves again when it is asked to end.
    launch
    sleep 2
    kill -TERM $game
    awaitCleanExit
    grep -Eq '"sessions": *2\b' $record && grep -Eq '"maxLevel": *8\b' $record || {
        echo "the relaunch lost the progress: $(cat $record)"
        return 1
    }
}

"${@:2}"
