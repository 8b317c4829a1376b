#!/usr/bin/env bash
# The real parvell with a real screen reader's stack: the AT-SPI bus of a private D-Bus session
# and a client reading it (screen_reader_client.py), under Openbox on a private X server, so that
# the window is active and has the focus as on a desktop. On the same bus, the announcements of
# accessible_names_test, which need a screen reader listening, are heard inside the program.
#
#   screen_reader_test.sh PARVELL ACCESSIBLE_NAMES_TEST
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=tests/app/app_test.sh
source "$here/app_test.sh"
# shellcheck source-path=SCRIPTDIR
source "$here/desktop_session.sh"

parvell=$1
names_test=$2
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
  stop_app
  check "every changed text is announced inside the program" announcements_heard
  checks_passed
}

# Run, not skipped: they skip where no screen reader listens.
announcements_heard() {
  local log=$work/announcements.log
  if QT_QPA_PLATFORM=xcb timeout 60 "$names_test" --gtest_filter='Changes/AnnouncementTest.*:AnnouncementTest.*:Buttons/SpeechTest.TheScreenReaderIsToldOnce/*:ResultSpeechTest.TheSameResultIsSaidAgain' \
    >"$log" 2>&1 && ! grep -q '^\[  SKIPPED' "$log"; then
    return 0
  fi
  cat "$log" >&2
  return 1
}

main
