#!/usr/bin/env bash
# The real parvell as a Wayland client of Weston, through Qt's Wayland platform, as ./run starts
# it on a Wayland desktop.
#
# On Weston's headless back end it opens, its client area has its size, and a screenshot of the
# compositor's output is kept. That back end has no seat, so nothing can be typed through it;
# for typing, the test starts Weston again on its X11 back end inside a private X server, whose
# keyboard Weston reads as a seat of its own: keys sent to that X server reach parvell only
# through Weston. The result is read back over AT-SPI, the one channel besides the screen that a
# Wayland client shares with other programs without a seat's focus.
#
#
# On the X11 back end the output is as high as Weston's panel and parvell's window together, so
# that Weston opens the window right below the panel and its bottom meets the output's: there a
# balloon tip below the lowest button would be cut off, and the test looks at where it and the
# combo box's list show. While the list is open, its keys are its own: Weston sends them to the
# window the list belongs to, not to the list, unlike X11.
#
#   wayland_test.sh PARVELL CHECK_SCREENSHOT CHECK_POPUP_SHOT OUTPUT_PNG
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=tests/app/app_test.sh
source "$here/app_test.sh"
# shellcheck source-path=SCRIPTDIR
source "$here/desktop_session.sh"

parvell=$1 check_screenshot=$2 check_popup_shot=$3 output=$4
readonly output_width=800 output_height=700
# Weston's panel is 32 pixels high; parvell's surface, with the frame Qt draws, 568.
readonly low_output_height=$((32 + 568))

at_exit stop_desktop_session

# Weston's own account of parvell's top-level surface: "x1 y1 x2 y2" of what it covers without
# the frame Qt draws around it (the opaque part), or nothing before it is on screen.
client_area() {
  weston-debug scene-graph 2>/dev/null |
    sed -n '/role xdg_toplevel.* of parvell/,/opaque/{s/.*\[opaque: (\([0-9]*\), \([0-9]*\)) -> (\([0-9]*\), \([0-9]*\))\].*/\1 \2 \3 \4/p}'
}

client_area_shown() {
  [[ -n $(client_area) ]]
}

start_app() {
  QT_QPA_PLATFORM=wayland "$parvell" >"$work/parvell.log" 2>&1 &
  app_pid=$!
  wait_until 30 client_area_shown
}

client_area_is_453_by_535() {
  local x1 y1 x2 y2
  read -r x1 y1 x2 y2 <<<"$(client_area)"
  echo "client area: $((x2 - x1))x$((y2 - y1)) at $x1,$y1 (placed by Weston)"
  ((x2 - x1 == 453 && y2 - y1 == 535))
}

screenshot_is_taken() {
  (cd "$work" && timeout 10 weston-screenshooter) >/dev/null 2>&1 || return 1
  mv "$work"/wayland-screenshot-*.png "$output" &&
    "$check_screenshot" "$output" "$output_width" "$output_height"
}

# Digits into the price box, which has the focus, then three Tabs to the calculate button and
# Space, all as keys of the X server that Weston reads. 10 up one 10 % limit is 11.
typed_calculation_works() {
  # The pointer rests on Weston's output, outside parvell, so that the X server sends the keys
  # to Weston.
  xdotool mousemove $((output_width - 10)) $((low_output_height - 10))
  xdotool type --delay 30 10
  xdotool key --delay 50 Tab Tab Tab space
  local result
  wait_until 5 result_is 11 || true
  result=$(result_shown)
  echo "result box over AT-SPI: $result"
  [[ $result == 11 ]]
}

# Weston draws no title bar, so Qt draws its own, with a maximise button whatever the window's
# flags say: 40 pixels left of the right edge of the frame Qt draws 3 pixels beside the client
# area, in the middle of its 30-pixel title bar. One click on it, then two quick ones (the second
# asks to be normal before Weston's answer to the first is applied), leave parvell running, normal,
# where it was and at its size.
maximise_button_leaves_it_as_it_was() {
  local before x1 y1 x2 y2 clicks
  before=$(client_area)
  read -r x1 y1 x2 y2 <<<"$before"
  xdotool mousemove $((x2 + 3 - 40)) $((y1 - 15))
  sleep 0.3
  for clicks in 1 2; do
    xdotool click --repeat "$clicks" --delay 0 1
    sleep 1
    wait_until 5 client_area_is "$before" || true
    echo "client area after $clicks quick click(s): $(client_area)"
    app_running && [[ $(client_area) == "$before" ]] || return 1
  done
}

# "x1 y1 x2 y2" of the one popup of parvell on Weston's output, or nothing while none is open.
popup_area() {
  weston-debug scene-graph 2>/dev/null |
    sed -n '/role xdg_popup.*PID '"$app_pid"',/{n;s/.*position: (\([0-9-]*\), \([0-9-]*\)) -> (\([0-9-]*\), \([0-9-]*\)).*/\1 \2 \3 \4/p}'
}

popup_open() {
  [[ -n $(popup_area) ]]
}

popup_closed() {
  [[ -z $(popup_area) ]]
}

# shoot NAME: a screenshot of Weston's output into $work/NAME.png.
shoot() {
  (cd "$work" && timeout 10 weston-screenshooter) >/dev/null 2>&1 || return 1
  mv "$work"/wayland-screenshot-*.png "$work/$1.png"
}

shoot_without_popup() {
  popup_closed && shoot without-popup
}

# popup_shown_whole WHAT LOWEST: the popup lies on the output, above the output's row LOWEST,
# and a screenshot shows it drawn there at both ends.
popup_shown_whole() {
  local what=$1 lowest=$2 x1 y1 x2 y2
  read -r x1 y1 x2 y2 <<<"$(popup_area)"
  echo "$what at $x1,$y1 -> $x2,$y2 on the ${output_width}x$low_output_height output"
  shoot "with-$what" &&
    "$check_popup_shot" "$work/without-popup.png" "$work/with-$what.png" "$x1" "$y1" "$x2" "$y2" &&
    ((y2 <= lowest))
}

# The balloon tip of the lower 上导出 (按钮4, 39 x 17 at 233,479 of the client area), which
# shows after the pointer rests on it: above the button, whole, since below it the output ends.
export_tip_shows_whole_above() {
  local x1 y1 x2 y2
  read -r x1 y1 x2 y2 <<<"$(client_area)"
  xdotool mousemove $((x1 + 252)) $((y1 + 487))
  wait_until 5 popup_open || return 1
  popup_shown_whole balloon-tip $((y1 + 479))
}

# The combo box's list (涨/跌, 40 x 20 at 103,87, its arrow at the right end), whole on the
# output; then its keys: the arrows and Tab move in it and leave it open, Esc closes it alone.
# parvell lives on with what was typed and worked out before: 10 and its result, 11.
combo_list_shows_whole() {
  local x1 y1 x2 y2
  read -r x1 y1 x2 y2 <<<"$(client_area)"
  xdotool mousemove $((x1 + 139)) $((y1 + 97))
  sleep 0.3
  xdotool click 1
  wait_until 5 popup_open || return 1
  popup_shown_whole combo-list $low_output_height
}

combo_list_keeps_its_keys() {
  local key
  for key in Down Up Left Right Tab shift+Tab; do
    xdotool key "$key"
    sleep 0.3
    if ! { app_running && popup_open; }; then
      echo "the list or parvell closed on $key"
      return 1
    fi
  done
  xdotool key Escape
  wait_until 5 popup_closed || return 1
  sleep 0.5
  app_running && [[ $(text_of text 股票价格) == 10 ]] && result_is 11
}

text_of() {
  /usr/bin/python3 "$here/screen_reader_client.py" text "$app_pid" "$1" "$2"
}

client_area_is() {
  [[ $(client_area) == "$1" ]]
}

result_shown() {
  text_of text 最终价格
}

result_is() {
  [[ $(result_shown) == "$1" ]]
}

main() {
  start_private_runtime "$work"
  start_dbus_session "$work"

  start_weston "$work" headless --backend=headless-backend.so --use-pixman \
    --width=$output_width --height=$output_height
  check "parvell opens on Weston's headless back end" start_app
  check "its client area is 453 x 535" client_area_is_453_by_535
  check "a screenshot of it is taken" screenshot_is_taken
  stop_app
  kill "$weston_pid"
  wait "$weston_pid" || true

  start_xvfb "$work"
  start_screen_reader_bus
  start_weston "$work" x11 --backend=x11-backend.so --use-pixman \
    --width=$output_width --height=$low_output_height
  check "parvell opens on Weston's X11 back end" start_app
  check "the maximise button of Qt's title bar leaves it as it was" \
    maximise_button_leaves_it_as_it_was
  check "a calculation typed through Weston's seat works" typed_calculation_works
  xdotool mousemove $((output_width - 10)) $((low_output_height - 10))
  check "a screenshot without popups is taken" wait_until 5 shoot_without_popup
  check "the tip of the lowest 上导出 shows whole, above it" export_tip_shows_whole_above
  xdotool mousemove $((output_width - 10)) $((low_output_height - 10))
  wait_until 5 popup_closed || true
  check "the 涨/跌 list shows whole" combo_list_shows_whole
  check "keys in the open list stay in it; Esc closes it alone" combo_list_keeps_its_keys
  checks_passed
}

main
