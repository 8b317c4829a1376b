"""notices.py LINKER.map NOTICES_DIR OUTPUT: writes THIRD-PARTY-NOTICES.txt for parvell.exe from
what the linker put into it. Each file the map shows in the image is matched against
NOTICES_DIR/components.txt; the notices of the components it brings in
(NOTICES_DIR/<component>.txt) make up OUTPUT, in the order of the table. A file no line covers
fails the build: a library linked in without its notice must not ship unnoticed."""

import fnmatch
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from map_sizes import inputs  # noqa: E402

OWN = "parvell"
# Sections the linker makes itself (import directory, stubs), from no input file.
LINKER_MADE = {"dll stuff", "linker stubs"}
HEADER = """Parvell 股票计算器 的第三方组件声明

parvell.exe 静态链接了以下第三方组件。下面依次列出每个组件的名称、版权和许可证原文
（许可证以原文为准）。Parvell 本身的许可证是 GNU 通用公共许可证第 3 版或更高版本，
全文见同一文件夹中的 LICENSE。

"""


def read_table(path):
    """[(pattern, [component, ...])] in the order of the file."""
    rows = []
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            pattern, *components = line.split()
            if not components:
                raise SystemExit(f"{path}: no component for {pattern}")
            rows.append((pattern, components))
    return rows


def evidence(where):
    """The file as the table names it: the path normalised, an archive's member kept."""
    archive = re.match(r"(.*\.a)\((.*)\)$", where)
    if archive:
        return f"{os.path.normpath(archive.group(1))}({archive.group(2)})"
    return os.path.normpath(where)


def components_linked(map_path, rows):
    """(components in table order, files no row covers)."""
    found, uncovered = set(), set()
    for where, _ in inputs(map_path):
        if where in LINKER_MADE:
            continue
        name = evidence(where)
        matched = [components for pattern, components in rows if fnmatch.fnmatchcase(name, pattern)]
        if not matched:
            uncovered.add(name)
        for components in matched:
            found.update(components)
    order = [c for _, components in rows for c in components]
    return sorted(found, key=order.index), sorted(uncovered)


def main(map_path, notices_dir, output):
    rows = read_table(os.path.join(notices_dir, "components.txt"))
    components, uncovered = components_linked(map_path, rows)
    if uncovered:
        print("notices.py: the linker took files that no notice covers "
              f"(packaging/windows/notices/components.txt):", file=sys.stderr)
        for name in uncovered:
            print(f"  {name}", file=sys.stderr)
        return 1
    texts = []
    for component in components:
        if component == OWN:
            continue
        path = os.path.join(notices_dir, f"{component}.txt")
        if not os.path.isfile(path):
            print(f"notices.py: no notice {path} for the linked component {component}",
                  file=sys.stderr)
            return 1
        with open(path, encoding="utf-8") as text:
            texts.append(text.read().rstrip("\n") + "\n")
    rule = "\n" + "=" * 78 + "\n\n"
    # CRLF: Notepad on older Windows shows LF-only text as one line.
    body = HEADER + rule.lstrip("\n") + rule.join(texts)
    with open(output, "w", encoding="utf-8", newline="\r\n") as out:
        out.write(body)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
