#!/bin/sh
# Draws a 3LDK with the program under Xvfb, as a user would, and turns the
# saved drawing into the README's picture with the program's own thumbnail.
# Usage (from the source folder, after a build):
#   doc/tools/make-screenshot.sh [build/src/program/kalvento3] [doc/screenshot-3ldk.png]
# Needs Xvfb and xdotool; settings go to a temporary home, never the user's.
# With KEEP_DRAWING set, the saved drawing is also copied there (the manual's
# pictures show it in the main window).
set -u
PROGRAM=$(realpath "${1:-build/src/program/kalvento3}")
PICTURE=$(realpath -m "${2:-doc/screenshot-3ldk.png}")
SIZE=${SIZE:-800}
export HOME XDG_CONFIG_HOME XDG_DATA_HOME KV_REGISTRY_FILE QT_QPA_PLATFORM=xcb DISPLAY=${DISPLAY_NO:-:49}
HOME=$(mktemp -d)
XDG_CONFIG_HOME=$HOME/config XDG_DATA_HOME=$HOME/data KV_REGISTRY_FILE=$HOME/registry.txt
DRAWING=$HOME/3ldk.ZCG
Xvfb "$DISPLAY" -screen 0 1280x900x24 2>/dev/null & xvfb=$!
sleep 2
# Screen places are those of the program's layout on this 1280 x 900 screen.
click() { xdotool mousemove $1 $2; sleep 0.4; xdotool click 1; sleep 1; }
key() { xdotool key "$@"; sleep 1; }
start() { "$PROGRAM" & program=$!; xdotool search --sync --name Kalvento3 >/dev/null; sleep 5; }
stop() { kill $program; wait $program; }
# The first start registers the room types; the 和室 then shows its tatami.
start; stop
sed -i '/RoomData\\和室\]/,/SheetViewOnOff/s/"SheetViewOnOff"=dword:00000000/"SheetViewOnOff"=dword:00000001/' "$KV_REGISTRY_FILE"
start
# Rooms snap to the 910 mm grid (25.6 px); a room is placed by its bottom-left corner.
click 27 136; click 135 212; click 249 304                    # 洋室 6帖
click 135 212; click 351 304                                  # 洋室 6帖
click 27 179; click 79 350; click 453 304                     # 和室 6帖
click 27 222; click 135 281; click 249 406                    # 台所 8帖, named ＬＤＫ
for i in $(seq 50); do xdotool search --onlyvisible --name 部屋名の設定 >/dev/null && break; sleep 0.2; done; sleep 1
key Tab; key End; key Return
click 27 265; click 78 350; click 351 330                     # 廊下2帖
click 27 309; click 78 281; click 453 355                     # 玄関2帖
click 27 352; click 135 212; click 351 381                    # 浴室2帖
click 135 350; click 402 381                                  # WC1帖
# Doors: two points on a wall and the side they open to.
click 92 102
door() { click 78 142; click $1 $2; click $3 $4; click $5 $6; }
door 299 304 324 304 312 290                                  # 洋室 to the LDK
door 376 304 401 304 388 290                                  # 洋室 to the hall
door 478 304 503 304 490 290                                  # 和室 to the entrance
door 350 304 350 330 338 317                                  # LDK to the hall
door 351 330 376 330 363 318                                  # hall to the bath
door 402 330 427 330 414 318                                  # hall to the toilet
door 453 355 478 355 465 342                                  # front door
# Two-pane windows in the outer walls.
window() { click 27 178; click 78 160; click $1 $2; click $3 $4; }
window 273 228 324 228; window 376 228 427 228; window 478 228 529 228
window 248 330 248 381; window 273 406 324 406
key ctrl+s
for i in $(seq 50); do xdotool search --onlyvisible --name 名前を付けて保存 >/dev/null && break; sleep 0.2; done; sleep 1
xdotool type --delay 40 "$DRAWING"; sleep 0.5; xdotool key Return
for i in $(seq 50); do [ -s "$DRAWING" ] && break; sleep 0.2; done; sleep 1
stop
kill $xvfb
QT_QPA_PLATFORM=offscreen "$PROGRAM" -Thumbnail "$SIZE" "$DRAWING" "$PICTURE"
[ -n "${KEEP_DRAWING:-}" ] && cp "$DRAWING" "$KEEP_DRAWING"
rm -rf "$HOME"
[ -s "$PICTURE" ] && echo "$PICTURE"
