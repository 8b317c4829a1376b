"""graphics_imports_test.py PROGRAM.exe...: fails when a program imports or delay-loads a Direct3D,
DXGI or OpenGL DLL. The window is widgets painted in memory and handed to GDI; an import of one
of these loads the graphics driver at every start for nothing (docs/performance.md, "The
Windows build")."""

import os
import sys

# Nothing compiled left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "../../packaging/windows"))
from pe_image import PeImage  # noqa: E402

GRAPHICS_DLLS = {"d3d9", "d3d10", "d3d10_1", "d3d10core", "d3d11", "d3d12", "d3dcompiler_47",
                 "dxgi", "opengl32", "vulkan-1"}


def main(paths):
    failed = False
    for path in paths:
        image = PeImage(path)
        name = os.path.basename(path)
        dlls = image.imported_dlls() + image.delay_loaded_dlls()
        graphics = [dll for dll in dlls if dll.lower().removesuffix(".dll") in GRAPHICS_DLLS]
        if graphics:
            failed = True
            print(f"FAIL {name}: loads the graphics driver through {', '.join(graphics)}")
        else:
            print(f"ok: {name} imports no Direct3D, DXGI or OpenGL DLL "
                  f"({len(dlls)} DLLs in all)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
