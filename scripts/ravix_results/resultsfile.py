"""The programs' own results files: are they there and complete, and do the
precise measurements agree with them?

A program is described by a Layout: the name of its results file and the
sections the unattended run must leave in it, in order. A section, in the order
a Run All Tests writes them, is a heading (None: the section is its one value
line) and its lines. A line is one of
  "label"          a value line: the label as written, padding included, a tab
                   and the value
  ("group", text)  a line that only names the values below it
  ("line", text)   a fixed line that names nothing (an empty line inside a section)
  VALUE            a value alone on its line, under its heading
  ROWS             one or more value lines up to an empty line, whose labels
                   the machine decides (the fonts it has)
parse() checks one file against its layout and returns the values it found,
keyed like the measurements: (section, label), with the group in the section
name as "HEADING / group" (without its colon); a value alone has the label "",
and a line of ROWS "row K", K counted from 1 like the measurements' rows. To add
a program, add its Layout to LAYOUTS.
"""
import copy
import os
import re


class Layout:
    def __init__(self, results_file, sections, stamp_ms=1.0):
        self.results_file = results_file
        self.sections = sections
        self.stamp_ms = stamp_ms  # how far the program's two stopwatch readings may be off


def _group(text):
    return ("group", text)


def _line(text):
    return ("line", text)


VALUE = ("value",)
ROWS = ("rows",)


_ROPS = ["SRCCOPY", "SRCPAINT", "SRCAND", "SRCINVERT", "SRCERASE", "NOTSRCCOPY", "NOTSRCERASE",
         "MERGECOPY", "MERGEPAINT", "PATCOPY", "PATPAINT", "PATINVERT", "DSTINVERT", "ZERO", "ONE"]
_SIZES = ["32 x 32", "64 x 64", "128x128", "256x256"]
_CASES = ["Source Aligned Destination Aligned:", "Source Aligned Destination Not Aligned:",
          "Source Not Aligned Destination Aligned:", "Source Not Aligned Destination Not Aligned:"]
_LINES3 = ["Horizontal", "Vertical", "Diagonal"]

BENCH = Layout("ravix.txt", [
    ("BITBLT ALIGNMENT", sum(([_group(c)] + _SIZES for c in _CASES), [])),
    ("BITBLT OVERLAP", ["Horizontal Overlap: ", "Vertical Overlap:"]),
    ("BITBLT ROP'S (average time per call)",
     sum(([_group(k)] + _ROPS
          for k in ["Screen to Screen:", "Memory to Screen:", "Memory to Memory:"]), [])),
    ("SCREEN/MEMORY BITBLT (64x64 mono)", ["Memory To Screen:", "Screen To Screen:"]),
    ("PARTIAL ARCS", ["Major Axis X", "Major Axis Y"]),
    ("FULL ARCS", ["Major Axis X", "Major Axis Y"]),
    ("SINGLE LINES", _LINES3),
    ("POLYLINES", _LINES3),
    ("LINES ALL DIRECTIONS", ["Long "]),
    ("WIDE LINES", ["Width  3", "Width  5", "Width 10", "Width 20"]),
    (None, ["AREA ALTERNATE FILL"]),
    (None, ["AREA WINDING FILL"]),
    ("RECTANGLE BOUNDRY & INTERIOR", ["Square Corners", "Rounded Corners"]),
    (None, ["RANDOM RECTANGLES"]),
    ("PATTERNS", [f"{p}% GREY" for p in (12, 24, 36, 48, 60, 72, 84, 96)] + ["Hatch Patterns"]),
    ("TEXT - IMAGE FONTS", ["System Font", "TmsRmn 21pt Font", "TmsRmn 27pt Font",
                            "Helvetica 20pt Font", "Helvetica 24pt Font"]),
    ("TEXT - BACKGROUND MIXED", ["LeaveAlone", "OverPaint"]),
    (None, ["GREYED TEXT (9 Characters)"]),
    (None, ["MIXED FONTS"]),
    ("SET/QUERY CURRENT POSITION", ["Set", "Query"]),
    ("STRETCH BLT", ["32 x 32", "48 x 48", "80 x 80", "96 x 96", "192x192", "32 x 48", "48 x 96",
                     "48 x 32", "108x 96", "21 x 21", "105x105"]),
    (None, ["IMAGE DATA"]),
    (None, ["DIALOG BOXES (Show & Destroy)"]),
    (None, ["RUBBER BANDING"]),
    ("SCROLL WINDOW", ["Byte Aligned", "Not Aligned"]),
    (None, ["ERASE WINDOW"]),
    ("RECTANGULAR CLIPPING", ["BitBlt", "Lines", "Text"]),
])

# tallix reads its milliseconds from a word a system thread stores once per
# millisecond; on a loaded machine that thread wakes late, the word lags and
# then jumps, so a loop's reading can be off by a further millisecond.
# tallix writes the Text flavour: a title line over every section, value
# lines "label \tvalue", a value alone under the title of a one-value test.
_T_ROPS = [r + " " for r in _ROPS]
_T_ARCS = ["Unit Circle  ", "Major Axis X ", "Major Axis Y ", "Tilted       "]
_T_LINES3 = ["Horizontal ", "Vertical   ", "Diagonal   "]
_T_WIDTHS = ["Width  3 ", "Width  5 ", "Width 10 ", "Width 20 "]
_T_CLIPPING = ["BitBlt ", "Lines  ", "Text   "]
_T_PATTERNS = ["DEFAULT", "DENSE1", "DENSE2", "DENSE3", "DENSE4", "DENSE5", "DENSE6", "DENSE7",
               "DENSE8", "VERT", "HORIZ", "DIAG1", "DIAG2", "DIAG3", "DIAG4", "NOSHADE"]
_T_MARKERS = ["DEFAULT", "EIGHT POINT STAR", "SOLID DIAMOND", "DOT", "SMALL CIRCLE"]

TALLIX = Layout("tallix.txt", [
    ("BITBLT ALIGNMENT", sum(([_group(c)] + [s + " " for s in _SIZES] for c in _CASES), [])),
    ("BITBLT OVERLAP", ["Horizontal Overlap: ", "Vertical Overlap: "]),
    ("BITBLT ROP'S (average time per call)",
     [_group("Screen to Screen:")] + _T_ROPS + [_line(""), _group("Memory to Screen:")] + _T_ROPS
     + [_line(""), _group("Memory to Memory:")] + _T_ROPS),
    ("SCREEN/MEMORY BITBLT (64x64 mono)", ["Memory To Screen: ", "Screen To Screen: "]),
    ("PARTIAL ARCS", _T_ARCS),
    ("FULL ARCS", [_group("Outlined:")] + _T_ARCS + [_group("Filled:")] + _T_ARCS),
    ("POLYSPLINES (Ten splines per call)", [VALUE]),
    ("POLYFILLETS (Five fillets per call)", [VALUE]),
    ("SINGLE LINES", _T_LINES3),
    ("POLYLINES", [_group("Solid:")] + _T_LINES3),
    ("LINES ALL DIRECTIONS", ["Long "]),
    ("WIDE LINES", [_group("Solid:")] + _T_WIDTHS + [_group("Patterned:")] + _T_WIDTHS),
    ("AREA ALTERNATE FILL", [VALUE]),
    ("AREA WINDING FILL", [VALUE]),
    ("RECTANGLE BOUNDRY & INTERIOR", ["Square Corners  ", "Rounded Corners "]),
    ("RANDOM RECTANGLES", [VALUE]),
    ("PATTERNS", [p + " " for p in _T_PATTERNS]),
    ("IMAGE FONTS", [ROWS]),
    ("MIXED FONTS", [VALUE]),
    ("GREYED TEXT (9 Characters)", [VALUE]),
    ("TEXT - BACKGROUND MIXED", ["LeaveAlone ", "OverPaint  "]),
    ("EXTENDED TEXT", [VALUE]),
    ("SET/QUERY CURRENT POSITION", ["Set   ", "Query "]),
    ("MARKERS SYMBOLS (100 markers)", [m + " " for m in _T_MARKERS]),
    ("STRETCH BLT", [s + " " for s in ["32 x 32", "48 x 48", "80 x 80", "96 x 96", "192x192",
                                       "32 x 48", "48 x 96", "48 x 32", "108x 96", "21 x 21",
                                       "105x105"]]),
    ("IMAGE DATA", [VALUE]),
    ("PULL DOWN MENUS", [VALUE]),
    ("DIALOG BOXES (Show & Destroy)", [VALUE]),
    ("RUBBER BANDING", [VALUE]),
    ("SCROLL WINDOW", ["Byte Aligned ", "Not Aligned  "]),
    ("ERASE WINDOW", [VALUE]),
    ("COMPLEX CLIPPING", _T_CLIPPING),
    ("REGION CLIPPING", _T_CLIPPING),
])

LAYOUTS = {"bench": BENCH, "tallix": TALLIX}

# A value as the programs write it: two decimals, then " ms", a tab and
# "ms", or nothing (file output switched off when it was measured).
_VALUE = re.compile(r"^ *\d+\.\d\d(?: ms|\tms)?$")


def _unquote(text):
    if len(text) >= 2 and text[0] == '"' and text[-1] == '"':
        return text[1:-1]
    return text


def _heading(line):
    return _unquote(line[:-1] if line.endswith("\t") else line)


def parse(path, layout, labels=None):
    """(values, problems): the values keyed by (section, label), and what is
    missing or wrong, each as one line naming the file. labels, if given,
    gets the text of each line of ROWS, keyed (section, K)."""
    problems = []
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        return {}, [f"{path}: missing ({e.strerror})"]
    text = data.decode("latin-1")
    if not text:
        return {}, [f"{path}: empty"]
    if not text.endswith("\r\n"):
        problems.append(f"{path}: cut off: the last line has no line end")
    if re.search(r"(?<!\r)\n", text):
        problems.append(f"{path}: a line ends in LF without CR")
    lines = text.split("\r\n")
    values, i = {}, 0
    for heading, items in layout.sections:
        title = heading if heading is not None else items[0]
        start = i
        if heading is not None:
            while i < len(lines) and _heading(lines[i]) != heading:
                i += 1
        else:
            while i < len(lines) and _unquote(lines[i].split("\t", 1)[0]) != title:
                i += 1
        if i >= len(lines):
            problems.append(f"{path}: section {title.strip()} missing")
            i = start
            continue
        if heading is not None:
            i += 1
        group, where = None, f"{path}: section {title.strip()}"

        def take(group, label, value, name):
            if not value.strip():
                problems.append(f"{where}: {name} has no value" if name else f"{where}: no value")
            elif not _VALUE.match(value):
                problems.append(f"{where}: {name or 'its value'} reads {value!r}")
            section = title if group is None else f"{title} / {group}"
            values[(section, label)] = value.replace("\t", " ").strip()

        for item in items:
            line = lines[i] if i < len(lines) else None
            if item == VALUE:
                if line is None:
                    problems.append(f"{where}: its value line missing")
                    break
                take(group, "", line, None)
                i += 1
                continue
            if item == ROWS:
                k = 0
                while i < len(lines) and lines[i]:
                    k += 1
                    label, _, value = lines[i].partition("\t")
                    take(group, f"row {k}", value, f"row {k} ({_unquote(label).strip()})")
                    if labels is not None:
                        labels[(title, k)] = " ".join(_unquote(label).split())
                    i += 1
                if not k:
                    problems.append(f"{where}: no value lines")
                continue
            if isinstance(item, tuple):
                if line is None or _heading(line) != item[1]:
                    what = "line" if item[0] == "group" else "empty line"
                    problems.append(f"{where}: {what} {item[1]!r} missing")
                    break
                if item[0] == "group":
                    group = item[1].rstrip(": ")
                i += 1
                continue
            label, _, value = (line or "").partition("\t")
            if line is None or _unquote(label) != item:
                problems.append(f"{where}: value {item.strip()!r} missing")
                break
            take(group, item.strip(), value, item.strip())
            i += 1
    return values, problems


def results_files(program_dir, layout):
    """The results file of every repeat: repeat 1's in the program folder,
    the others' in repeat-K/."""
    out = {1: os.path.join(program_dir, layout.results_file)}
    for name in os.listdir(program_dir):
        if name.startswith("repeat-") and name[7:].isdigit() and name != "repeat-1":
            out[int(name[7:])] = os.path.join(program_dir, name, layout.results_file)
    return out


STAMP_MS = 1.0  # each of the two stamps is a whole millisecond


def agreement(record, text, stamp_ms=STAMP_MS):
    """None if the precise time agrees with the program's text to within its
    stopwatch's resolution, else a description."""
    calls = int(record["calls"])
    ns = float(record["ns_per_call"])
    if calls == 0:
        # A loop a small client leaves without calls: no time per call, and
        # the program's average over nothing says zero.
        if ns != 0:
            return f"ns_per_call is {ns} over no calls"
        try:
            return None if float(text.split()[0]) == 0 else f"{text} over no calls"
        except (ValueError, IndexError):
            return f"result text {text!r} is no number"
    if ns <= 0:
        return f"ns_per_call is {ns}"
    try:
        shown = float(text.split()[0])
    except (ValueError, IndexError):
        return f"result text {text!r} is no number"
    tolerance = stamp_ms / max(calls, 1) + 0.005 + 1e-9
    if abs(ns / 1e6 - shown) > tolerance:
        return f"{ns / 1e6:.6f} ms per call against {text} (over {calls} calls)"
    return None


def partial(layout, titles):
    """The layout of a run of some tests only: the sections whose titles
    are given, in the layout's order."""
    out = copy.copy(layout)
    out.sections = [s for s in layout.sections if (s[0] if s[0] is not None else s[1][0]) in titles]
    return out


def check(program_dir, program, records, repeats, layout=None):
    """Problems with a program folder: results files missing or incomplete,
    measurements missing, disagreeing with the file, or not above zero."""
    layout = layout or LAYOUTS.get(program)
    problems = []
    by_repeat = {}
    for r in records:
        measured = by_repeat.setdefault(int(r["repeat"]), {})
        measured[(r["section"], r["label"])] = r
        measured[(r["section"], f"row {r['row']}")] = r  # for the lines of ROWS
        if not r.get("precise", True):
            problems.append(f"{program} run {r['repeat']}: {r['test']} row {r['row']}:"
                            f" the stamps of its loop were not found")
    for k in range(1, repeats + 1):
        if k not in by_repeat:
            problems.append(f"{program} run {k}: no measurements")
    if layout is None:
        return problems
    files = results_files(program_dir, layout)
    for k in range(1, repeats + 1):
        values, file_problems = parse(files.get(k, ""), layout)
        problems += file_problems
        measured = by_repeat.get(k, {})
        for key, text in values.items():
            where = f"{files[k]}: {key[0]}" + (f": {key[1]}" if key[1] else "")
            r = measured.get(key)
            if r is None:
                problems.append(f"{where}: not in the measurements")
                continue
            if r["result_text"] != text:
                problems.append(f"{where}: the file says {text!r},"
                                f" the measurements {r['result_text']!r}")
            bad = agreement(r, text, layout.stamp_ms)
            if bad:
                problems.append(f"{where}: {bad}")
    return problems
