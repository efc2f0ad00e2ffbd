"""Reading and merging the measurements a program's recorder wrote.

A program folder (<results>/<program>/) holds one repeat-K/ folder per run
of the suite, each with the measurements.csv and measurements.json the
program wrote (see platform/host/measure.h). merge() puts them together
into <program>/measurements.csv and .json; rows() reads them back and
groups the records per measured row (command and row), in the order the
tests ran.
"""
import csv
import io
import json
import math
import os
import statistics

from . import safefile

COLUMNS = ["program", "mode", "multiplier", "repeat", "command", "test", "section", "row",
           "label", "calls", "elapsed_ns", "ns_per_call", "result_text"]

# Test families by the low four bits of a test command (both programs).
FAMILIES = ["BitBlt", "Curves", "Lines", "Polygons", "Rectangles", "Text", "Misc",
            "User Interface", "Clipping"]

NOISY = 0.10  # a row whose spread (max - min) / median passes this is noisy


class FolderError(Exception):
    """A folder or file that is not what the tools wrote: one line naming it."""


def program_folders(results):
    """The program subfolders of a results folder that hold measurements."""
    out = []
    if not os.path.isdir(results):
        raise FolderError(f"{results}: no such folder")
    try:
        names = sorted(os.listdir(results))
    except OSError as e:
        raise FolderError(f"{results}: cannot be read ({e.strerror})") from None
    if os.path.isfile(os.path.join(results, "measurements.json")) or repeat_folders(results):
        above = os.path.dirname(os.path.abspath(results))
        raise FolderError(f"{results}: one program's folder, not a results folder"
                          f" (that is {above})")
    for name in names:
        d = os.path.join(results, name)
        if (os.path.isfile(os.path.join(d, "measurements.csv"))
                or os.path.isfile(os.path.join(d, "measurements.json")) or repeat_folders(d)):
            out.append(d)
    return out


def repeat_folders(program_dir):
    if not os.path.isdir(program_dir):
        return []
    found = []
    for name in os.listdir(program_dir):
        if name.startswith("repeat-") and name[7:].isdigit():
            if os.path.isfile(os.path.join(program_dir, name, "measurements.csv")):
                found.append((int(name[7:]), os.path.join(program_dir, name)))
    return [d for _, d in sorted(found)]


# The fields of a record and what each must be.
_INTS = ("multiplier", "repeat", "command", "row", "calls", "elapsed_ns")
_TEXTS = ("program", "mode", "test", "section", "label", "result_text")


def _read_text(path):
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        raise FolderError(f"{path}: cannot be read ({e.strerror})") from None
    if not data:
        raise FolderError(f"{path}: empty")
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError as e:
        raise FolderError(f"{path}: not UTF-8 (byte {e.start})") from None


def _number(value, path, where, name, integer):
    if isinstance(value, bool):
        value = None
    elif isinstance(value, str):
        try:
            value = int(value) if integer else float(value)
        except ValueError:
            value = None
    elif integer and isinstance(value, float) and value.is_integer():
        value = int(value)
    elif isinstance(value, int) and not integer:
        value = float(value)
    ok = isinstance(value, int) if integer else isinstance(value, float) and math.isfinite(value)
    if not ok or value < 0:
        raise FolderError(f"{path}: {where}: {name} is not a number of its kind")
    return value


def _check_record(r, path, where):
    """The record with its numbers as numbers; FolderError if it is not one."""
    if not isinstance(r, dict):
        raise FolderError(f"{path}: {where} is not a record")
    missing = [c for c in COLUMNS if c not in r]
    if missing:
        raise FolderError(f"{path}: {where} has no {missing[0]}")
    out = dict(r)
    for c in _INTS:
        out[c] = _number(r[c], path, where, c, True)
    out["ns_per_call"] = _number(r["ns_per_call"], path, where, "ns_per_call", False)
    for c in _INTS:
        if out[c] >= 2 ** 63:  # the programs write 64-bit integers
            raise FolderError(f"{path}: {where}: {c} is not a number of its kind")
    # The programs write the time per call as elapsed_ns / calls to three decimals.
    calls, per_call = out["calls"], out["ns_per_call"]
    expected = out["elapsed_ns"] / calls if calls else 0.0
    if abs(per_call - expected) > 0.0005 + 1e-12 * expected:
        raise FolderError(f"{path}: {where}: ns_per_call {per_call:g} is not elapsed_ns / calls"
                          f" ({expected:.3f})")
    for c in _TEXTS:
        if not isinstance(r[c], str):
            raise FolderError(f"{path}: {where}: {c} is not text")
    pic = r.get("picture", "")
    out["picture"] = pic if isinstance(pic, str) else ""
    return out


def read_csv(path):
    text = _read_text(path)
    try:
        table = list(csv.reader(io.StringIO(text, newline="")))
    except csv.Error as e:
        raise FolderError(f"{path}: not a measurements file ({e})") from None
    if not table or table[0] != COLUMNS:
        raise FolderError(f"{path}: not a measurements file (its first line is not"
                          f" {','.join(COLUMNS[:3])},...)")
    if not text.endswith("\n"):
        raise FolderError(f"{path}: cut off: the last line has no line end")
    out = []
    for i, cells in enumerate(table[1:], 2):
        if len(cells) != len(COLUMNS):
            raise FolderError(f"{path}: line {i} has {len(cells)} fields, not {len(COLUMNS)}")
        out.append(_check_record(dict(zip(COLUMNS, cells)), path, f"line {i}"))
    return out


def read_json(path):
    """(data, records) of a measurements.json, every record checked."""
    text = _read_text(path)
    try:
        data = json.loads(text)
    except ValueError as e:
        raise FolderError(f"{path}: not JSON ({str(e).split(':')[0]})") from None
    if not isinstance(data, dict):
        raise FolderError(f"{path}: not a measurements file (no object at the top)")
    records = data.get("records")
    if not isinstance(records, list):
        raise FolderError(f"{path}: not a measurements file (no list of records)")
    machine = data.get("machine", {})
    if not isinstance(machine, dict):
        raise FolderError(f"{path}: its machine is not an object")
    return data, [_check_record(r, path, f"record {i}") for i, r in enumerate(records, 1)]


def merged(program_dir):
    """(data, records): the repeats' measurements put together, pictures
    relative to the program folder; nothing is written."""
    records, machine, program = [], None, os.path.basename(program_dir)
    folders = repeat_folders(program_dir)
    for d in folders:
        data, recs = read_json(os.path.join(d, "measurements.json"))
        machine = machine or data.get("machine")
        if isinstance(data.get("program"), str):
            program = data["program"]
        for r in recs:
            pic = r["picture"]
            if pic:
                pic = os.path.relpath(os.path.join(d, pic) if not os.path.isabs(pic) else pic,
                                      program_dir)
            r["picture"] = pic
            records.append(r)
    return {"program": program, "machine": dict(machine or {}), "repeats": len(folders),
            "records": records}


def write_merged(program_dir, data):
    """measurements.csv and measurements.json of the program folder."""
    out = io.StringIO()
    w = csv.writer(out, lineterminator="\n")
    w.writerow(COLUMNS)
    for r in data["records"]:
        w.writerow([format_cell(r[c]) for c in COLUMNS])
    safefile.write_file(os.path.join(program_dir, "measurements.csv"), out.getvalue())
    safefile.write_file(os.path.join(program_dir, "measurements.json"),
                        json.dumps(data, indent=1) + "\n")


def merge(program_dir):
    """Puts the repeats' measurements together; returns the merged records."""
    data = merged(program_dir)
    write_merged(program_dir, data)
    return data["records"]


def format_cell(v):
    if isinstance(v, float):
        return f"{v:.3f}"
    return str(v)


def load(program_dir):
    """(machine, records) of a program folder, from the merged files if there."""
    js = os.path.join(program_dir, "measurements.json")
    if os.path.isfile(js):
        data, records = read_json(js)
        return data.get("machine", {}), records
    path = os.path.join(program_dir, "measurements.csv")
    if not os.path.isfile(path):
        raise FolderError(f"{program_dir}: no measurements.csv")
    return {}, read_csv(path)


class Row:
    """One measured row over all repeats."""

    def __init__(self, first):
        self.program = first["program"]
        self.mode = first["mode"]
        self.multiplier = int(first["multiplier"])
        self.command = int(first["command"])
        self.test = first["test"]
        self.section = first["section"]
        self.row = int(first["row"])
        self.label = first["label"]
        self.calls = int(first["calls"])
        self.values = []      # ns_per_call, one per repeat
        self.texts = {}       # repeat -> result_text
        self.pictures = {}    # repeat -> picture

    @property
    def key(self):
        return (self.command, self.row)

    @property
    def family(self):
        f = self.command & 15
        return FAMILIES[f] if f < len(FAMILIES) else f"Family {f}"

    @property
    def shown_label(self):
        """The label with its group (the grid tests repeat their labels)."""
        if " / " in self.section:
            return self.section.split(" / ", 1)[1] + ": " + self.label
        return self.label

    @property
    def median(self):
        return statistics.median(self.values)

    @property
    def low(self):
        return min(self.values)

    @property
    def high(self):
        return max(self.values)

    @property
    def spread(self):
        m = self.median
        return (self.high - self.low) / m if m > 0 else 0.0

    @property
    def noisy(self):
        return self.spread > NOISY

    @property
    def picture(self):
        for k in sorted(self.pictures):
            if self.pictures[k]:
                return self.pictures[k]
        return ""


def rows(records):
    """The records grouped per (command, row), in the order the tests ran,
    each test's rows in results-file order."""
    by_key, test_order = {}, {}
    for r in records:
        key = (int(r["command"]), int(r["row"]))
        test_order.setdefault(key[0], len(test_order))
        row = by_key.get(key)
        if row is None:
            row = by_key[key] = Row(r)
        row.values.append(float(r["ns_per_call"]))
        rep = int(r["repeat"])
        row.texts[rep] = r["result_text"]
        row.pictures[rep] = r.get("picture", "")
    return sorted(by_key.values(), key=lambda x: (test_order[x.command], x.row))


def load_rows(program_dir):
    machine, records = load(program_dir)
    return machine, rows(records)
