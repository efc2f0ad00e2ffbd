#!/usr/bin/env python3
"""The machine options, checked before anything is built.

./run hands its machine options to the programs, which check them again
(platform/host/options.cpp). This is the same check, so that a bad option
stops ./run at once, on a fresh clone with nothing built: the same rules and
the same one-line messages. tests/scripts holds both to one table of cases.

  machine_options.py [OPTION...]   exit 0 if every option is good, else one
                                   line on stderr and exit 2
"""
import re
import sys

DISPLAYS = ("ega", "vga", "svga", "xga", "truecolor")


def _int_in(value, lo, hi):
    return re.fullmatch(r"[0-9]+", value) is not None and lo <= int(value) <= hi


def _measure_repeat(value):
    m = re.fullmatch(r"([0-9]+)(?:/([0-9]+))?", value)
    if not m or not _int_in(m.group(1), 1, 1000000):
        return False
    return m.group(2) is None or _int_in(m.group(2), int(m.group(1)), 1000000)


def _main_window(value):
    m = re.fullmatch(r"([0-9]+)x([0-9]+)(,maximized)?", value)
    return m is not None and _int_in(m.group(1), 1, 32767) and _int_in(m.group(2), 1, 32767)


# name: (value: "none" | "required" | "optional", check of a value, what a good value is)
_OPTIONS = {
    "--display": ("required", lambda v: v in DISPLAYS, "ega, vga, svga, xga or truecolor"),
    "--headless": ("none", None, None),
    "--window": ("none", None, None),
    "--script": ("required", bool, None),
    "--auto-dismiss": ("optional", lambda v: _int_in(v, 0, 86400000), "milliseconds, 0 or more"),
    "--screenshots": ("required", bool, None),
    "--clock": ("required", lambda v: v in ("real", "virtual"), "real or virtual"),
    "--clock-step": ("required", lambda v: _int_in(v, 1, 1000000), "microseconds, 1 to 1000000"),
    "--timers": ("required", lambda v: v in ("real", "idle"), "real or idle"),
    "--profile": ("required", bool, None),
    "--drive-c": ("required", bool, None),
    "--wait-timeout": ("required", lambda v: _int_in(v, 1, 86400000), "milliseconds, 1 or more"),
    "--measure": ("required", bool, None),
    "--measure-pictures": ("required", bool, None),
    "--measure-repeat": ("required", _measure_repeat,
                         "a run number N or N/TOTAL, 1 <= N <= TOTAL"),
    "--main-window": ("required", _main_window, "WxH or WxH,maximized, e.g. 320x200"),
    "--help": ("none", None, None),
}


def problem(args):
    """None if every option is good, else the one line the programs print."""
    for arg in args:
        name, eq, value = arg.partition("=")
        spec = _OPTIONS.get(name)
        if spec is None:
            if arg.startswith("-"):
                return f"unknown option {name} (--help lists the options)"
            return (f"unexpected argument '{arg}' (the program takes only machine options;"
                    f" --help lists them)")
        kind, good, expected = spec
        if kind == "none" and eq:
            return f"{name} takes no value"
        if kind == "required" and (not eq or (good is bool and not value)):
            return f"{name} needs a value ({name}=...)"
        if eq and expected and not good(value):
            return f"bad value for {name}: '{value}' (expected {expected})"
    return None


def main(argv):
    p = problem(argv)
    if p:
        print(p, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
