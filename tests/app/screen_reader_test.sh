#!/usr/bin/env bash
# The real parvell with a real screen reader's stack: the AT-SPI bus of a private D-Bus session
# and a client reading it (screen_reader_client.py), under Openbox on a private X server, so that
# the window is active and has the focus as on a desktop.
#
#   screen_reader_test.sh PARVELL
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=tests/app/app_test.sh
source "$here/app_test.sh"
# shellcheck source-path=SCRIPTDIR
source "$here/desktop_session.sh"

parvell=$1
at_exit stop_desktop_session

main() {
  start_xvfb "$work"
  start_private_runtime "$work"
  start_dbus_session "$work"
  start_screen_reader_bus
  start_openbox "$work"
  start_app_on_x "$parvell"
  timeout 60 /usr/bin/python3 "$here/screen_reader_client.py" check "$app_pid" "$window" ||
    fail "the screen reader found faults"
}

main
