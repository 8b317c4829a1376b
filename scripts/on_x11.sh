#!/usr/bin/env bash
# Runs a window test or benchmark on a private X server with Qt's X11 platform, for what the
# offscreen platform lacks (the X selection that a middle click pastes):
#   on_x11.sh PROGRAM [ARGUMENT...]
set -euo pipefail

# shellcheck source=scripts/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

work=$(mktemp -d)
end() {
  stop_xvfb
  rm -rf "$work"
}
trap end EXIT

start_xvfb "$work"
QT_QPA_PLATFORM=xcb "$@"
