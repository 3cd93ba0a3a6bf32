#!/bin/sh
# Makes the manual's screen pictures with the program itself under Xvfb, as a
# user sees it: the main window over a 3LDK, the parts palette on its 建 具
# page, the initial-settings sheet 作図設定 and every settings dialog.
# Usage (from the source folder, after a build):
#   doc/tools/make-manual-pictures.sh [build/src/program/kalvento3] [doc/pictures] [drawing]
# The drawing shown is the one given, else the 3LDK that the test build's
# kv_write_plans draws with the room tool, else the README's 3LDK drawn first
# by make-screenshot.sh (whose timed clicks need a machine at rest).
# Needs Xvfb, xdotool and ImageMagick. The program runs in a fresh home
# folder named as a user's (KV_PICTURE_HOME, /home/user unless set), made for
# the run and removed after it, so that the folders the dialogs show are those
# a user sees, never the build's or the user's own. Menus are opened with
# their keys; only the palette's page tab is clicked, at its place in the
# main window.
set -u
PROGRAM=$(realpath "${1:-build/src/program/kalvento3}")
FOLDER=$(realpath -m "${2:-doc/pictures}")
TOOLS=$(dirname "$(realpath "$0")")
export HOME XDG_CONFIG_HOME XDG_DATA_HOME KV_REGISTRY_FILE QT_QPA_PLATFORM=xcb DISPLAY=${DISPLAY_NO:-:47}
HOME=${KV_PICTURE_HOME:-/home/user}
# Someone's folder is never taken over, nor removed at the end.
mkdir "$HOME" 2>/dev/null || { echo "make-manual-pictures: $HOME exists; name a new folder in KV_PICTURE_HOME" >&2; exit 1; }
trap 'rm -rf "$HOME"' EXIT
XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share KV_REGISTRY_FILE=$HOME/.config/Kalvento3/registry
WORK=$HOME/.cache/manual-pictures
DRAWING=$HOME/3ldk.ZCG
mkdir -p "$FOLDER" "$WORK" "$HOME/.config/Kalvento3"

fail() { echo "make-manual-pictures: $*" >&2; [ -n "${program:-}" ] && kill "$program"; kill "$xvfb"; exit 1; }
# The window of that exact title, once it shows; 30 s (or the seconds given) at most.
window() {
    for i in $(seq $((${2:-30} * 5))); do
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.2
    done
    return 1
}
# A window's picture once it has stopped changing (painting done); 20 s at most.
capture() {
    last=
    for i in $(seq 40); do
        import -window "$1" "$2.tmp.png" || return 1
        now=$(convert "$2.tmp.png" rgb:- | md5sum)
        [ "$now" = "$last" ] && { mv "$2.tmp.png" "$2"; return 0; }
        last=$now
        sleep 0.5
    done
    return 1
}
menu() { xdotool windowfocus --sync "$main"; xdotool key "$@"; }

WRITE_PLANS=$(dirname "$PROGRAM")/../../tests/support/plangen/kv_write_plans
if [ $# -ge 3 ]; then
    cp "$3" "$DRAWING"
elif [ -x "$WRITE_PLANS" ]; then
    QT_QPA_PLATFORM=offscreen "$WRITE_PLANS" --3ldk "$HOME" 3ldk.ZCG
else
    KEEP_DRAWING=$DRAWING DISPLAY_NO=:46 "$TOOLS/make-screenshot.sh" "$PROGRAM" "$WORK/3ldk.png" >/dev/null
fi
[ -s "$DRAWING" ] || { echo "make-manual-pictures: the 3LDK was not drawn" >&2; exit 1; }

Xvfb "$DISPLAY" -screen 0 1280x900x24 2>/dev/null & xvfb=$!
for i in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.2; done
"$PROGRAM" "$DRAWING" & program=$!
main=$(window "Kalvento3( - .*)?") || fail "the main window did not show"
# A roomier main window; the drawing's window fills it.
xdotool windowsize --sync "$main" 1024 700

# The drawing's own menus come once it is open: until then 設定 is not there.
for i in $(seq 15); do
    menu alt+o r
    room=$(window "部屋設定" 2) && break
done
[ -n "${room:-}" ] || fail "部屋設定 did not open"
capture "$room" "$FOLDER/room-settings.png" || fail "no picture of 部屋設定"
xdotool key Escape

menu alt+o n
sheet=$(window "作図設定") || fail "作図設定 did not open"
# The last tab: the items that 初期値の適用 applies.
for i in 1 2 3 4 5; do xdotool key ctrl+Tab; done
capture "$sheet" "$FOLDER/drawing-settings.png" || fail "no picture of 作図設定"
xdotool key Escape

# settings <menu keys> <title> <picture>: the dialog the keys open, pictured
# as it first shows, and closed unchanged.
settings() {
    keys=$1 title=$2 picture=$3
    # shellcheck disable=SC2086
    menu $keys
    dialog=$(window "$title") || fail "$title did not open"
    capture "$dialog" "$FOLDER/$picture" || fail "no picture of $title"
    xdotool windowfocus --sync "$dialog" key Escape
    for i in $(seq 50); do window "$title" 0 >/dev/null || return 0; sleep 0.2; done
    fail "$title did not close"
}
settings "alt+o w" "壁設定" wall-settings.png
settings "alt+o h" "住宅設備設定" fittings-settings.png
settings "alt+o t" "文字設定" text-settings.png
settings "alt+o i" "画像設定" image-settings.png
settings "alt+o d" "方位計の設定" compass-settings.png
settings "alt+o g" "グリッド設定" grid-settings.png
settings "alt+o a" "初期値適用選択" apply-settings.png
# ﾌﾛｰﾘﾝｸﾞ設定 has no key of its own: the sixth item of 作成.
settings "alt+c Down Down Down Down Down Return" "ﾌﾛｰﾘﾝｸﾞ設定" flooring-settings.png

# The drawing tiled over the whole work area and shown whole. ウィンドウ is
# reached from 設定, its neighbour: its key W is also 作図's.
menu alt+o Right t
menu alt+d w
capture "$main" "$FOLDER/main-window.png" || fail "no picture of the main window"

# The palette on its fittings page, cut from the main window under the tool bar.
xdotool mousemove --window "$main" 92 102 click 1
capture "$main" "$WORK/palette-page.png" || fail "no picture of the palette"
convert "$WORK/palette-page.png" -crop 186x546+0+67 +repage "$FOLDER/palette.png"

kill "$program"; wait "$program"
kill "$xvfb"
ls "$FOLDER"/*.png
