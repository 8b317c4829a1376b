#!/usr/bin/env bash
# Runs the Windows installer silently under Wine, checks what it installed (the program, its
# Start-menu entry in Chinese, the uninstaller and its entry in Programs and Features), then
# uninstalls silently and checks that nothing is left.
#
#   wine_installer_test.sh WINE_RUN INSTALLER_EXE
# WINEPREFIX names the Wine prefix (packaging/windows/wine-prefix makes one).
set -euo pipefail

wine_run=$1 installer=$2
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Parvell'
drive_c=$WINEPREFIX/drive_c
installed=(
  "Program Files/Parvell/parvell.exe"
  "Program Files/Parvell/Uninstall.exe"
  "ProgramData/Microsoft/Windows/Start Menu/Programs/Parvell 股票计算器/Parvell 股票计算器.lnk"
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The uninstall entry's name: exported by reg, which writes UTF-16, as the console would turn the
# Chinese into question marks.
entry_name() {
  "$wine_run" reg export "$uninstall_key" "$("$wine_run" winepath -w "$work/entry.reg")" /y \
    >/dev/null 2>&1 || return 0
  iconv -f UTF-16 -t UTF-8 "$work/entry.reg" | sed -n 's/^"DisplayName"="\(.*\)"\r*$/\1/p'
}

"$wine_run" "$("$wine_run" winepath -w "$installer")" /S || fail "the installer failed"
for file in "${installed[@]}"; do
  [[ -f $drive_c/$file ]] || fail "the installer left no C:/$file"
  echo "ok: C:/$file"
done
# The Start-menu entry starts the program: the path it keeps (as text in the .lnk) is there.
shortcut=$drive_c/${installed[2]}
target=$(x86_64-w64-mingw32-strings -a "$shortcut" | grep -m 1 '^C:\\.*\.exe$') || fail "the Start-menu entry names no program"
target_file=${target#C:\\}
[[ -f $drive_c/${target_file//\\//} ]] || fail "the Start-menu entry starts $target, which is not there"
echo "ok: the Start-menu entry starts $target"
name=$(entry_name)
[[ $name == "Parvell 股票计算器 0.7.3" ]] || fail "the uninstall entry is named '$name'"
echo "ok: the uninstall entry '$name'"

"$wine_run" 'C:\Program Files\Parvell\Uninstall.exe' /S || fail "the uninstaller failed"
# It runs a copy of itself from the temporary folder, which removes the files after it returns.
for ((tries = 0; tries < 100; tries++)); do
  [[ -e $drive_c/Program\ Files/Parvell || -n $(entry_name) ]] || break
  sleep 0.2
done
for file in "${installed[@]}"; do
  [[ ! -e $drive_c/$file ]] || fail "the uninstaller left C:/$file"
done
[[ -z $(entry_name) ]] || fail "the uninstall entry is left"
echo "ok: uninstalled"
