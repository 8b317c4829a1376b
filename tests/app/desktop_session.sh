# shellcheck shell=bash
# Sourced by the tests that run the program inside parts of a real desktop: a private D-Bus
# session, a window manager, a Wayland compositor. Each start_* records what it started, and
# stop_desktop_session ends it; call it from the test's EXIT trap.

desktop_pids=()

# wait_until SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds; fails
# after SECONDS.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# start_private_runtime DIR: a private XDG_RUNTIME_DIR (Wayland sockets, the accessibility bus).
start_private_runtime() {
  XDG_RUNTIME_DIR=$1/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
}

# start_dbus_session DIR: a session bus of our own, so that the accessibility bus it starts on
# demand is ours too. Services it starts write to DIR/dbus.log, never to the test's output.
start_dbus_session() {
  local dir=$1
  dbus-daemon --session --nofork --nopidfile --print-address=3 \
    3>"$dir/dbus-address" >"$dir/dbus.log" 2>&1 &
  desktop_pids+=($!)
  wait_until 10 test -s "$dir/dbus-address" || {
    echo "the D-Bus session did not start:" >&2
    cat "$dir/dbus.log" >&2
    return 1
  }
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dir/dbus-address")
  export DBUS_SESSION_BUS_ADDRESS
}

# descendants PID: the processes PID started, and theirs, deepest first.
descendants() {
  local child
  for child in $(pgrep -P "$1" || true); do
    descendants "$child"
    echo "$child"
  done
}

# Ends what was started, last first, with what it started in turn: the bus starts the accessibility
# bus's launcher on demand, which would otherwise outlive the test and keep its output open.
stop_desktop_session() {
  local pid i
  for ((i = ${#desktop_pids[@]} - 1; i >= 0; i--)); do
    pid=${desktop_pids[i]}
    # shellcheck disable=SC2046 # one word per process
    kill $(descendants "$pid") "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  desktop_pids=()
}

openbox_ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# start_openbox DIR: Openbox with its Debian defaults (theme, Alt+F4, title bar double click) on
# $DISPLAY, whatever the user running the test has configured.
start_openbox() {
  local dir=$1
  XDG_CONFIG_HOME=$dir/config openbox --sm-disable >"$dir/openbox.log" 2>&1 &
  desktop_pids+=($!)
  wait_until 10 openbox_ready || {
    echo "Openbox did not start:" >&2
    cat "$dir/openbox.log" >&2
    return 1
  }
}

# start_screen_reader_bus: the accessibility bus of the session, with a screen reader announced
# on it, as a desktop with a screen reader running has them before any program starts.
start_screen_reader_bus() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
    variant:boolean:true >/dev/null
}

# start_weston DIR SOCKET ARGS...: Weston on the Wayland socket SOCKET of the private runtime,
# with its debug protocol (scene graph, screenshots) on; exports WAYLAND_DISPLAY and sets
# weston_pid.
start_weston() {
  local dir=$1 socket=$2
  shift 2
  weston --no-config --debug --socket="$socket" --log="$dir/weston-$socket.log" "$@" \
    >/dev/null 2>&1 &
  weston_pid=$!
  desktop_pids+=("$weston_pid")
  wait_until 15 test -S "$XDG_RUNTIME_DIR/$socket" || {
    echo "Weston did not start:" >&2
    cat "$dir/weston-$socket.log" >&2
    return 1
  }
  WAYLAND_DISPLAY=$socket
  export WAYLAND_DISPLAY
}
