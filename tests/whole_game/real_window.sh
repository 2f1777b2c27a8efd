#!/usr/bin/env bash
# Installs the game, then plays it in a real 1280 x 768 window with real pointer events: through the screens and
# level 1 to its stored key. Needs a display of that size. Usage: real_window.sh BUILD_FOLDER
set -euo pipefail

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cmake --install "$1" --prefix "$work/prefix" >/dev/null
cd /
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy SDL_LOGGING=debug
readonly game=$work/prefix/bin/tavrello log=$work/log

fail() {
    echo "FAILED: $*" >&2
    tail -n 20 "$log" >&2
    exit 1
}

# Usage: await WHAT COMMAND... Repeats the command until it succeeds.
await() {
    for _ in {1..12}; do
        "${@:2}" && return
        sleep 1
    done
    fail "$1"
}

logged() { grep -qF "$1" "$log"; }

launch() {
    env "$@" "$game" 2>"$log" &
    pid=$!
    await "no first frame" logged "first frame"
    window=$(xdotool search --onlyvisible --name '^tavrello$')
    xdotool windowfocus --sync "$window"
}

# Points are the game's own: y up, and x from -128 at the window's left edge.
point() { echo mousemove $(($1 + 128)) $((768 - $2)) sleep 0.008; }

# Usage: stroke X Y [X Y]... Presses at the first point, moves through the others in small steps and lets go.
stroke() {
    local x=$1 y=$2 step moves
    moves="$(point "$x" "$y") mousedown 1"
    while shift 2 && (($# > 0)); do
        for step in {1..20}; do moves+=" $(point $((x + ($1 - x) * step / 20)) $((y + ($2 - y) * step / 20)))"; done
        x=$1 y=$2
    done
    # shellcheck disable=SC2086
    xdotool $moves mouseup 1
}

# Each step below is harmless when repeated, so it is tried until the log shows that it has worked.
enter_level_selection() {
    stroke 403 323
    sleep 7
    xdotool key Escape
    kill -0 "$pid" || fail "Escape ended the game outside the home screen"
}

unscrew() {
    local x=$1 y=$2
    stroke 520 410
    sleep 2
    stroke 255 131 $((x - 135)) $((y - 30))
    local turn=($((x - 35)) "$y" "$x" $((y - 35)) $((x + 35)) "$y" "$x" $((y + 35)))
    stroke "${turn[@]}" "${turn[@]}" "${turn[@]}"
    logged "inetersect $3 "
}

rub_clean() {
    stroke 520 410
    sleep 3
    stroke 785 129 490 260
    sleep 2.5
    stroke 88 585 548 426 654 468 335 370 654 468 335 370 654 468
    (($(grep -cF 'count_point   23' "$log") == $1))
}

press_power() {
    stroke 660 311
    grep -qx 'level_1_complete=1' "$work/data/tavrello/progress.ini" 2>/dev/null
}

[[ -f $work/prefix/share/applications/tavrello.desktop && -f $work/prefix/share/icons/hicolor/scalable/apps/tavrello.svg ]]

if env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$game" 2>"$log" || ! logged "Cannot open a window"; then
    fail "no clear failure without a display"
fi

# In software and without a sound device: home, level selection, a swipe, home again, and Escape.
launch SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=none
xdotool getwindowgeometry "$window" | grep -q 1280x768 || fail "the window has the wrong size"
sleep 6
enter_level_selection
stroke 700 60 400 60
sleep 1.5
stroke -29 704
sleep 3
xdotool key Escape
await "Escape did not end the game from the home screen" eval "! kill -0 $pid 2>/dev/null"
wait "$pid" || fail "the game ended with an error"

launch
sleep 6
enter_level_selection
stroke 512 384
sleep 3
await "screw 1" unscrew 441 526 "val_incremnt.. 16"
await "screw 2" unscrew 598 526 "val_incremnt1.. 13"
await "screw 3" unscrew 443 242 "val_incremnt2.. 13"
await "screw 4" unscrew 621 249 "val_incremnt3.. 13"
await "module 1" rub_clean 1
await "module 2" rub_clean 2
await "level 1 was not stored" press_power
! grep WARN "$log" || fail "the game gave warnings"

kill "$pid" # SDL takes this as the window's closing
wait "$pid" || fail "the game did not close cleanly"

# Started again, the game has kept level 1: the arrows lead past the open card 2 to card 3, which stays shut, and back
# to card 2, which opens level 2. Each level writes its own line when a touch ends there.
open_level_2() {
    stroke 512 384
    sleep 5
    stroke 512 200
    logged "point_dirt_bottom["
}
launch
sleep 6
enter_level_selection
stroke 967 384
sleep 1.5
stroke 967 384
sleep 1.5
stroke 512 384
sleep 3
stroke 60 384
sleep 1.5
await "level 2 did not open from its card" open_level_2
! logged "point_rotate_second_zoom[" || fail "the shut card of level 3 opened its level"
kill "$pid"
wait "$pid" || fail "the game did not close cleanly"
echo "Level 1 was played to its key in a real window, and opened level 2 when the game was started again."
