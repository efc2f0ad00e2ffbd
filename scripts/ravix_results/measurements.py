"""Reading and merging the measurements a program's recorder wrote.

A program folder (<results>/<program>/) holds one repeat-K/ folder per run
of the suite, each with the measurements.csv and measurements.json the
program wrote (see platform/host/measure.h). merge() puts them together
into <program>/measurements.csv and .json; rows() reads them back and
groups the records per measured row (command and row), in the order the
tests ran.
"""
import csv
import json
import os
import statistics

COLUMNS = ["program", "mode", "multiplier", "repeat", "command", "test", "section", "row",
           "label", "calls", "elapsed_ns", "ns_per_call", "result_text"]

# Test families by the low four bits of a test command (both programs).
FAMILIES = ["BitBlt", "Curves", "Lines", "Polygons", "Rectangles", "Text", "Misc",
            "User Interface", "Clipping"]

NOISY = 0.10  # a row whose spread (max - min) / median passes this is noisy


class FolderError(Exception):
    pass


def program_folders(results):
    """The program subfolders of a results folder that hold measurements."""
    out = []
    if not os.path.isdir(results):
        raise FolderError(f"{results}: no such folder")
    for name in sorted(os.listdir(results)):
        d = os.path.join(results, name)
        if os.path.isfile(os.path.join(d, "measurements.csv")) or repeat_folders(d):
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


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as f:
        reader = csv.reader(f)
        header = next(reader, None)
        if header != COLUMNS:
            raise FolderError(f"{path}: not a measurements file (columns {header})")
        return [dict(zip(COLUMNS, r)) for r in reader]


def merge(program_dir):
    """Puts the repeats' measurements together; returns the merged records."""
    records, machine, program = [], None, os.path.basename(program_dir)
    for d in repeat_folders(program_dir):
        with open(os.path.join(d, "measurements.json"), encoding="utf-8") as f:
            data = json.load(f)
        machine = machine or data.get("machine")
        program = data.get("program", program)
        for r in data["records"]:
            pic = r.get("picture") or ""
            if pic:
                pic = os.path.relpath(os.path.join(d, pic) if not os.path.isabs(pic) else pic,
                                      program_dir)
            r["picture"] = pic
            records.append(r)
    with open(os.path.join(program_dir, "measurements.csv"), "w", newline="",
              encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(COLUMNS)
        for r in records:
            w.writerow([format_cell(r[c]) for c in COLUMNS])
    with open(os.path.join(program_dir, "measurements.json"), "w", encoding="utf-8") as f:
        json.dump({"program": program, "machine": machine or {},
                   "repeats": len(repeat_folders(program_dir)), "records": records}, f, indent=1)
    return records


def format_cell(v):
    if isinstance(v, float):
        return f"{v:.3f}"
    return str(v)


def load(program_dir):
    """(machine, records) of a program folder, from the merged files if there."""
    js = os.path.join(program_dir, "measurements.json")
    if os.path.isfile(js):
        with open(js, encoding="utf-8") as f:
            data = json.load(f)
        return data.get("machine", {}), data["records"]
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
