"""notices_test.py PACKAGING_DIR LINKER.map THIRD-PARTY-NOTICES.txt: the notices the build wrote
are those of what the linker took; the libraries in the program's map each have their notice in
them; and notices.py refuses a map with a file that no notice covers."""

import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True

# A library in the map, and a line of the notice that must then be in the file.
LIBRARY_NOTICES = [
    ("libQt6Core.a", "GNU LESSER GENERAL PUBLIC LICENSE"),
    ("libQt6BundledPcre2.a", "PCRE2 LICENCE"),
    ("libQt6BundledLibpng.a", "PNG Reference Library License version 2"),
    ("libQt6BundledZLIB.a", "Data Compression Library (zlib)"),
    ("libstdc++.a", "GCC RUNTIME LIBRARY EXCEPTION"),
    ("libpthread.a", "mingw-w64-libraries/winpthreads/*"),
]

# (what, lines of a map's memory map, exit status, lines expected in the output or in its errors,
# lines that must not be in the output)
FIXTURES = [
    ("the program and libpng only",
     [" .text          0x0000000140001000      0x200 CMakeFiles/parvell.dir/main.cpp.obj",
      " .text          0x0000000140001200      0x100 /q/lib/libQt6BundledLibpng.a(png.c.obj)"],
     0, ["PNG Reference Library License version 2"], ["PCRE2 LICENCE", "zlib"]),
    ("a FreeType no notice covers",
     [" .text          0x0000000140001000      0x200 CMakeFiles/parvell.dir/main.cpp.obj",
      " .text          0x0000000140001200      0x100 /q/lib/libQt6BundledFreetype.a(ftbase.c.obj)"],
     1, ["/q/lib/libQt6BundledFreetype.a(ftbase.c.obj)"], []),
    ("a loose object from nowhere known",
     [" .text          0x0000000140001000      0x200 /tmp/other/stray.o"], 1, ["/tmp/other/stray.o"],
     []),
]


def run(packaging, map_path, output):
    return subprocess.run(
        [sys.executable, os.path.join(packaging, "notices.py"), map_path,
         os.path.join(packaging, "notices"), output], capture_output=True, text=True)


def read(path):
    with open(path, encoding="utf-8") as text:
        return text.read()


def main(packaging, map_path, built):
    sys.path.insert(0, packaging)
    from map_sizes import contributions  # noqa: E402
    failures = []
    with tempfile.TemporaryDirectory() as work:
        again = os.path.join(work, "again.txt")
        result = run(packaging, map_path, again)
        if result.returncode != 0:
            failures.append(f"the program's map: {result.stderr.strip()}")
        elif read(again) != read(built):
            failures.append(f"{built} is not what the program's map gives")
        text = read(built)
        libraries = {library for library, _, _ in contributions(map_path)}
        for library, line in LIBRARY_NOTICES:
            if library not in libraries:
                failures.append(f"{library} is not in the map: the check of its notice is stale")
            elif line not in text:
                failures.append(f"{library} is linked, but '{line}' is not in the notices")
        for what, lines, status, present, absent in FIXTURES:
            fixture = os.path.join(work, "fixture.map")
            with open(fixture, "w", encoding="utf-8") as out:
                out.write("Linker script and memory map\n\n" + "\n".join(lines) + "\n")
            output = os.path.join(work, "fixture.txt")
            result = run(packaging, fixture, output)
            said = result.stderr + (read(output) if result.returncode == 0 else "")
            if result.returncode != status:
                failures.append(f"{what}: exit {result.returncode}, expected {status}")
            failures += [f"{what}: '{line}' missing" for line in present if line not in said]
            failures += [f"{what}: '{line}' present" for line in absent if line in said]
    for failure in failures:
        print(f"FAIL {failure}")
    if not failures:
        print(f"ok: the notices cover the {len(libraries)} libraries of the map; "
              f"{len(FIXTURES)} made-up maps give what they should")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
