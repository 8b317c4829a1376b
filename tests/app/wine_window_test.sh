#!/usr/bin/env bash
# Starts the Windows build of parvell under Wine on a private X server, works a limit price and a
# position cost and a profit and loss calculation through the real window as a person would,
# reads each result back through the clipboard, which Wine shares with X, and saves a screenshot.
#
#   wine_window_test.sh WINE_RUN WINE_PREFIX PARVELL_EXE OUTPUT_PNG
# WINE_RUN and WINE_PREFIX are packaging/windows/wine-run and wine-prefix. The test makes a Wine
# prefix of its own: the one the other tests share has its desktop on no display.
set -euo pipefail
# shellcheck source=tests/app/app_test.sh
source "$(dirname "$0")/app_test.sh"

wine_run=$1 wine_prefix=$2 parvell=$3 output=$4

stop_wine() {
  wineserver -k 2>/dev/null || true
}
at_exit stop_wine

start_app() {
  start_wine_app "$wine_run" "$parvell"
  xdotool windowfocus --sync "$window"
}

# click X Y [BUTTON]: a click at client coordinates X, Y.
click() {
  xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"
  sleep 0.2
}

# retype X Y TEXT: clicks into the edit box at X, Y and replaces its text by TEXT.
retype() {
  click "$1" "$2"
  xdotool key ctrl+a
  xdotool type --delay 30 "$3"
}

# expect_clipboard WHAT WANT: compares what the last copy put on the clipboard.
expect_clipboard() {
  sleep 0.3
  local got
  got=$(xclip -o -selection clipboard 2>/dev/null) || got="<nothing on the clipboard>"
  [[ $got == "$2" ]] || fail "$1 gave '$got', expected '$2'"
  echo "ok: $1 gave '$got'"
}

# expect_box X Y WANT: selects the whole text of the box at X, Y and copies it.
expect_box() {
  click "$1" "$2"
  xdotool key ctrl+a ctrl+c
  expect_clipboard "the box at $1,$2" "$3"
}

# expect_number X Y WANT: copies the number the result at X, Y shows through its menu's second
# entry, 复制数值.
expect_number() {
  click "$1" "$2" 3
  xdotool key Down Down Return
  expect_clipboard "复制数值 of the result at $1,$2" "$3"
}

drive_app() {
  # Limit price: 10 yuan, 2 moves up at 10 %.
  retype 60 96 10
  retype 184 96 2
  click 364 94
  expect_box 276 96 12.1

  # Position cost: 1000 held at 10, 1000 more bought at 8.5.
  retype 69 412 1000
  retype 165 412 10
  retype 251 412 1000
  retype 340 412 8.5
  click 364 472
  expect_box 79 482 2000
  expect_box 187 482 9.25

  # Profit and loss: 1000 held at 10, valued at 8.
  retype 60 216 1000
  retype 149 216 10
  retype 241 216 8
  click 364 273
  expect_number 352 218 10000
  expect_number 79 289 -2000
}

main() {
  start_xvfb "$work"
  export WINEPREFIX=$work/wine
  "$wine_prefix" "$WINEPREFIX" >"$work/wine-prefix.log" 2>&1 || fail "cannot make a Wine prefix"
  start_app
  drive_app
  kill -0 "$app_pid" 2>/dev/null || fail "parvell.exe ended while it was being used"
  xwd -silent -id "$window" | convert xwd:- "png:$output" || fail "could not take the screenshot"
  xdotool key Escape
  wait "$app_pid" || fail "parvell.exe did not end with exit code 0 after Esc"
  app_pid=
  echo "screenshot: $output"
}

main
