#!/usr/bin/python3
"""Orca, started as its own launcher starts it, with a debug file that is written line by line.

    run_orca.py ORCA_ARGUMENT...   for example -u PREFS_DIR --debug-file LOG

Orca opens its debug file with the default buffering, so what it said last is lost when it is
stopped; a test reading the file while Orca runs would wait for lines still in the buffer.
"""

import functools
import importlib.machinery
import sys
import types

LAUNCHER = "/usr/bin/orca"


def main():
    # Loaded as a module of another name, the launcher defines its functions without calling main.
    loader = importlib.machinery.SourceFileLoader("orca_launcher", LAUNCHER)
    launcher = types.ModuleType(loader.name)
    loader.exec_module(launcher)
    # The launcher opens nothing but its debug file, so its open can be line-buffered throughout.
    launcher.open = functools.partial(open, buffering=1, encoding="utf-8")
    # It refuses to start while the user runs an Orca of their own on their desktop; this one
    # reads only the private session it is started on.
    launcher.otherOrcas = lambda: []
    sys.argv = [LAUNCHER, *sys.argv[1:]]
    return launcher.main()


if __name__ == "__main__":
    sys.exit(main())
