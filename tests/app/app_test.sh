# shellcheck shell=bash
# Sourced by the tests that drive a real program: a work folder, the program they start, a private
# X server, and one way to report a failure. Whatever ends the test, the program and everything
# else it started are stopped and the folder is removed.
#
# A test sets app_pid when it starts the program, with its output in $work/parvell.log, and names
# with at_exit what else it starts (the first named stops first, after the program).

# shellcheck source=scripts/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"

work=$(mktemp -d)
app_pid=
# The program's top-level window, for the tests that send it input.
# shellcheck disable=SC2034
window=
failures=0
exit_steps=()

# at_exit FUNCTION: calls FUNCTION when the test ends, before the X server stops.
at_exit() {
  exit_steps+=("$1")
}

stop_app() {
  if [[ -n $app_pid ]]; then
    kill "$app_pid" 2>/dev/null || true
    # Reaps it where it is this shell's child; a program started by another is not.
    wait "$app_pid" 2>/dev/null || true
    app_pid=
  fi
}

end_test() {
  local step
  stop_app
  for step in "${exit_steps[@]}"; do
    "$step"
  done
  stop_xvfb
  rm -rf "$work"
}
trap end_test EXIT

# start_app_on_x PROGRAM: starts PROGRAM on the X server and sets window to its top-level window
# once that is mapped.
start_app_on_x() {
  QT_QPA_PLATFORM=xcb "$1" >"$work/parvell.log" 2>&1 &
  app_pid=$!
  # shellcheck disable=SC2034
  window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1) ||
    fail "no window of parvell was mapped"
}

# start_wine_app WINE_RUN PROGRAM: starts the Windows build's PROGRAM under Wine and sets window to
# its top-level window once that shows, waiting up to a minute: Wine names its class after the
# program.
start_wine_app() {
  "$1" "$2" >"$work/parvell.log" 2>&1 &
  app_pid=$!
  local tries
  for ((tries = 0; tries < 600; tries++)); do
    window=$(xdotool search --onlyvisible --class parvell.exe 2>/dev/null | head -n 1) || true
    [[ -n $window ]] && return 0
    kill -0 "$app_pid" 2>/dev/null || fail "parvell.exe ended before its window showed"
    sleep 0.1
  done
  fail "no window of parvell.exe showed within a minute"
}

# A process that is gone, or a zombie nobody has reaped yet, is not running.
app_running() {
  [[ -r /proc/$app_pid/stat ]] && [[ $(cut -d' ' -f3 "/proc/$app_pid/stat") != Z ]]
}

fail() {
  echo "FAIL: $*" >&2
  echo "--- parvell's output:" >&2
  cat "$work/parvell.log" >&2 2>/dev/null || true
  exit 1
}

# check WHAT COMMAND...: one of several checks; a failed one is counted and the test goes on.
check() {
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAIL: $what" >&2
    failures=$((failures + 1))
  fi
}

# Ends the checks: the test fails, with the program's output, when any of them failed.
checks_passed() {
  ((failures == 0)) || fail "$failures of the checks failed"
}
