#!/usr/bin/python3
"""What a screen reader meets in parvell, read over AT-SPI the way one reads it.

    screen_reader_client.py check PID WINDOW   the tree, the focus under Tab and a result
    screen_reader_client.py text PID ROLE NAME  prints the text of that object

PID is the running parvell's, WINDOW its X window (for typing with xdotool). Exit status 0 when
every check passed.
"""

import contextlib
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = "Parvellv0.7.3（By Tesmor）bbs.chaogu-luntan.example"

LIMIT, PROFIT, POSITION = "涨停跌停计算", "盈亏计算", "补仓加仓成本计算"

# A few inputs, outputs and buttons of each section, found by what a screen reader announces, its
# role and name, as a user finds them, and the section's panel they hang from. The names of all of
# them are accessible_names_test's; here, that they reach a screen reader.
CONTROLS = [
    # role, name, panel
    ("radio button", "10%涨跌幅", LIMIT),
    ("combo box", "涨/跌", LIMIT),
    ("text", "股票价格", LIMIT),
    ("push button", "计算涨停跌停价格", LIMIT),
    ("text", "持仓数量（盈亏计算）", PROFIT),
    ("push button", "互换持仓成本和目标价格", PROFIT),
    # The outputs take no focus: their names say what they show, at start that there is no result.
    ("label", "占用资金 无结果（缺少输入）", PROFIT),
    ("radio button", "减仓", POSITION),
    ("text", "持仓数量（补仓加仓成本计算）", POSITION),
    ("push button", "上导出结果到盈亏计算", POSITION),
]

# The text boxes that show results. (Qt marks every text box editable over AT-SPI, read-only ones
# too; the read-only state tells them apart.)
READ_ONLY_BOXES = {"最终价格", "总持股数量", "加/补仓后成本"}

# The roles of what a user types into, chooses or presses.
INPUT_ROLES = {"text", "combo box", "push button", "radio button"}

# Where the focus goes from the price box, Tab by Tab.
TAB_STOPS = [
    ("text", "几个涨跌停"),
    ("text", "最终价格"),
    ("push button", "计算涨停跌停价格"),
    ("radio button", "10%涨跌幅"),
    ("radio button", "20%涨跌幅"),
    ("radio button", "5%涨跌幅"),
    ("text", "持仓数量（盈亏计算）"),
]

failures = []


def check(what, ok, detail=""):
    print(("ok: " if ok else "FAIL: ") + what + (f" ({detail})" if detail and not ok else ""))
    if not ok:
        failures.append(what)


def find_application(pid, timeout=10):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def centre(node):
    """Where a user clicks the object: its middle, in the window's coordinates. (Qt's extents in
    the window's coordinates have a wrong size, which its size alone has right.)"""
    component = node.queryComponent()
    x, y = component.getPosition(pyatspi.WINDOW_COORDS)
    width, height = component.getSize()
    return x + width // 2, y + height // 2


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def find(app, role, name):
    for node in walk(app):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def check_tree(app):
    windows = [child for child in app]
    check("the application shows one window, a frame with the title",
          len(windows) == 1 and windows[0].getRoleName() == "frame" and windows[0].name == TITLE,
          [(w.getRoleName(), w.name) for w in windows])
    nodes = list(walk(windows[0]))
    unnamed = [n.getRoleName() for n in nodes if not n.name]
    check("no object of the window is unnamed", not unnamed, unnamed)
    panels = sorted(c.name for c in windows[0] if c.getRoleName() == "panel")
    check("the window holds the three sections", panels == sorted([LIMIT, PROFIT, POSITION]),
          panels)

    for role, name, panel in CONTROLS:
        found = [n for n in nodes[1:] if (n.getRoleName(), n.name) == (role, name)]
        check(f"one {role} {name}", len(found) == 1, len(found))
        if found:
            parent = found[0].parent
            check(f"{name} hangs from {panel}",
                  (parent.getRoleName(), parent.name) == ("panel", panel)
                  and found[0] in list(parent), (parent.getRoleName(), parent.name))

    # Every input hangs from the panel of its section, which lists it among its children; the
    # combo box's own text field is part of the combo box.
    inputs = [n for n in nodes
              if n.getRoleName() in INPUT_ROLES and n.parent.getRoleName() != "combo box"]
    stray = [(n.getRoleName(), n.name) for n in inputs
             if not (n.parent.getRoleName() == "panel" and n.parent.parent == windows[0]
                     and n in list(n.parent))]
    check("every input hangs from the panel of a section", inputs and not stray, stray)
    boxes = [n for n in inputs if n.getRoleName() == "text"]
    wrong = [n.name for n in boxes
             if n.getState().contains(pyatspi.STATE_READ_ONLY) != (n.name in READ_ONLY_BOXES)]
    check("the text boxes that show results are read-only, and only they", boxes and not wrong,
          wrong)

    for panel in (n for n in nodes if n.getRoleName() == "panel"):
        names = [c.name for c in panel if c.getRoleName() in INPUT_ROLES]
        repeated = sorted({name for name in names if names.count(name) > 1})
        check(f"no two controls in {panel.name} share a name", not repeated, repeated)


def pump_events(seconds, until):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not until():
        context.iteration(False)
        time.sleep(0.01)


def check_focus_under_tab(app):
    price = find(app, "text", "股票价格")
    check("the price box has the focus at start",
          price is not None and price.getState().contains(pyatspi.STATE_FOCUSED))

    focused = []

    def on_focus(event):
        if event.detail1 == 1 and event.host_application.get_process_id() == app.get_process_id():
            focused.append((event.source.getRoleName(), event.source.name))

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    try:
        for role, name in TAB_STOPS:
            del focused[:]
            xdotool("key", "Tab")
            pump_events(3, lambda: focused)
            check(f"Tab moves the focus to {role} {name}", focused[-1:] == [(role, name)], focused)
    finally:
        pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")


# The outputs of the profit and loss sum, as they are named before it: capital employed, profit,
# percentage change.
OUTPUTS = ["占用资金 无结果（缺少输入）", "资金盈亏数(利润) 无结果（缺少输入）", "涨跌幅 无结果（缺少输入）"]


# What tells a screen reader that an object shows something new.
CHANGE_EVENTS = ["object:text-changed", "object:property-change:accessible-name",
                 "object:value-changed"]


@contextlib.contextmanager
def announcements(app):
    """The objects of the program that announce a change while the block runs."""
    heard = []

    def on_change(event):
        if event.host_application.get_process_id() == app.get_process_id():
            heard.append(event.source)

    pyatspi.Registry.registerEventListener(on_change, *CHANGE_EVENTS)
    try:
        yield heard
    finally:
        pyatspi.Registry.deregisterEventListener(on_change, *CHANGE_EVENTS)


def heard_paths(heard):
    return {source.path for source in heard}


# A profit and loss sum typed like a user; its outputs announce their results, which are read over
# AT-SPI, and the capital employed through the result's own menu entry 复制, which copies the text
# as shown. Each control is clicked in its middle, where AT-SPI says it is.
def check_result_is_read_out(app, window):
    def click(node, button="1"):
        x, y = centre(node)
        xdotool("mousemove", "--window", window, str(x), str(y), "click", button)

    for name, typed in (("持仓数量（盈亏计算）", "1000"), ("持仓成本（盈亏计算）", "10"),
                        ("目标价格", "8")):
        click(find(app, "text", name))
        xdotool("type", "--delay", "20", typed)
    outputs = [find(app, "label", name) for name in OUTPUTS]
    check("the outputs are found by their names", all(outputs), outputs)
    if not all(outputs):
        return
    paths = [output.path for output in outputs]
    with announcements(app) as heard:
        click(find(app, "push button", "计算盈亏"))
        pump_events(3, lambda: set(paths) <= heard_paths(heard))
        announced = heard_paths(heard)
    for name, path in zip(OUTPUTS, paths):
        check(f"the output first named {name} announces its new text", path in announced)
    click(outputs[0], "3")
    xdotool("key", "--delay", "100", "Down", "Return")
    time.sleep(0.3)
    shown = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                           text=True, timeout=5).stdout
    names = ("占用资金 10,000 元", "资金盈亏数(利润) -2,000 元", "涨跌幅 -20 %")
    for output, want, name in zip(outputs, (shown, "-2,000", "-20"), names):
        read = text_of(output)
        check(f"the output now named {name} reads {want!r}", read == want, read)
        check(f"the output is named {name!r}", output.name == name, output.name)
    check("the capital employed shows 10,000", shown == "10,000", shown)


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "check":
        app = find_application(int(sys.argv[2]))
        check("the screen reader finds parvell", app is not None and app.name == "parvell")
        if app is None:
            return 1
        check_tree(app)
        check_focus_under_tab(app)
        check_result_is_read_out(app, sys.argv[3])
        print(f"{len(failures)} failed")
        return 1 if failures else 0
    if len(sys.argv) == 5 and sys.argv[1] == "text":
        app = find_application(int(sys.argv[2]))
        node = find(app, sys.argv[3], sys.argv[4]) if app else None
        if node is None:
            print(f"no {sys.argv[3]} {sys.argv[4]} in parvell", file=sys.stderr)
            return 1
        print(text_of(node))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
