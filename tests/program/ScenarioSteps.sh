# The steps of the user scenarios, sourced by their scripts (POSIX sh). Every
# step waits for the state it needs (the window, the dialog, the program done
# with the input, the screen settled, the saved file) up to a deadline. A step
# that cannot go on says "waited N s for <what>" on standard error, ends the
# programs the script started and leaves the script with status 3.
#
# From the environment: KV_WAIT_FOR_IDLE, the tool that tells when the program
# is idle; KV_STEP_FILE, where the awaited state is noted, so that a run killed
# from outside can say what it was waiting for.

kv_limit=60
kv_programs=
kv_last="the start"
# Set while nothing was sent to the program since it was last found idle.
kv_settled=

kv_now() { date +%s; }

# The awaited states are noted with the time they began to be awaited.
kv_note() { [ -n "$KV_STEP_FILE" ] && printf '%s %s\n' "$(date +%T.%3N)" "$1" >>"$KV_STEP_FILE"; true; }

# kv_fail <seconds> <what>
kv_fail() {
    echo "waited $1 s for $2" >&2
    for kv_p in $kv_programs; do kill -KILL "$kv_p" 2>/dev/null; done
    wait 2>/dev/null
    exit 3
}

# kv_wait <what> <shell condition>: until the condition holds.
kv_wait() {
    kv_note "$1"
    kv_start_time=$(kv_now)
    until eval "$2"; do
        kv_spent=$(($(kv_now) - kv_start_time))
        [ "$kv_spent" -ge "$kv_limit" ] && kv_fail "$kv_spent" "$1"
        sleep 0.1
    done
}

# kv_idle [<still milliseconds>]: until the program has handled the last input
# and the screen has stayed unchanged that long (0: handled only).
kv_idle() {
    kv_note "the program to be done with $kv_last"
    "$KV_WAIT_FOR_IDLE" --still "${1:-300}" --seconds "$kv_limit" ||
        kv_fail "$kv_limit" "the program to be done with $kv_last"
    [ "${1:-300}" -gt 0 ] && kv_settled=yes
}

# kv_input <what>: the next input, which the program has yet to handle.
kv_input() {
    kv_last=$1
    kv_settled=
}

kv_settle() { [ -n "$kv_settled" ] || kv_idle; }

# kv_running <pid>: the process is there and not a zombie.
kv_running() {
    kv_state=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    kv_state=${kv_state##*) }
    [ "${kv_state%% *}" != Z ]
}

kv_splash_shown() {
    for kv_w in $(xdotool search --onlyvisible --pid "$program" 2>/dev/null); do
        xprop -id "$kv_w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_SPLASH && return 0
    done
    return 1
}

# kv_start <program> [<argument>...]: starts it, and waits for its main
# window, ready for input: the splash window, which takes the first key or
# click for itself, is sent away with a Shift.
kv_start() {
    "$@" &
    program=$!
    kv_programs="$kv_programs $program"
    kv_input "the start of $1"
    kv_wait "the main window of $1" "xdotool search --onlyvisible --pid $program --name '^Kalvento3' >/dev/null"
    kv_idle 0
    if kv_splash_shown; then
        kv_input "the Shift that sends the splash window away"
        xdotool key shift
        kv_wait "the splash window to go" "! kv_splash_shown"
    fi
    kv_idle
}

# kv_ended: waits for the program, asked to end, to be gone.
kv_ended() {
    kv_wait "the program to end after $kv_last" "! kv_running $program"
    wait "$program"
    kv_programs=$(echo " $kv_programs " | sed "s/ $program / /")
}

kv_stop() {
    kv_input "the end of the program"
    kill "$program" 2>/dev/null
    kv_ended
}

# kv_move <x> <y>: the pointer over the point, the program told.
kv_move() {
    kv_input "the move to $1 $2"
    xdotool mousemove "$1" "$2"
    kv_idle 0
}

# kv_click <x> <y> [<button>]: a click there; the program takes the move
# first, as the events come in order. The next click comes after the
# double-click interval (400 ms), so that it counts as a click of its own.
kv_click() {
    kv_input "the click at $1 $2"
    xdotool mousemove "$1" "$2" click "${3:-1}"
    kv_idle 450
}

# kv_double_click <x> <y>
kv_double_click() {
    kv_move "$1" "$2"
    kv_input "the double click at $1 $2"
    xdotool click --repeat 2 --delay 120 1
    kv_idle 450
}

# kv_press <x> <y> / kv_release: a drag's ends.
kv_press() {
    kv_move "$1" "$2"
    kv_input "the button pressed at $1 $2"
    xdotool mousedown 1
    kv_idle 0
}

kv_release() {
    kv_input "the button released"
    xdotool mouseup 1
    kv_idle 450
}

# kv_key <key>...: the keys one after the other.
kv_key() {
    kv_input "the keys $*"
    xdotool key "$@"
    kv_idle
}

# kv_key_while_busy <key>...: the keys pressed and let go while the program
# is held up, as on a loaded machine: it gets to them only after the keyboard
# has let go of their modifiers too. xdotool ends once the server has taken
# the keys.
kv_key_while_busy() {
    kv_input "the keys $* sent while the program was held up"
    kill -STOP "$program"
    xdotool key "$@"
    kill -CONT "$program"
    kv_idle
}

# kv_type <milliseconds between keys> <text>
kv_type() {
    kv_input "the text $2"
    xdotool type --delay "$1" "$2"
    kv_idle
}

# kv_window <title>: a shown window of that title (a regular expression),
# and the program idle; a window that came after the program was last found
# idle makes it busy again.
kv_window() {
    xdotool search --onlyvisible --name "$1" >/dev/null || kv_settled=
    kv_wait "the window $1" "xdotool search --onlyvisible --name '$1' >/dev/null"
    kv_last="the opening of the window $1"
    kv_settle
}

# kv_click_in_window <title> <x> <y> [from-bottom-right]: a click in the
# window, counted from its top-left corner or back from its bottom-right one.
kv_click_in_window() {
    kv_window "$1"
    eval "$(xdotool search --onlyvisible --name "$1" | head -1 | xargs xdotool getwindowgeometry --shell)"
    if [ "$4" = from-bottom-right ]; then
        kv_click $((X + WIDTH - $2)) $((Y + HEIGHT - $3))
    else
        kv_click $((X + $2)) $((Y + $3))
    fi
}

# kv_type_into_file_dialog <title> <path>: the path typed and confirmed.
kv_type_into_file_dialog() {
    kv_window "$1"
    kv_type 40 "$2"
    kv_key Return
}

# kv_file <path>: the program has written the file: there, not empty, and
# the program done with the writing.
kv_file() {
    kv_wait "the file $1" "[ -s '$1' ]"
    kv_last="the writing of $1"
    kv_idle 0
}

# kv_save_as <path>: saved through the save dialog, the file written.
kv_save_as() {
    kv_key ctrl+s
    kv_type_into_file_dialog 名前を付けて保存 "$1"
    kv_file "$1"
}

# The file's identity, size and time of change, to the nanosecond.
kv_stamp() { stat -c '%i %s %y' "$1" 2>/dev/null; }

# kv_save_in_place <path>: Ctrl+S on a drawing that has its name.
kv_save_in_place() {
    kv_before=$(kv_stamp "$1")
    kv_key ctrl+s
    kv_wait "the drawing saved again as $1" "[ \"\$(kv_stamp '$1')\" != '$kv_before' ]"
    kv_last="the writing of $1"
    kv_idle 0
}

# kv_shot <file> [<crop>]: the settled screen.
kv_shot() {
    kv_settle
    if [ -n "$2" ]; then
        import -window root -crop "$2" "$1"
    else
        import -window root "$1"
    fi
}
