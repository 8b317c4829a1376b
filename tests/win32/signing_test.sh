#!/usr/bin/env bash
# Signs as packaging/windows/build does when it is given a certificate, with one made for the
# test: parvell.exe through packaging/windows/sign, the uninstaller and the installer through the
# installer's own NSIS script, made again with the certificate. Checks each signature with
# osslsigncode, and that without a certificate nothing is signed. No time stamp: no network.
#
#   signing_test.sh WINE_RUN SIGN PARVELL_EXE NSIS_SCRIPT
# NSIS_SCRIPT is the project.nsi cpack wrote; WINEPREFIX names the Wine prefix that the
# installer is run in to get at the uninstaller it writes.
set -euo pipefail

wine_run=$1 sign=$2 parvell=$3 nsis_script=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# expect_signed FILE WHAT: a valid signature by the test's certificate.
expect_signed() {
  osslsigncode verify -CAfile "$work/certificate.pem" -in "$1" >"$work/verify.log" 2>&1 ||
    { cat "$work/verify.log" >&2; fail "$2 is not signed by the test's certificate"; }
  echo "ok: $2 is signed"
}

openssl req -x509 -newkey rsa:2048 -days 2 -subj "/CN=Parvell test signing" \
  -addext extendedKeyUsage=codeSigning -keyout "$work/key.pem" -out "$work/certificate.pem" \
  -passout pass:test-password 2>/dev/null || fail "cannot make a certificate"
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/certificate.pem" \
  -passin pass:test-password -passout pass:test-password -out "$work/signing.p12" ||
  fail "cannot make a PKCS#12 file"

# The program as the link left it: the build may have signed it with the release certificate.
osslsigncode remove-signature -in "$parvell" -out "$work/unsigned.exe" >/dev/null 2>&1 ||
  cp "$parvell" "$work/unsigned.exe"
cp "$work/unsigned.exe" "$work/without-key.exe"
env -u PARVELL_SIGN_PKCS12 "$sign" "$work/without-key.exe" || fail "sign failed without a certificate"
cmp -s "$work/unsigned.exe" "$work/without-key.exe" || fail "sign changed parvell.exe without a certificate"
echo "ok: without a certificate nothing is signed"

export PARVELL_SIGN_PKCS12=$work/signing.p12 PARVELL_SIGN_PASSWORD=test-password
cp "$work/unsigned.exe" "$work/parvell.exe"
"$sign" "$work/parvell.exe" || fail "sign failed"
expect_signed "$work/parvell.exe" parvell.exe

# The installer made again from cpack's script, written into the test's folder; the script names
# its other files relative to its own folder.
sed "s|^\\( *\\)OutFile .*|\\1OutFile \"$work/installer.exe\"|" "$nsis_script" >"$work/project.nsi"
(cd "$(dirname "$nsis_script")" && makensis -NOCD -V2 "$work/project.nsi") >"$work/makensis.log" 2>&1 ||
  { tail -n 20 "$work/makensis.log" >&2; fail "makensis failed"; }
expect_signed "$work/installer.exe" "the installer"

# The uninstaller exists only once the installer has written it.
"$wine_run" "$("$wine_run" winepath -w "$work/installer.exe")" /S '/D=C:\parvell-signed' ||
  fail "the signed installer failed"
expect_signed "$WINEPREFIX/drive_c/parvell-signed/Uninstall.exe" "the uninstaller"
"$wine_run" 'C:\parvell-signed\Uninstall.exe' /S || fail "the signed uninstaller failed"
