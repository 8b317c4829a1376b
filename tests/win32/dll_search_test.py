"""dll_search_test.py PROGRAM.exe...: fails when Windows would look for a DLL that a program
imports in the program's own folder first, where a downloaded DLL of that name could wait.

Safe are the imports the loader resolves whatever lies beside the program: Windows' KnownDLLs,
the common controls where the manifest asks for them side by side, all of them where the load
configuration's DependentLoadFlags say "system folder only" (Windows 10 1607 and later), and
delay-loaded ones, which load only once the program has restricted the search."""

import os
import re
import sys

# Nothing compiled left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "../../packaging/windows"))
from pe_image import LOAD_LIBRARY_SEARCH_SYSTEM32, RESOURCE_MANIFEST, PeImage  # noqa: E402

# HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\KnownDLLs of Windows 10 and 11, with
# ntdll and kernelbase, which every process has loaded before its imports.
KNOWN_DLLS = {
    "advapi32", "clbcatq", "combase", "comdlg32", "coml2", "difxapi", "gdi32", "gdiplus",
    "imagehlp", "imm32", "kernel32", "kernelbase", "msctf", "msvcrt", "normaliz", "nsi",
    "ntdll", "ole32", "oleaut32", "psapi", "rpcrt4", "sechost", "setupapi", "shcore",
    "shell32", "shlwapi", "user32", "wldap32", "ws2_32",
}
COMMON_CONTROLS = re.compile(rb'name="Microsoft\.Windows\.Common-Controls"')


def stem(dll):
    return dll.lower().removesuffix(".dll")


def unsafe_imports(image):
    flags = image.dependent_load_flags()
    if flags is not None and flags & LOAD_LIBRARY_SEARCH_SYSTEM32:
        return []
    safe = set(KNOWN_DLLS)
    if any(COMMON_CONTROLS.search(manifest) for manifest in image.resources(RESOURCE_MANIFEST)):
        safe.add("comctl32")
    return [dll for dll in image.imported_dlls() if stem(dll) not in safe]


def main(paths):
    failed = False
    for path in paths:
        image = PeImage(path)
        flags = image.dependent_load_flags()
        unsafe = unsafe_imports(image)
        name = os.path.basename(path)
        print(f"{name}: imports {', '.join(image.imported_dlls())}")
        print(f"{name}: delay-loads {', '.join(image.delay_loaded_dlls()) or 'nothing'}")
        print(f"{name}: DependentLoadFlags "
              f"{'none (no load configuration)' if flags is None else hex(flags)}")
        if unsafe:
            failed = True
            print(f"FAIL {name}: looked for in its own folder first: {', '.join(unsafe)}")
        else:
            print(f"ok: {name} takes every DLL it imports from the system")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
