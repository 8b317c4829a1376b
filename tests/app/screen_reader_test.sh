#!/usr/bin/env bash
# The real parvell with a real screen reader's stack: the AT-SPI bus of a private D-Bus session
# and a client reading it (screen_reader_client.py), under Openbox on a private X server, so that
# the window is active and has the focus as on a desktop.
#
#   screen_reader_test.sh PARVELL
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=scripts/xvfb.sh
source "$here/../../scripts/xvfb.sh"
# shellcheck source-path=SCRIPTDIR
source "$here/desktop_session.sh"

parvell=$1
work=$(mktemp -d)
app_pid=

cleanup() {
  if [[ -n $app_pid ]]; then
    kill "$app_pid" 2>/dev/null || true
  fi
  stop_desktop_session
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- parvell's output:" >&2
  cat "$work/parvell.log" >&2 || true
  exit 1
}

main() {
  start_xvfb "$work"
  start_private_runtime "$work"
  start_dbus_session "$work"
  start_screen_reader_bus
  start_openbox "$work"
  QT_QPA_PLATFORM=xcb "$parvell" >"$work/parvell.log" 2>&1 &
  app_pid=$!
  local window
  window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1) ||
    fail "no window of parvell was mapped"
  timeout 60 /usr/bin/python3 "$here/screen_reader_client.py" check "$app_pid" "$window" ||
    fail "the screen reader found faults"
}

main
