#!/usr/bin/env bash
# Runs the Windows installer silently under Wine and checks what it installed (the program with
# its licence and third-party notices, its Start-menu entry in Chinese, the uninstaller and its
# entry in Programs and Features, with flags and size as numbers); that neither the uninstaller
# nor the installer touches anything while Parvell runs, and both work once it is closed; then
# uninstalls silently and checks that nothing is left, in the file system or the registry. Also
# what the portable zip holds, and the licence page's texts in the generated NSIS script.
#
#   wine_installer_test.sh WINE_RUN INSTALLER_EXE ZIP LICENSE THIRD_PARTY_NOTICES PROJECT_NSI
# WINEPREFIX names the Wine prefix (packaging/windows/wine-prefix makes one); DISPLAY an X server.
set -euo pipefail
# shellcheck source=tests/app/app_test.sh
source "$(dirname "$0")/app_test.sh"

wine_run=$1 installer=$2 zip=$3 license=$4 notices=$5 nsi=$6
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Parvell'
own_key='HKLM\Software\Parvell'
drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Parvell"
start_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Parvell 股票计算器"
installed=(
  "Program Files/Parvell/parvell.exe"
  "Program Files/Parvell/Uninstall.exe"
  "Program Files/Parvell/LICENSE"
  "Program Files/Parvell/THIRD-PARTY-NOTICES.txt"
  "ProgramData/Microsoft/Windows/Start Menu/Programs/Parvell 股票计算器/Parvell 股票计算器.lnk"
  "ProgramData/Microsoft/Windows/Start Menu/Programs/Parvell 股票计算器/卸载 Parvell 股票计算器.lnk"
)

win_path() {
  "$wine_run" winepath -w "$1"
}

# The uninstall entry's name: exported by reg, which writes UTF-16, as the console would turn the
# Chinese into question marks.
entry_name() {
  "$wine_run" reg export "$uninstall_key" "$(win_path "$work/entry.reg")" /y \
    >/dev/null 2>&1 || return 0
  iconv -f UTF-16 -t UTF-8 "$work/entry.reg" | sed -n 's/^"DisplayName"="\(.*\)"\r*$/\1/p'
}

# "TYPE VALUE" of a value of the uninstall entry, as reg query prints it; empty when there is none.
entry_value() {
  "$wine_run" reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
    awk -v name="$1" '$1 == name { print $2, $3 }'
}

expect_installed() {
  local file
  for file in "${installed[@]}"; do
    [[ -f $drive_c/$file ]] || fail "$1: no C:/$file"
  done
  [[ $(entry_name) == "Parvell 股票计算器 0.7.3" ]] || fail "$1: the uninstall entry is gone"
}

# Waits for the uninstaller's copy in the temporary folder, which removes the files after the
# uninstaller started from the folder returns.
wait_until_removed() {
  local tries
  for ((tries = 0; tries < 150; tries++)); do
    [[ -e $folder || -n $(entry_name) ]] || return 0
    sleep 0.2
  done
}

echo "--- installing"
"$wine_run" "$(win_path "$installer")" /S || fail "the installer failed"
for file in "${installed[@]}"; do
  [[ -f $drive_c/$file ]] || fail "the installer left no C:/$file"
  echo "ok: C:/$file"
done
cmp -s "$folder/LICENSE" "$license" || fail "the installed LICENSE is not Parvell's licence"
cmp -s "$folder/THIRD-PARTY-NOTICES.txt" "$notices" ||
  fail "the installed THIRD-PARTY-NOTICES.txt is not the one the build wrote"
grep -q "GNU GENERAL PUBLIC LICENSE" "$folder/LICENSE" || fail "LICENSE holds no GPL text"
echo "ok: LICENSE and THIRD-PARTY-NOTICES.txt are the build's"
# The Start-menu entry starts the program: the path it keeps (as text in the .lnk) is there.
shortcut=$drive_c/${installed[4]}
target=$(x86_64-w64-mingw32-strings -a "$shortcut" | grep -m 1 '^C:\\.*\.exe$') || fail "the Start-menu entry names no program"
target_file=${target#C:\\}
[[ -f $drive_c/${target_file//\\//} ]] || fail "the Start-menu entry starts $target, which is not there"
echo "ok: the Start-menu entry starts $target"
name=$(entry_name)
[[ $name == "Parvell 股票计算器 0.7.3" ]] || fail "the uninstall entry is named '$name'"
echo "ok: the uninstall entry '$name'"

# Programs and Features reads flags and the size (in KB) as DWORDs.
for flag in NoModify NoRepair; do
  got=$(entry_value "$flag")
  [[ $got == "REG_DWORD 0x1" ]] || fail "$flag is '$got', expected 'REG_DWORD 0x1'"
  echo "ok: $flag $got"
done
read -r size_type size_value <<<"$(entry_value EstimatedSize)"
[[ $size_type == REG_DWORD ]] || fail "EstimatedSize is of type '$size_type', expected REG_DWORD"
bytes=$(find "$folder" -type f -printf '%s\n' | awk '{ n += $1 } END { print n }')
kb=$((size_value))
# GetSize rounds each file down to whole KB.
((kb <= bytes / 1024 && kb >= bytes / 1024 - 4)) ||
  fail "EstimatedSize is $kb KB, the installed files take $((bytes / 1024)) KB"
echo "ok: EstimatedSize REG_DWORD $kb KB for $bytes bytes"
[[ -z $(entry_value URLInfoAbout) ]] || fail "the uninstall entry has a URLInfoAbout"
echo "ok: no URLInfoAbout"
! "$wine_run" reg query "$own_key" >/dev/null 2>&1 || fail "the installer wrote $own_key"
echo "ok: no $own_key"

echo "--- while Parvell runs"
start_wine_app "$wine_run" 'C:\Program Files\Parvell\parvell.exe'
sum_before=$(md5sum <"$folder/parvell.exe")
# In place (_?=), so that its exit code is the uninstaller's own, not that of the copy it starts;
# the folder by its short name, as Wine would quote a path with a space and the uninstaller would
# not see the option.
short=$("$wine_run" winepath -s 'C:\Program Files\Parvell' | tr -d '\r')
status=0
"$wine_run" 'C:\Program Files\Parvell\Uninstall.exe' /S "_?=$short" || status=$?
((status != 0)) || fail "the uninstaller reported success while Parvell runs"
expect_installed "the uninstaller, failing while Parvell runs"
echo "ok: the uninstaller failed ($status) and left everything while Parvell runs"
status=0
"$wine_run" "$(win_path "$installer")" /S || status=$?
((status != 0)) || fail "the installer reported success over a running Parvell"
expect_installed "the installer, failing over a running Parvell"
[[ $(md5sum <"$folder/parvell.exe") == "$sum_before" ]] || fail "the installer changed parvell.exe"
echo "ok: the installer failed ($status) and left everything over a running Parvell"
kill -0 "$app_pid" 2>/dev/null || fail "Parvell ended while the installers ran"

echo "--- after closing Parvell"
xdotool windowclose "$window" 2>/dev/null || true
for ((tries = 0; tries < 100; tries++)); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
"$wine_run" "$(win_path "$installer")" /S || fail "the installer failed once Parvell was closed"
expect_installed "the installer over a closed Parvell"
echo "ok: the installer succeeded once Parvell was closed"

"$wine_run" 'C:\Program Files\Parvell\Uninstall.exe' /S || fail "the uninstaller failed"
wait_until_removed
for file in "${installed[@]}"; do
  [[ ! -e $drive_c/$file ]] || fail "the uninstaller left C:/$file"
done
[[ ! -e $folder ]] || fail "the uninstaller left the folder C:/Program Files/Parvell"
[[ ! -e $start_menu ]] || fail "the uninstaller left the Start-menu folder"
[[ -z $(entry_name) ]] || fail "the uninstall entry is left"
! "$wine_run" reg query "$own_key" >/dev/null 2>&1 || fail "$own_key is left"
echo "ok: uninstalled, nothing left"

echo "--- the portable zip"
listing=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
[[ $listing == "LICENSE THIRD-PARTY-NOTICES.txt parvell.exe " ]] ||
  fail "the zip holds '$listing', expected LICENSE, THIRD-PARTY-NOTICES.txt and parvell.exe"
unzip -p "$zip" LICENSE | cmp -s - "$license" || fail "the zip's LICENSE is not Parvell's"
unzip -p "$zip" THIRD-PARTY-NOTICES.txt | cmp -s - "$notices" || fail "the zip's notices differ"
echo "ok: the zip holds $listing"

echo "--- the installer's pages, as the generated script gives them"
# The licence page shows LICENSE with our Chinese texts; every text is Chinese (one language).
grep -Fq "MUI_PAGE_LICENSE \"$(win_path "$license" | sed 's/\\/\\\\/g')\"" "$nsi" ||
  grep -Fq "MUI_PAGE_LICENSE \"$license\"" "$nsi" || fail "the licence page does not show LICENSE"
for text in 'MUI_LICENSEPAGE_BUTTON "我接受(&A)"' 'MUI_LICENSEPAGE_TEXT_TOP "Parvell 股票计算器是自由软件' \
  'MUI_LANGUAGE "SimpChinese"' 'Parvell 股票计算器正在运行' '有些文件无法删除'; do
  grep -Fq "$text" "$nsi" || fail "the NSIS script lacks $text"
done
[[ $(grep -c 'MUI_LANGUAGE' "$nsi") == 1 ]] || fail "the installer speaks more than Chinese"
echo "ok: the licence page and the messages are in Chinese"
