# shellcheck shell=bash
# Sourced by the window tests and the start-up benchmarks: a private X server for the programs
# they start.

# start_xvfb DIR [OPTION...]: starts Xvfb on a free display with the options given, logging into
# DIR, and exports DISPLAY. Sets xvfb_pid for stop_xvfb.
start_xvfb() {
  local dir=$1
  shift
  # Xvfb writes its display number once it accepts connections; a number left from an earlier
  # server in DIR would be read before the new one's file is opened.
  rm -f "$dir/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp "$@" 3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb_pid=$!
  local tries
  for ((tries = 0; tries < 100; tries++)); do
    if [[ -s $dir/display ]]; then
      DISPLAY=":$(<"$dir/display")"
      export DISPLAY
      return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "Xvfb did not start:" >&2
  cat "$dir/xvfb.log" >&2
  return 1
}

stop_xvfb() {
  if [[ -n ${xvfb_pid:-} ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
}
