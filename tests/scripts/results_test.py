"""The results tools on small folders made here: merging, summary, the
completeness and agreement checks, comparison."""
import csv
import io
import json
import os
import re
import sys
import tempfile
import unittest
from contextlib import redirect_stderr

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))

import results  # noqa: E402
from ravix_results import compare, measurements, resultsfile, summary  # noqa: E402

LAYOUT = resultsfile.BENCH
FONTS = ["System Prop 14 pt  7w 16h   80 chars/line", "       Helv 10 pt  6w 16h   80 chars/line"]


def value_lines(layout):
    """Every value line of a layout in file order: (section, label, row, line
    before the value); a line of ROWS gets one of FONTS."""
    out = []
    for heading, items in layout.sections:
        title, group = heading or items[0], None
        for item in items:
            section = title if group is None else f"{title} / {group}"
            if item == resultsfile.VALUE:
                out.append((title, "", 1, ""))
            elif item == resultsfile.ROWS:
                out += [(title, f"row {k}", k, f"{f} \t") for k, f in enumerate(FONTS, 1)]
            elif isinstance(item, tuple):
                group = item[1].rstrip(": ") if item[0] == "group" else group
            else:
                out.append((section, item.strip(), 1, item + "\t"))
    return out


def layout_keys(layout=LAYOUT):
    return [(section, label) for section, label, _, _ in value_lines(layout)]


def results_text(values, layout=LAYOUT, drop_section=None, blank=None):
    """A results file in the Text flavour with every section of the layout;
    values maps (section, label) to the result text ("0.01 ms"), written as
    its program writes it; the value of label `blank` is left out."""
    tallix = layout is resultsfile.TALLIX
    lines = iter(value_lines(layout))
    out = ["", "Benchmark Results", "", ""] if tallix else [
        "", "", "", "KelvaneLabs Windows Benchmark version 1.1", "", "Benchmark Results", ""]
    for heading, items in layout.sections:
        title = heading or items[0]
        skip = title == drop_section
        if heading and not skip:
            out.append(heading if tallix else heading + "\t")
        for item in items:
            if isinstance(item, tuple) and item[0] in ("group", "line"):
                out += [] if skip else [item[1]]
                continue
            for _ in FONTS if item == resultsfile.ROWS else [item]:
                section, label, _, before = next(lines)
                text = values[(section, label)]
                written = f"{float(text.split()[0]):8.2f}\tms" if tallix else f"    {text}"
                if not skip:
                    out.append(before + ("" if label == blank else written))
        if not skip:
            out.append("")
    return "\r\n".join(out) + "\r\n"


def bench_file(values, drop_section=None, blank=None):
    return results_text(values, LAYOUT, drop_section, blank)


class Folder:
    """A results folder with a subfolder for `program` of `runs` runs; ns(k, i)
    is the time per call of row i in run k."""

    def __init__(self, root, runs, ns, name="f", program="bench"):
        layout = resultsfile.LAYOUTS[program]
        self.path = os.path.join(root, name)
        self.bench = os.path.join(self.path, program)
        self.results_file = layout.results_file
        for k in range(1, runs + 1):
            raw = os.path.join(self.bench, f"repeat-{k}")
            os.makedirs(raw)
            records, values = [], {}
            for i, (section, label, row, _) in enumerate(value_lines(layout)):
                calls = 1000
                per_call = ns(k, i)
                text = f"{per_call * calls / 1e6 / calls:.2f} ms"
                values[(section, label)] = text
                records.append({
                    "program": program, "mode": "vga", "multiplier": 5, "repeat": k,
                    "command": 16 + i, "test": f"Test {i}", "section": section, "row": row,
                    "label": "" if label.startswith("row ") else label, "calls": calls,
                    "elapsed_ms": 0, "elapsed_ns": int(per_call * calls),
                    "ns_per_call": per_call, "precise": True, "result_text": text,
                    "picture": ""})
            with open(os.path.join(raw, "measurements.json"), "w") as f:
                json.dump({"program": program, "machine": {"cpu": "test"}, "records": records}, f)
            with open(os.path.join(raw, "measurements.csv"), "w") as f:
                f.write(",".join(measurements.COLUMNS) + "\n")
            target = self.bench if k == 1 else raw
            with open(os.path.join(target, self.results_file), "w", newline="") as f:
                f.write(results_text(values, layout))


def write(path, text):
    with open(path, "w", newline="") as f:
        f.write(text)


def finish(folder, repeats=None):
    err = io.StringIO()
    with redirect_stderr(err):
        rc = results.finish(folder, repeats)
    return rc, err.getvalue()


class ResultsTools(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def test_finish_merges_summarises_and_reports(self):
        # Row 0 varies by 20% over three runs, row 1 by 2%.
        spread = {0: [100, 120, 110], 1: [1000, 1010, 1020]}
        f = Folder(self.root, 3, lambda k, i: spread.get(i, [50000] * 3)[k - 1] * 1.0)
        rc, err = finish(f.path, 3)
        self.assertEqual(rc, 0, err)
        with open(os.path.join(f.bench, "measurements.csv")) as fh:
            rows = list(csv.DictReader(fh))
        self.assertEqual(len(rows), 3 * len(layout_keys()))
        self.assertEqual(list(rows[0]), measurements.COLUMNS)
        with open(os.path.join(f.bench, "summary.csv")) as fh:
            s = list(csv.DictReader(fh))
        self.assertEqual((s[0]["median_ns"], s[0]["min_ns"], s[0]["max_ns"]),
                         ("110.000", "100.000", "120.000"))
        self.assertEqual((s[0]["spread"], s[0]["noisy"]), ("0.1818", "yes"))
        self.assertEqual((s[1]["spread"], s[1]["noisy"]), ("0.0198", "no"))
        self.assertTrue(os.path.isfile(os.path.join(f.path, "report.html")))
        self.assertIn("110.0 ns", err)
        self.assertIn(f"2 of {len(layout_keys())} values", err)

    def test_incomplete_results_fail_the_check(self):
        keys = layout_keys()
        values = {k: "0.01 ms" for k in keys}
        cases = [
            (None, "missing (", lambda p: os.remove(p)),
            ("empty", "empty", lambda p: write(p, "")),
            ("cut", "cut off", lambda p: write(p, bench_file(values)[:-30])),
            ("section", "section WIDE LINES missing",
             lambda p: write(p, bench_file(values, drop_section="WIDE LINES"))),
            ("blank", "Major Axis Y has no value",
             lambda p: write(p, bench_file(values, blank="Major Axis Y"))),
            ("lf", "LF without CR",
             lambda p: write(p, bench_file(values).replace("\r\n", "\n", 3))),
        ]
        for name, message, spoil in cases:
            f = Folder(self.root, 2, lambda k, i: 10.0, name=name or "gone")
            spoil(os.path.join(f.bench, "repeat-2", "ravix.txt"))
            rc, err = finish(f.path, 2)
            self.assertEqual(rc, 1, name)
            self.assertIn(message, err, name)
            self.assertIn("repeat-2/ravix.txt", err, name)
        # A run that left no measurements at all.
        f = Folder(self.root, 1, lambda k, i: 10.0, name="short")
        rc, err = finish(f.path, 2)
        self.assertEqual(rc, 1)
        self.assertIn("run 2: no measurements", err)

    def test_tallix_file_is_checked_like_bench(self):
        f = Folder(self.root, 1, lambda k, i: 10000.0 * (1 + i % 7), name="t", program="tallix")
        rc, err = finish(f.path, 1)
        self.assertEqual(rc, 0, err)
        keys = layout_keys(resultsfile.TALLIX)
        self.assertEqual(len(keys), 151 + len(FONTS))  # 33 tests, 15 fonts in a real run: 166
        path = os.path.join(f.bench, "tallix.txt")
        with open(path, newline="") as fh:
            good = fh.read()
        self.assertRegex(good, "\r\nAREA WINDING FILL\r\n    0\\.0[1-7]\tms\r\n\r\n")
        values = {k: "0.01 ms" for k in keys}
        cases = [
            ("section IMAGE FONTS missing", dict(drop_section="IMAGE FONTS")),
            ("section AREA WINDING FILL missing", dict(drop_section="AREA WINDING FILL")),
            ("section FULL ARCS: Tilted has no value", dict(blank="Tilted")),
            ("section EXTENDED TEXT: no value", dict(blank="")),
            ("section IMAGE FONTS: row 2 (Helv 10 pt  6w 16h   80 chars/line) has no value",
             dict(blank="row 2")),
        ]
        for message, spoil in cases:
            write(path, results_text(values, resultsfile.TALLIX, **spoil))
            rc, err = finish(f.path, 1)
            self.assertEqual(rc, 1, message)
            self.assertIn(f"{path}: {message}", err)
        # A font's value is found by its row, not by its machine-made label.
        write(path, re.sub(r"(Helv 10 pt .*\t) *\d\.\d\d", r"\1    0.95", good))
        rc, err = finish(f.path, 1)
        self.assertEqual(rc, 1)
        self.assertIn("IMAGE FONTS: row 2: the file says '0.95 ms'", err)

    def test_measurements_must_agree_with_the_file(self):
        r = {"calls": "4", "ns_per_call": "250000.0"}
        self.assertIsNone(resultsfile.agreement(r, "0.25 ms"))
        self.assertIsNone(resultsfile.agreement(r, "0.50 ms"))  # one stamp's millisecond over 4 calls
        self.assertIn("against", resultsfile.agreement(r, "0.60 ms"))
        self.assertIn("ns_per_call", resultsfile.agreement({"calls": "4", "ns_per_call": "0"}, "0.00 ms"))
        f = Folder(self.root, 1, lambda k, i: 2000000.0 if i == 3 else 10.0)
        path = os.path.join(f.bench, "ravix.txt")
        with open(path, newline="") as fh:
            write(path, fh.read().replace("    2.00 ms", "    7.00 ms"))
        rc, err = finish(f.path, 1)
        self.assertEqual(rc, 1)
        self.assertIn("the file says '7.00 ms'", err)

    def test_compare_gives_ratio_and_noise(self):
        a = Folder(self.root, 2, lambda k, i: [100.0, 110.0][k - 1], name="a")
        b = Folder(self.root, 2, lambda k, i: [108.0, 110.0][k - 1] if i == 0 else 210.0, name="b")
        for f in (a, b):
            self.assertEqual(finish(f.path)[0], 0)
        lines = compare.compare(a.path, b.path)
        first = next(line for line in lines if "Test 0" in line)
        # 109 against 105: within A's spread of 10 ns, though outside B's of 2 ns.
        self.assertTrue(first.endswith("1.04 ~"), first)
        second = next(line for line in lines if "Test 1 " in line)
        self.assertTrue(second.endswith("2.00"), second)     # 210 against 105
        with self.assertRaises(measurements.FolderError):
            compare.compare(a.path, self.root)

    def test_units(self):
        for ns, text, rate in [(13.7, "13.7 ns", "72.99 M/s"), (1500, "1.50 µs", "666.67 k/s"),
                               (190710, "190.71 µs", "5.24 k/s"), (2.5e7, "25.00 ms", "40.0 /s")]:
            self.assertEqual(summary.time_text(ns), text)
            self.assertEqual(summary.rate_text(ns), rate)


if __name__ == "__main__":
    unittest.main()
