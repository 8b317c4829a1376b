#!/usr/bin/env bash
# The real parvell heard through a real screen reader: Orca follows the program on the accessibility
# bus of a private D-Bus session, under Openbox on a private X server, while keys are pressed on the
# X server as on a user's keyboard. Orca speaks through no speech server here; it writes each
# utterance into its debug file, which the test reads after every step.
#
#   orca_test.sh PARVELL
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=tests/app/app_test.sh
source "$here/app_test.sh"
# shellcheck source-path=SCRIPTDIR
source "$here/desktop_session.sh"

parvell=$1
orca_log=$work/orca-debug.log
orca_pid=

# What Orca must say after keys pressed in parvell, one step a row: the keys, as xdotool names them,
# pressed in turn in the window that has the focus, and what Orca says after them, an extended
# regular expression over its utterances since the row began, joined by spaces as a listener hears
# them one after another. "start" (re)starts the program and waits until Orca follows its focus.
# Orca speaks in Chinese, role names too ("文本", "按钮").
steps=(
  'start' '股票价格 文本'
  # A filled box is said once, name, role, value and selection, and leaving it adds nothing.
  'Tab' '^几个涨跌停 文本\. 1 已选中\.$'
  'Tab' '^最终价格 只读 文本\.$'
  'Tab' '计算涨停跌停价格 按钮'
  # What a button changed is read out where the focus stays, on the button.
  'start 1 0 Tab Tab Tab space' '最终价格 11'
  # The direction is the stop before the price box, and is read with its value.
  'start shift+Tab' '涨/跌 可编辑的组合框\. 涨\.$'
  'Down' '^跌$'
  'start Tab Tab Tab Tab Tab Tab Tab 1 0 0 0 Tab 1 0 Tab 8 Tab space'
  '占用资金 10,000 元，资金盈亏数\(利润\) -2,000 元，涨跌幅 -20 %'
  # The outputs' menus, from the button that filled them.
  'shift+F10' '占用资金 10,000 元'
  'Escape Tab space' '已清空盈亏计算'
  'start Tab Tab Tab Tab Tab Tab Tab 1 0 0 0 Tab Tab 8 Tab space' '占用资金 无结果（缺少输入）'
)

at_exit stop_orca
at_exit stop_desktop_session

main() {
  local i
  start_xvfb "$work"
  start_private_runtime "$work"
  start_dbus_session "$work"
  start_screen_reader_bus
  start_openbox "$work"
  start_orca
  for ((i = 0; i < ${#steps[@]}; i += 2)); do
    check "after ${steps[i]}, Orca says /${steps[i + 1]}/" \
      says_after "${steps[i]}" "${steps[i + 1]}"
  done
  checks_passed
}

# Orca with preferences of its own: speech on, through no speech server, so that it only logs what
# it says; no braille or sounds, and no echo of the keys pressed, which would only repeat the rows.
# With the file there, Orca starts as on any later start, not as on its first. LANGUAGE chooses
# Orca's own Chinese translations of its messages and role names, which need no Chinese locale
# installed. SPEECHD_CMD keeps a speech server from being started should Orca look for one all the
# same, and the memory settings keep the user's own out of it.
start_orca() {
  mkdir "$work/orca"
  cat >"$work/orca/user-settings.conf" <<'EOF'
{
    "general": {"enableSpeech": true, "speechServerFactory": null, "enableBraille": false,
                "enableSound": false, "enableKeyEcho": false},
    "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {},
    "keybindings": {}
}
EOF
  LANGUAGE=zh_CN SPEECHD_CMD=/bin/false GSETTINGS_BACKEND=memory /usr/bin/python3 \
    "$here/run_orca.py" -u "$work/orca" --debug-file "$orca_log" >"$work/orca.log" 2>&1 &
  orca_pid=$!
  wait_until 30 orca_started_or_gone || true
  { kill -0 "$orca_pid" 2>/dev/null && orca_started; } ||
    fail "Orca did not start: $(cat "$work/orca.log")"
}

# Orca listens to the bus once its registry runs; events sent before then wait for it.
orca_started() {
  grep -aq 'Starting ATSPI registry' "$orca_log" 2>/dev/null
}

orca_started_or_gone() {
  ! kill -0 "$orca_pid" 2>/dev/null || orca_started
}

# Asked to stop, Orca leaves the bus within a second or two; one that hangs is killed.
stop_orca() {
  [[ -n $orca_pid ]] || return 0
  kill "$orca_pid" 2>/dev/null || true
  timeout 5 tail --pid="$orca_pid" -f /dev/null || kill -KILL "$orca_pid" 2>/dev/null || true
  wait "$orca_pid" 2>/dev/null || true
  orca_pid=
}

# Lines of Orca's debug file so far; what follows is new.
log_lines() {
  wc -l <"$orca_log"
}

# utterances_after LINE: what Orca said after line LINE of its debug file, one utterance a line.
utterances_after() {
  tail -n +$(($1 + 1)) "$orca_log" |
    sed -nE "s/^[0-9:.]+ - SPEECH OUTPUT: '(.*)'( voice=[^ {]+)? ?(\{.*\}|None)?$/\1/p"
}

# Orca works off its events in turn; it is done with a step when its debug file stops growing.
orca_settle() {
  local size=-1 now deadline=$((SECONDS + 3))
  while ((SECONDS < deadline)); do
    now=$(stat -c %s "$orca_log")
    ((now == size)) && return 0
    size=$now
    sleep 0.3
  done
}

# start_program LINE: parvell started anew, and Orca following it: its locus of focus moved after
# line LINE from the window into one of its controls.
start_program() {
  stop_app
  start_app_on_x "$parvell"
  wait_until 15 focus_followed "$1" || return 1
  orca_settle
}

focus_followed() {
  tail -n +$(($1 + 1)) "$orca_log" | grep -a 'Changing locusOfFocus from .* to \[' |
    grep -aqv 'to \[frame | '
}

# says_after KEYS PATTERN: presses KEYS, then waits up to 5 s for Orca to say PATTERN; tells what
# it said, whether or not.
says_after() {
  local keys from said deadline
  read -ra keys <<<"$1"
  orca_settle
  from=$(log_lines)
  if [[ ${keys[0]:-} == start ]]; then
    # Without Orca following the program, no later row could pass either.
    start_program "$from" ||
      fail "Orca did not follow the focus into parvell; it said: $(utterances_after "$from")"
    keys=("${keys[@]:1}")
  fi
  ((${#keys[@]} == 0)) || xdotool key --delay 100 "${keys[@]}"
  deadline=$((SECONDS + 5))
  while :; do
    said=$(utterances_after "$from" | paste -sd ' ')
    if [[ $said =~ $2 ]]; then
      echo "  Orca said: $said"
      return 0
    fi
    ((SECONDS < deadline)) || break
    sleep 0.1
  done
  echo "Orca said:" >&2
  utterances_after "$from" | sed 's/^/  /' >&2
  return 1
}

main
