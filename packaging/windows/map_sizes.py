"""map_sizes.py LINKER.map [OBJECTS]: what parvell.exe is made of, from the map the linker writes
(-Wl,-Map): the bytes each library brings into the image, and with OBJECTS the largest object
files. Only what the linker kept counts; the image's own headers and padding do not."""

import collections
import os
import re
import sys

# An input section: its name (on the line before where it is long), address, size and file.
INPUT = re.compile(r"^ (?:(\S+))?\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$")
NAME_ONLY = re.compile(r"^ (\.\S+)$")


def inputs(path):
    """(file, bytes) for every kept input section with contents in the image: file is the object's
    path as the linker names it, or ARCHIVE(MEMBER) for a member of an archive."""
    in_map = False
    pending = None
    with open(path, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            if line.startswith("Linker script and memory map"):
                in_map = True
                continue
            if not in_map:
                continue
            line = line.rstrip("\n")
            named = NAME_ONLY.match(line)
            if named:
                pending = named.group(1)
                continue
            match = INPUT.match(line)
            section = (match.group(1) if match else None) or pending
            pending = None
            if not match or section is None or section.startswith((".debug", ".bss")):
                continue
            if section == "*fill*" or int(match.group(2), 16) == 0:
                continue
            yield match.group(4).strip(), int(match.group(3), 16)


def contributions(path):
    """(library, object, bytes) for every kept input section with contents in the image."""
    for where, size in inputs(path):
        archive = re.match(r"(.*\.a)\((.*)\)$", where)
        if archive:
            yield os.path.basename(archive.group(1)), archive.group(2), size
        else:
            yield "(objects of the program)", os.path.basename(where), size


def main(path, objects=0):
    by_library = collections.Counter()
    by_object = collections.Counter()
    for library, obj, size in contributions(path):
        by_library[library] += size
        by_object[f"{library}: {obj}"] += size
    total = sum(by_library.values())
    print(f"{'KiB':>8}  library")
    for library, size in by_library.most_common():
        print(f"{size / 1024:8.0f}  {library}")
    print(f"{total / 1024:8.0f}  in all")
    if objects:
        print(f"\n{'KiB':>8}  the {objects} largest object files")
        for obj, size in by_object.most_common(objects):
            print(f"{size / 1024:8.0f}  {obj}")


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 0)
