"""set_load_config.py PROGRAM.exe: points the image's load configuration directory at the
structure shell/win32/load_config.cpp puts in the section .ldcfg.

The MSVC linker and newer GNU linkers do this for the symbol _load_config_used; the binutils 2.40
of Debian 12 leaves the directory empty, so Windows would never see the structure."""

import struct
import sys

# Nothing compiled left in the source tree.
sys.dont_write_bytecode = True
from pe_image import DIRECTORY_LOAD_CONFIG, PeImage  # noqa: E402

SECTION = ".ldcfg"


def main(path):
    image = PeImage(path)
    section = image.section(SECTION)
    if section is None:
        sys.exit(f"set_load_config: {path} has no {SECTION} section")
    rva, raw_size = section
    # The structure says its own size in its first field; the loader wants the same here.
    size = struct.unpack_from("<I", image.data, image.offset(rva))[0]
    if not 0 < size <= raw_size:
        sys.exit(f"set_load_config: the structure in {SECTION} claims {size} bytes")
    image.set_directory(DIRECTORY_LOAD_CONFIG, rva, size)
    image.save(path)


if __name__ == "__main__":
    main(sys.argv[1])
