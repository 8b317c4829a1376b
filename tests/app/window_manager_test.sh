#!/usr/bin/env bash
# The real parvell under a real window manager (Openbox) on a private X server: where and how big
# its frame is, what the window manager lets the user do with it, what it shows as title and
# icon, where the keyboard focus starts, and that Alt+F4 closes it with exit code 0. Given a
# screen size and a scale factor, only where the frame opens on such a screen.
#
#   window_manager_test.sh PARVELL [WIDTHxHEIGHT SCALE]
set -euo pipefail
# shellcheck source=tests/app/app_test.sh
source "$(dirname "$0")/app_test.sh"
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/desktop_session.sh"

parvell=$1
readonly screen_width=1280 screen_height=1024
readonly client_width=453 client_height=535
readonly title="Parvellv0.7.3（By Tesmor）bbs.chaogu-luntan.example"

at_exit stop_desktop_session

start_app() {
  start_app_on_x "$parvell"
  # The window manager frames the window after it is mapped; the frame's size comes with it. On a
  # busy machine, a window manager just started can take its time.
  wait_until 30 frame_known || fail "Openbox gave the window no frame"
}

frame_known() {
  xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '='
}

# Sets the client's size (width, height), the frame's extents (frame_left, frame_right, frame_top,
# frame_bottom) and the frame's place and outer size (outer_x, outer_y, outer_width, outer_height).
measure() {
  local info extents client_x client_y
  info=$(xwininfo -id "$window")
  client_x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  client_y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  width=$(sed -n 's/^ *Width: *//p' <<<"$info")
  height=$(sed -n 's/^ *Height: *//p' <<<"$info")
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,//g')
  read -r frame_left frame_right frame_top frame_bottom <<<"$extents"
  outer_x=$((client_x - frame_left))
  outer_y=$((client_y - frame_top))
  outer_width=$((width + frame_left + frame_right))
  outer_height=$((height + frame_top + frame_bottom))
}

client_keeps_its_size() {
  measure
  [[ $width == "$client_width" && $height == "$client_height" ]]
}

# The program places its frame as if it were 459 x 563, the outer size of a Windows frame; Openbox's
# own frame is a few pixels smaller, so its middle is that much off the screen's.
opens_centred() {
  measure
  echo "frame: ${outer_width}x${outer_height} at ${outer_x},${outer_y}" \
    "(left $frame_left, right $frame_right, top $frame_top, bottom $frame_bottom)"
  ((outer_x == (screen_width - 459) / 2 && outer_y == (screen_height - 563) / 2))
}

allowed_actions() {
  xprop -id "$window" _NET_WM_ALLOWED_ACTIONS
}

offers_no_maximise_or_resize() {
  local actions
  actions=$(allowed_actions)
  echo "$actions"
  grep -q _NET_WM_ACTION_CLOSE <<<"$actions" && grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions" &&
    grep -q _NET_WM_ACTION_MOVE <<<"$actions" &&
    ! grep -qE '_NET_WM_ACTION_(MAXIMIZE|RESIZE)' <<<"$actions"
}

# Like any other window, it goes behind the one a user brings forward.
stays_among_the_others() {
  ! xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE
}

# What a user would try: a double click on the title bar (Openbox maximises on it), a drag of the
# frame's bottom right corner, and a program asking for another size.
resize_attempts_leave_the_size() {
  measure
  xdotool mousemove $((outer_x + outer_width / 2)) $((outer_y + frame_top / 2)) click --repeat 2 1
  sleep 0.5
  client_keeps_its_size || return 1
  xdotool mousemove $((outer_x + outer_width - 1)) $((outer_y + outer_height - 1)) mousedown 1 \
    mousemove $((outer_x + outer_width + 100)) $((outer_y + outer_height + 80)) mouseup 1
  sleep 0.5
  client_keeps_its_size || return 1
  xdotool windowsize "$window" 700 700
  sleep 0.5
  client_keeps_its_size && ! xprop -id "$window" _NET_WM_STATE | grep -q MAXIMIZED
}

# Openbox offers full screen to every normal window, fixed size or not; asked for it (as
# `wmctrl -b add,fullscreen` or a keyboard binding does), the window returns at once to its frame,
# place and size.
full_screen_request_leaves_it_as_it_was() {
  measure
  local before="${outer_x},${outer_y} ${width}x${height}"
  wmctrl -i -r "$window" -b add,fullscreen
  sleep 1
  wait_until 5 client_keeps_its_size || true
  measure
  echo "after the request: ${outer_x},${outer_y} ${width}x${height}," \
    "$(xprop -id "$window" _NET_WM_STATE)"
  [[ "${outer_x},${outer_y} ${width}x${height}" == "$before" ]] &&
    ! xprop -id "$window" _NET_WM_STATE | grep -q FULLSCREEN
}

# Openbox tells what it took as the window's title in _OB_APP_TITLE.
title_is_shown() {
  xprop -id "$window" _NET_WM_NAME | grep -qF "= \"$title\"" &&
    xprop -id "$window" _OB_APP_TITLE | grep -qF "= \"$title\""
}

has_icon_in_three_sizes() {
  local icon
  icon=$(xprop -id "$window" _NET_WM_ICON)
  grep -q 'Icon (64 x 64)' <<<"$icon" && grep -q 'Icon (48 x 48)' <<<"$icon" &&
    grep -q 'Icon (32 x 32)' <<<"$icon"
}

# Typed digits land in the price box: the limit price worked out from them shows in the result
# box, read back with Ctrl+C. Three Tabs lead from the price box to the calculate button.
focus_starts_in_the_price_box() {
  xdotool type --delay 20 123
  xdotool key --delay 50 Tab Tab Tab space shift+Tab ctrl+a ctrl+c
  sleep 0.3
  local copied
  copied=$(timeout 5 xclip -o -selection clipboard)
  echo "result box: $copied"
  [[ $copied == 135.3 ]]
}

closes_with_alt_f4() {
  xdotool key alt+F4
  local status=0
  timeout 10 tail --pid="$app_pid" -f /dev/null || return 1
  wait "$app_pid" || status=$?
  app_pid=
  echo "exit code: $status"
  ((status == 0))
}

# title_bar_on_screen SIZE SCALE: on a screen of SIZE (WIDTHxHEIGHT) at the scale factor SCALE, where
# the frame is higher than the screen, the frame starts at the top of the screen, its title bar
# there for the mouse to move, minimise or close the window, and stays centred across.
title_bar_on_screen() {
  local size=$1 scale=$2
  start_xvfb "$work" -screen 0 "${size}x24"
  start_openbox "$work"
  QT_SCALE_FACTOR=$scale start_app
  # Openbox sets the frame's extents before it has moved the window into its frame.
  wait_until 10 frame_on_screen "${size%x*}"
  local status=$?
  echo "frame at ${size}, x${scale}: ${outer_width}x${outer_height} at ${outer_x},${outer_y}"
  return "$status"
}

frame_on_screen() {
  measure
  ((frame_top > 0 && outer_y == 0 && outer_x > 0 && outer_x + outer_width < $1))
}

main() {
  if (($# == 2)); then
    check "at $2x on $1 the title bar is on the screen" title_bar_on_screen "$1" "$2"
    checks_passed
    return
  fi
  start_xvfb "$work"
  start_openbox "$work"
  start_app
  check "opens centred on the screen with its frame" opens_centred
  check "the window manager offers no maximise or resize" offers_no_maximise_or_resize
  check "it does not stay above other windows" stays_among_the_others
  check "maximising and resizing leave the size" resize_attempts_leave_the_size
  check "a full screen request leaves it as it was" full_screen_request_leaves_it_as_it_was
  check "the window manager shows the title" title_is_shown
  check "the window has its icon in 64, 48 and 32 pixels" has_icon_in_three_sizes
  check "the focus starts in the price box" focus_starts_in_the_price_box
  check "Alt+F4 closes the window and the program exits with 0" closes_with_alt_f4
  checks_passed
}

main "${@:2}"
