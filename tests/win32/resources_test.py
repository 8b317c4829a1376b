"""resources_test.py PROGRAM.exe VERSION [--installer]: reads back the manifest and the version
details the resource compiler (or, with --installer, makensis) put into the program or the
installer, as Windows and Explorer read them."""

import os
import sys
import xml.etree.ElementTree as ElementTree

# Nothing compiled left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "../../packaging/windows"))
from pe_image import RESOURCE_MANIFEST, RESOURCE_VERSION, PeImage, version_strings  # noqa: E402

WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
SETTINGS_2019 = "{http://schemas.microsoft.com/SMI/2019/WindowsSettings}"
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"

# (what the user gets, element path in the manifest, attribute or None for the text, wanted)
MANIFEST_ROWS = [
    ("runs without asking for elevation",
     f"{ASM_V3}trustInfo/{ASM_V3}security/{ASM_V3}requestedPrivileges/"
     f"{ASM_V3}requestedExecutionLevel", "level", "asInvoker"),
    ("made for Windows 10 and 11",
     "{urn:schemas-microsoft-com:compatibility.v1}compatibility/"
     "{urn:schemas-microsoft-com:compatibility.v1}application/"
     "{urn:schemas-microsoft-com:compatibility.v1}supportedOS", "Id", WINDOWS_10_AND_11),
    ("sharp on every monitor",
     f"{ASM_V3}application/{ASM_V3}windowsSettings/{SETTINGS_2016}dpiAwareness", None,
     "PerMonitorV2"),
    ("UTF-8 as its 8-bit code page",
     f"{ASM_V3}application/{ASM_V3}windowsSettings/{SETTINGS_2019}activeCodePage", None,
     "UTF-8"),
    ("long paths",
     f"{ASM_V3}application/{ASM_V3}windowsSettings/{SETTINGS_2016}longPathAware", None, "true"),
]


# The installer's: sharp at any scale, on systems before and after per-monitor DPI.
INSTALLER_MANIFEST_ROWS = [
    ("made for Windows 10 and 11", MANIFEST_ROWS[1][1], MANIFEST_ROWS[1][2], WINDOWS_10_AND_11),
    ("DPI-aware", f"{ASM_V3}application/{ASM_V3}windowsSettings/{SETTINGS_2005}dpiAware", None,
     "true"),
    ("sharp on every monitor",
     f"{ASM_V3}application/{ASM_V3}windowsSettings/{SETTINGS_2016}dpiAwareness", None,
     "PerMonitorV2"),
]


def installer_version_rows(version):
    return [
        ("CompanyName", "Parvell"),
        ("FileDescription", "Parvell 股票计算器 安装程序"),
        ("FileVersion", version),
        ("LegalCopyright", "Copyright © 2026 Parvell 开发者"),
        ("OriginalFilename", f"parvell-{version}-win64.exe"),
        ("ProductName", "Parvell"),
        ("ProductVersion", version),
    ]


def version_rows(version):
    return [
        ("CompanyName", "Parvell"),
        ("FileDescription", "Parvell 股票计算器"),
        ("FileVersion", version),
        ("LegalCopyright", "Copyright © 2026 Parvell 开发者"),
        ("OriginalFilename", "parvell.exe"),
        ("ProductName", "Parvell"),
        ("ProductVersion", version),
    ]


def main(path, version, kind="--program"):
    installer = kind == "--installer"
    manifest_rows = INSTALLER_MANIFEST_ROWS if installer else MANIFEST_ROWS
    image = PeImage(path)
    failures = []
    manifests = image.resources(RESOURCE_MANIFEST)
    if len(manifests) != 1:
        failures.append(f"{len(manifests)} manifests instead of one")
    else:
        root = ElementTree.fromstring(manifests[0])
        for what, element_path, attribute, wanted in manifest_rows:
            values = [element.get(attribute) if attribute else (element.text or "").strip()
                      for element in root.findall(element_path)]
            if wanted not in values:
                failures.append(f"manifest, {what}: {element_path} gives {values}, "
                                f"expected {wanted!r}")
    blocks = image.resources(RESOURCE_VERSION)
    strings = version_strings(blocks[0]) if blocks else {}
    for key, wanted in (installer_version_rows if installer else version_rows)(version):
        if strings.get(key) != wanted:
            failures.append(f"version details: {key} is {strings.get(key)!r}, expected {wanted!r}")
    for failure in failures:
        print(f"FAIL {failure}")
    if not failures:
        print(f"ok: the manifest and {len(strings)} version details of {os.path.basename(path)}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
