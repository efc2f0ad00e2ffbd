"""The results tools on small folders made here: merging, summary, the
completeness and agreement checks, comparison."""
import csv
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from unittest import mock
from contextlib import redirect_stderr

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))

import results  # noqa: E402
from ravix_results import (compare, history, identity, measurements, menus,  # noqa: E402
                           pairs, resultsfile, safefile, score, summary)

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

    def __init__(self, root, runs, ns, name="f", program="bench", machine=None, mode="vga"):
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
                    "program": program, "mode": mode, "multiplier": 5, "repeat": k,
                    "command": 16 + i, "test": f"Test {i}", "section": section, "row": row,
                    "label": "" if label.startswith("row ") else label, "calls": calls,
                    "elapsed_ms": 0, "elapsed_ns": int(per_call * calls),
                    "ns_per_call": per_call, "precise": True, "result_text": text,
                    "picture": ""})
            with open(os.path.join(raw, "measurements.json"), "w") as f:
                json.dump({"program": program, "machine": machine or {"cpu": "test"},
                           "records": records}, f)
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

    def test_rows_are_labelled_by_the_programs_own_text(self):
        f = Folder(self.root, 1, lambda k, i: 1000.0, name="fonts", program="tallix")
        self.assertEqual(finish(f.path, 1)[0], 0)
        with open(os.path.join(f.bench, "measurements.json")) as fh:
            labels = [r["label"] for r in json.load(fh)["records"] if r["section"] == "IMAGE FONTS"]
        self.assertEqual(labels, ["System Prop 14 pt 7w 16h 80 chars/line",
                                  "Helv 10 pt 6w 16h 80 chars/line"])
        with open(os.path.join(f.path, "report.html"), encoding="utf-8") as fh:
            page = fh.read()
        self.assertTrue(re.search(r">Test \d+: Helv 10 pt 6w 16h 80 chars/line<", page),
                        "the font row is not labelled by its font in the report")

    def test_measurements_must_agree_with_the_file(self):
        r = {"calls": "4", "ns_per_call": "250000.0"}
        self.assertIsNone(resultsfile.agreement(r, "0.25 ms"))
        self.assertIsNone(resultsfile.agreement(r, "0.50 ms"))  # one stamp's millisecond over 4 calls
        self.assertIn("against", resultsfile.agreement(r, "0.60 ms"))
        self.assertIn("ns_per_call", resultsfile.agreement({"calls": "4", "ns_per_call": "0"}, "0.00 ms"))
        # A loop a narrow client leaves without calls says zero, as its program does.
        self.assertIsNone(resultsfile.agreement({"calls": "0", "ns_per_call": "0.000"}, "0.00 ms"))
        self.assertIn("no calls", resultsfile.agreement({"calls": "0", "ns_per_call": "0"}, "0.30 ms"))
        f = Folder(self.root, 1, lambda k, i: 2000000.0 if i == 3 else 10.0)
        path = os.path.join(f.bench, "ravix.txt")
        with open(path, newline="") as fh:
            write(path, fh.read().replace("    2.00 ms", "    7.00 ms"))
        rc, err = finish(f.path, 1)
        self.assertEqual(rc, 1)
        self.assertIn("the file says '7.00 ms'", err)

    def test_compare_gives_ratio_noise_summary_and_files(self):
        a = Folder(self.root, 2, lambda k, i: [100.0, 110.0][k - 1], name="a")
        b = Folder(self.root, 2, lambda k, i: [108.0, 110.0][k - 1] if i == 0 else 210.0, name="b")
        for f in (a, b):
            self.assertEqual(finish(f.path)[0], 0)
        # B lost its last row (another version of the program).
        path = os.path.join(b.bench, "measurements.json")
        with open(path) as fh:
            data = json.load(fh)
        last = max(r["command"] for r in data["records"])
        data["records"] = [r for r in data["records"] if r["command"] != last]
        write(path, json.dumps(data))
        n = len(layout_keys()) - 1
        out = os.path.join(self.root, "cmp")
        os.mkdir(out)
        lines = compare.compare(a.path, b.path, out)
        def row_after(head):
            return lines[lines.index(head) + 1]

        first = row_after("  Test 0: Source Aligned Destination Aligned")
        # 109 against 105: within A's spread of 10 ns, though outside B's of 2 ns.
        self.assertTrue(first.endswith("1.04 ~"), first)
        second = row_after("  Test 1: Source Aligned Destination Aligned")
        self.assertTrue(second.endswith("2.00"), second)     # 210 against 105
        # Every row keeps its full label, the end that tells it apart included, in 80 columns.
        self.assertTrue(row_after("  Test 15: Source Not Aligned Destination Not Aligned")
                        .startswith("    256x256 "))
        self.assertLessEqual(max(len(line) for line in lines[3:]), 80)
        g = (109 / 105 * 2 ** (n - 1)) ** (1 / n)
        self.assertIn(f"bench: B / A = {g:.3f} (geometric mean over {n} rows; B slower);"
                      f" 0 rows faster, {n - 1} slower beyond the noise of either folder, 1 within it",
                      " ".join(line.strip() for line in lines))
        self.assertIn("  rows only A has (1):", lines)
        with open(os.path.join(out, "compare.csv")) as fh:
            table = list(csv.DictReader(fh))
        self.assertEqual([r["verdict"] for r in table[:2]] + [table[-1]["verdict"]],
                         ["same", "slower", "only A"])
        self.assertTrue(os.path.isfile(os.path.join(out, "compare.html")))

    def test_a_clock_one_folder_does_not_state_reads_unknown(self):
        a = Folder(self.root, 1, lambda k, i: 100.0, name="a", machine={"clock": "real"})
        b = Folder(self.root, 1, lambda k, i: 100.0, name="b", machine={"cpu": "test"})
        for f in (a, b):
            self.assertEqual(finish(f.path)[0], 0)
        text = " ".join(compare.compare(a.path, b.path))
        self.assertIn("(A: real clock; B: unknown clock)", text)

    def test_table_keeps_long_names_whole_in_80_columns(self):
        def record(command, test, row, label):
            return {"program": "tallix", "mode": "vga", "multiplier": 1, "command": command,
                    "test": test, "section": test.upper(), "row": row, "label": label,
                    "calls": 10, "ns_per_call": 2470.0, "repeat": 1, "result_text": "0.00 ms"}
        fonts = ["System Prop 14 pt 7w 16h 80 chars/line", "Helv 10 pt 6w 16h 80 chars/line"]
        rows = measurements.rows(
            [record(16, "Image Fonts", i, f) for i, f in enumerate(fonts, 1)] +
            [record(17, "Set/Query Current Position", 1, "Set")])
        lines = summary.table("tallix", rows, {"clock": "real"})
        self.assertLessEqual(max(len(line) for line in lines), 80)
        text = "\n".join(lines)
        for name in fonts + ["Set/Query Current Position"]:
            self.assertIn(name, text)
        self.assertNotIn("…", text)

    def test_units(self):
        for ns, text, rate in [(13.7, "13.7 ns", "72.99 M/s"), (1500, "1.50 µs", "666.67 k/s"),
                               (190710, "190.71 µs", "5.24 k/s"), (2.5e7, "25.00 ms", "40.0 /s")]:
            self.assertEqual(summary.time_text(ns), text)
            self.assertEqual(summary.rate_text(ns), rate)


RESULTS_PY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                          "results.py")


def tool(*args):
    """results.py run as ./run runs it: (exit status, stdout, stderr)."""
    p = subprocess.run([sys.executable, RESULTS_PY, *args], capture_output=True, text=True)
    return p.returncode, p.stdout, p.stderr


def tree(path):
    """Every file under path with its content, to see that nothing changed."""
    out = {}
    for base, _, files in os.walk(path):
        for n in files:
            with open(os.path.join(base, n), "rb") as f:
                out[os.path.join(base, n)] = f.read()
    return out


RUN = os.path.join(os.path.dirname(RESULTS_PY), "..", "run")


class RunCommand(unittest.TestCase):
    def test_options_of_the_suites_are_refused_where_they_do_nothing(self):
        for args, option in [(["demo", "--repeat=2"], "--repeat"),
                             (["--cpu=1", "demo"], "--cpu"),
                             (["bench", "--window", "--repeat=1"], "--repeat")]:
            with self.subTest(args=args):
                p = subprocess.run([RUN, *args], capture_output=True, text=True, timeout=60)
                self.assertEqual(p.returncode, 2, p.stderr)
                self.assertTrue(p.stderr.startswith(f"run: {option} is for the unattended suites"),
                                p.stderr)
                self.assertEqual(p.stdout, "")

    def test_help_names_every_option_of_run_itself(self):
        with open(RUN) as f:
            taken = set(re.findall(r"^ {8}(--[a-z-]+)=\*\)", f.read(), re.M))
        self.assertTrue({"--repeat", "--cpu", "--only"} <= taken, taken)
        p = subprocess.run([RUN, "--help"], capture_output=True, text=True, timeout=60)
        self.assertEqual(p.returncode, 0, p.stderr)
        usage = p.stdout.split("Machine options")[0]
        for option in sorted(taken):
            self.assertRegex(usage, rf"(?m)^  {option}=", option)


class History(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.root = os.path.join(self.tmp.name, "results")

    def test_slower_rows_are_marked_within_comparable_runs(self):
        # Six runs of one mode, in an order of names unlike their dates; the
        # fourth made row 3 slower, the fifth kept it so; an svga run apart.
        dates = ["2027-01-03T10:00", "2027-01-01T10:00", "2027-01-02T10:00", "2027-01-05T10:00",
                 "2027-01-06T10:00", "2027-01-07T10:00"]
        for n, date in enumerate(dates):
            slow = "2027-01-05" <= date < "2027-01-07"  # the last run is fast again: no mark
            f = Folder(self.root, 2, lambda k, i, slow=slow: (300.0 if slow and i == 3 else 100.0) + k,
                       name=f"run-{n}", machine={"cpu": "test", "date": date, "display": "vga",
                                                 "clock": "real"})
            self.assertEqual(finish(f.path)[0], 0)
        f = Folder(self.root, 2, lambda k, i: 900.0, name="svga", mode="svga",
                   machine={"cpu": "test", "date": "2027-01-04T10:00", "display": "svga",
                            "clock": "real"})
        self.assertEqual(finish(f.path)[0], 0)
        os.mkdir(os.path.join(self.root, "compare-x"))  # no results folder: passed over
        out = os.path.join(self.tmp.name, "out")
        os.mkdir(out)
        lines, series = history.history(history.default_folders(self.root), out, strict=False)
        self.assertEqual([s.title for s in series], ["bench, svga, Multiplier 5, real clock",
                                                     "bench, vga, Multiplier 5, real clock"])
        vga = series[1]
        self.assertEqual([r.name for r in vga.runs],
                         ["run-1", "run-2", "run-0", "run-3", "run-4", "run-5"])
        self.assertEqual([(i, k[0]) for i, k in vga.marks], [(3, "Test 3")])  # the 4th run
        marked = [line for line in lines if "->" in line]
        self.assertEqual(len(marked), 1)
        self.assertIn("run-3: Test 3: Source Aligned Destination Aligned: 256x256", marked[0])
        self.assertIn("101.5 ns -> 301.5 ns (2.97 x)", marked[0])
        # Told once what is wrong, with the command's name once (the caller's).
        for folders, says in (([], "no results folder yet"),
                              ([os.path.join(self.root, "compare-x")], "no results folder with")):
            with self.assertRaises(measurements.FolderError) as caught:
                history.load(folders, strict=False)
            self.assertTrue(str(caught.exception).startswith(says), caught.exception)
        # A run the reference cannot score says why.
        svga_line = next(line for line in lines if " svga " in line)
        self.assertIn("no score (the reference ran display vga, this run svga)", svga_line)
        with open(os.path.join(out, "history.csv")) as fh:
            rows = list(csv.DictReader(fh))
        self.assertEqual(len(rows), 7 * len(layout_keys()))
        self.assertEqual(sum(r["slower_than_before"] == "yes" for r in rows), 1)


class Identity(unittest.TestCase):
    def test_finish_records_the_run_and_says_when_the_machine_was_loaded(self):
        with tempfile.TemporaryDirectory() as root:
            f = Folder(root, 1, lambda k, i: 100.0, machine={"cpu": "test", "cores": 4})
            start = '{"load": "9.50 3.00 1.00", "busy": 3}'
            rc, _, err = tool("finish", f.path, f"--start={start}")
            self.assertEqual(rc, 0, err)
            with open(os.path.join(f.bench, "measurements.json")) as fh:
                machine = json.load(fh)["machine"]
        self.assertEqual((machine["load_start"], machine["busy_start"]), ("9.50 3.00 1.00", 3))
        self.assertEqual(machine["cpu"], "test")  # what the program wrote is kept
        for key in ("commit", "tree_changes", "kernel", "governor", "boost", "load_end",
                    "busy_end", "multiplier"):
            self.assertIn(key, machine)
        # Finished again later (by hand, on another commit): the run's identity stays.
        with tempfile.TemporaryDirectory() as root:
            f = Folder(root, 1, lambda k, i: 100.0)
            self.assertEqual(tool("finish", f.path, f"--start={start}")[0], 0)
            path = os.path.join(f.bench, "measurements.json")
            with open(path) as fh:
                data = json.load(fh)
            data["machine"]["commit"] = "0123abc"
            write(path, json.dumps(data))
            self.assertEqual(tool("finish", f.path)[0], 0)
            with open(path) as fh:
                again = json.load(fh)["machine"]
        self.assertEqual((again["commit"], again["load_start"]), ("0123abc", "9.50 3.00 1.00"))
        lines = err.splitlines()
        self.assertTrue(lines[0].startswith("run: commit "), lines[0])
        self.assertIn("load 9.50 3.00 1.00 -> ", " ".join(line.strip() for line in lines[:4]))
        self.assertTrue(any(line.startswith("note: the machine was loaded") for line in lines[1:4]), lines)
        self.assertEqual(sum("loaded" in line for line in lines), 1)

    def test_conditions_that_say_nothing_read_unknown(self):
        for text in ["", "junk", "[1]", '{"load": 5, "busy": "many"}', '{"busy": true}']:
            self.assertEqual(identity.parse_conditions(text), {"load": "unknown", "busy": "unknown"})
        # A machine whose /proc and /sys say nothing.
        with mock.patch.object(identity, "_read", lambda path: None), \
                mock.patch.object(identity.os, "listdir", side_effect=OSError):
            self.assertEqual(identity.conditions(), {"load": "unknown", "busy": "unknown"})
            self.assertEqual(identity.frequency_policy(), ("unknown", "unknown"))
            self.assertEqual(identity.cpu_model(), "unknown")
        quiet = {"cores": 8, "load_start": "0.50 0.4 0.3", "load_end": "1.10 1 1",
                 "busy_start": 0, "busy_end": 1}
        self.assertIsNone(identity.loaded(quiet))
        for change in [{"load_end": "2.00 1 1"}, {"busy_end": 2}]:
            self.assertIsNotNone(identity.loaded({**quiet, **change}), change)
        self.assertIsNone(identity.loaded({"cores": 8, "load_start": "unknown",
                                           "busy_start": "unknown"}))


class Score(unittest.TestCase):
    def test_geometric_mean_against_the_reference(self):
        with tempfile.TemporaryDirectory() as root:
            ref = Folder(root, 1, lambda k, i: 100.0, name="ref")
            finish(ref.path)
            half = Folder(root, 1, lambda k, i: 50.0 if i % 2 else 200.0, name="half")
            finish(half.path)
            fast = Folder(root, 1, lambda k, i: 50.0, name="fast")
            finish(fast.path)
            reference = score.load_reference(ref.path)
            _, rows = measurements.load_rows(half.bench)
            value, n = score.score(rows, reference["bench"])
            self.assertEqual(n, len(layout_keys()))
            faster = n // 2  # the odd rows take half the time, the even ones twice
            self.assertAlmostEqual(value, 100 * 2 ** ((faster - (n - faster)) / n), places=6)
            _, rows = measurements.load_rows(fast.bench)
            self.assertAlmostEqual(score.score(rows, reference["bench"])[0], 200.0)
            self.assertIn("bench: score 200.0 over", score.line("bench", rows, reference))
            # Another clock or display mode makes other times: no score.
            reference[None] = {"display": "vga", "clock": "real"}
            svga = Folder(root, 1, lambda k, i: 50.0, name="svga", mode="svga")
            finish(svga.path)
            _, svga_rows = measurements.load_rows(svga.bench)
            for run_rows, machine, want in [
                    (rows, {"clock": "real"}, "bench: score 200.0"),
                    (rows, {"clock": "virtual, 100 us per platform call"},
                     "bench: no score (the reference ran clock real, this run virtual"),
                    (svga_rows, {"clock": "real"},
                     "bench: no score (the reference ran display vga, this run svga)")]:
                self.assertTrue(score.line("bench", run_rows, reference, machine).startswith(want))
            # history says when a score counts only some of the reference's rows (--only).
            some = history.Run(fast.path, "bench", {"clock": "real"}, rows[:3], reference)
            whole = history.Run(fast.path, "bench", {"clock": "real"}, rows, reference)
            self.assertEqual((some.part_scored(), whole.part_scored()),
                             (f" over 3 of {n} rows", ""))
            # compare shows both scores, or says why one has none.
            with mock.patch.object(score, "load_reference", return_value=reference):
                for b, want in [(fast, "bench: score A 100.0, B 200.0"),
                                (svga, "bench: score A 100.0, B none (the reference ran"
                                       " display vga, this run svga)")]:
                    lines = compare.compare(ref.path, b.path)
                    self.assertIn(want, " ".join(line.strip() for line in lines))


class Only(unittest.TestCase):
    def test_names_resolve_to_the_programs_own_menu_commands(self):
        cases = [
            (["Lines"], "bench", [("Lines", "All")]),
            (["Wide Lines", "Alignment"], "bench", [("BitBlt", "Alignment"), ("Lines", "Wide Lines")]),
            (["Screen/Memory"], "tallix", [("BitBlt", "Screen/Memory")]),
            (["Clipping"], "bench", [("Clipping", "Region Clipping")]),  # a menu without All
            (["Text/All", "Image Fonts"], "tallix", [("Text", "All")]),  # not Image Fonts twice
            (["Markers"], "bench", []),
        ]
        for names, program, want in cases:
            got, _ = menus.resolve(program, names)
            self.assertEqual(sorted(got), sorted(want), names)
        self.assertIn('menu "Lines" "All"\nwait idle\n', menus.plan(["bench"], ["Lines"])["bench"])
        self.assertEqual(list(menus.plan(["bench", "tallix"], ["Markers"])), ["tallix"])
        for bad, says in ((["Nope"], "no menu or item 'Nope'"), (["All"], "as Text/All"),
                          ([""], "needs menu names"), (['Lines" "x'], "needs menu names")):
            with self.assertRaises(menus.OnlyError, msg=bad) as caught:
                menus.plan(["bench", "tallix"], bad)
            self.assertIn(says, str(caught.exception))

    def test_a_chosen_test_that_was_not_measured_fails_the_check(self):
        with tempfile.TemporaryDirectory() as root:
            f = Folder(root, 1, lambda k, i: 100.0)
            err = io.StringIO()
            with redirect_stderr(err):
                rc = results.finish(f.path, 1, only=["Alignment"])
        self.assertEqual(rc, 1, err.getvalue())
        self.assertIn("error: bench run 1: Alignment was chosen but not measured", err.getvalue())


class Pairs(unittest.TestCase):
    def test_every_pair_names_a_row_of_both_programs(self):
        bench, tallix = set(layout_keys(resultsfile.BENCH)), set(layout_keys(resultsfile.TALLIX))
        found = pairs.load()
        self.assertTrue(found)
        for bs, bl, ts, tl in found:
            self.assertIn((bs, bl), bench)
            self.assertIn((ts, tl), tallix)
        self.assertEqual(len(set(found)), len(found))

    def test_pairs_are_shown_gpi_over_gdi(self):
        with tempfile.TemporaryDirectory() as root:
            b = Folder(root, 1, lambda k, i: 100.0, name="x", program="bench")
            t = Folder(root, 1, lambda k, i: 300.0, name="x", program="tallix")
            self.assertEqual(b.path, t.path)
            rc, err = finish(b.path, 1)
        self.assertEqual(rc, 0, err)
        self.assertIn(f"GPI (tallix) / GDI (bench) over {len(pairs.load())} rows, geometric mean"
                      " 3.00 (GPI costs more)", " ".join(line.strip() for line in err.splitlines()))
        self.assertRegex(err, r"\n  Test \d+\n    Set +100\.0 ns +300\.0 ns +3\.00\n")


class SafeWrites(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        self.addCleanup(self.tmp.cleanup)  # after the unmount below

    def test_only_a_regular_file_is_replaced(self):
        target = os.path.join(self.root, "report.html")
        write(target, "old")
        os.chmod(target, 0o600)
        safefile.write_file(target, "new")
        with open(target) as f:
            self.assertEqual(f.read(), "new")
        self.assertEqual(os.stat(target).st_mode & 0o777, 0o600)
        victim = os.path.join(self.root, "victim")
        write(victim, "keep")
        spoilers = {"fifo": lambda p: os.mkfifo(p), "link": lambda p: os.symlink(victim, p),
                    "folder": lambda p: os.mkdir(p)}
        for name, make in spoilers.items():
            p = os.path.join(self.root, name)
            make(p)
            with self.assertRaises(safefile.WriteError) as e:
                safefile.write_file(p, "x")
            self.assertIn(p, str(e.exception))
        with open(victim) as f:
            self.assertEqual(f.read(), "keep")
        self.assertTrue(os.path.islink(os.path.join(self.root, "link")))
        self.assertEqual(sorted(n for n in os.listdir(self.root) if n.endswith(".tmp")), [])

    def test_a_link_planted_at_the_temporary_name_is_not_followed(self):
        victim = os.path.join(self.root, "victim")
        write(victim, "keep")
        names = iter(["planted", "free"])
        os.symlink(victim, os.path.join(self.root, ".summary.csv.planted.tmp"))
        with mock.patch.object(safefile.secrets, "token_hex", lambda n: next(names)):
            safefile.write_file(os.path.join(self.root, "summary.csv"), "new")
        with open(victim) as f:
            self.assertEqual(f.read(), "keep")
        with open(os.path.join(self.root, "summary.csv")) as f:
            self.assertEqual(f.read(), "new")

    @unittest.skipUnless(os.geteuid() == 0 and shutil.which("mount"), "needs root for a tmpfs")
    def test_full_disk_keeps_the_old_file(self):
        disk = os.path.join(self.root, "disk")
        os.mkdir(disk)
        if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", disk]).returncode:
            self.skipTest("no tmpfs mount here")
        self.addCleanup(subprocess.run, ["umount", disk])
        target = os.path.join(disk, "measurements.json")
        write(target, '{"records": []}')
        with self.assertRaises(safefile.WriteError) as e:
            safefile.write_file(target, "x" * 200000)
        self.assertIn("No space left", str(e.exception))
        with open(target) as f:
            self.assertEqual(f.read(), '{"records": []}')
        self.assertEqual(os.listdir(disk), ["measurements.json"])

    def test_new_folders_are_never_shared(self):
        made = [safefile.new_folder(self.root, "bench-1") for _ in range(3)]
        self.assertEqual([os.path.basename(m) for m in made], ["bench-1", "bench-1-2", "bench-1-3"])
        # Two ./run started together: each makes its own folder.
        script = ("import sys; sys.path.insert(0, sys.argv[1]);"
                  "from ravix_results import safefile;"
                  "print(safefile.new_folder(sys.argv[2], 'all-same'))")
        scripts = os.path.dirname(RESULTS_PY)
        procs = [subprocess.Popen([sys.executable, "-c", script, scripts, self.root],
                                  stdout=subprocess.PIPE, text=True) for _ in range(8)]
        names = [p.communicate()[0].strip() for p in procs]
        self.assertEqual(len(set(names)), 8, names)


class BadInput(unittest.TestCase):
    """Every reader of our own files: one line naming the file and what is
    wrong, exit 2, no traceback, nothing written."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        self.good = Folder(self.root, 2, lambda k, i: 100.0 + i, name="good")
        self.assertEqual(finish(self.good.path)[0], 0)

    def tearDown(self):
        self.tmp.cleanup()

    def spoiled(self, name, file, spoil):
        f = Folder(self.root, 2, lambda k, i: 100.0 + i, name=name)
        self.assertEqual(finish(f.path)[0], 0)
        path = os.path.join(f.bench, file)
        with open(path, "rb") as fh:
            data = fh.read()
        with open(path, "wb") as fh:
            fh.write(spoil(data))
        return f, path

    def test_bad_measurements_are_refused_cleanly(self):
        record = b'{"program": "bench", "records": [{"row": 1}]}'
        cases = [
            ("json-cut", "measurements.json", lambda d: d[:len(d) // 2], "not JSON"),
            ("json-empty", "measurements.json", lambda d: b"", "empty"),
            ("json-junk", "measurements.json", lambda d: b"\x00junk\n", "not JSON"),
            ("json-utf8", "measurements.json", lambda d: d.replace(b"Test 1", b"Test \xff"),
             "not UTF-8"),
            ("json-list", "measurements.json", lambda d: b"[1, 2]", "no object"),
            ("json-norecords", "measurements.json", lambda d: b'{"program": "bench"}',
             "no list of records"),
            ("json-norow", "measurements.json", lambda d: record, "has no "),
            ("json-nan", "measurements.json",
             lambda d: re.sub(rb'"ns_per_call": [0-9.]+', b'"ns_per_call": "fast"', d, 1),
             "ns_per_call is not a number"),
            # Edited figures that still read as numbers: no loop took no time, or a year.
            ("json-zero", "measurements.json",
             lambda d: re.sub(rb'"ns_per_call": [0-9.]+', b'"ns_per_call": 0', d, 1),
             "ns_per_call 0 is not elapsed_ns / calls"),
            ("json-huge", "measurements.json",
             lambda d: re.sub(rb'"ns_per_call": [0-9.]+', b'"ns_per_call": 1e300', d, 1),
             "ns_per_call 1e+300 is not elapsed_ns / calls"),
            ("json-beyond-64-bit", "measurements.json",
             lambda d: re.sub(rb'"elapsed_ns": [0-9]+', b'"elapsed_ns": 99999999999999999999999',
                              d, 1), "elapsed_ns is not a number"),
        ]
        csv_cases = [
            ("csv-cut", lambda d: d[:len(d) // 2], "cut off"),
            ("csv-junk", lambda d: b"junk\n", "not a measurements file"),
            ("csv-nan", lambda d: re.sub(rb",[0-9.]+,([0-9.]+ ms)", rb",x,\1", d, 1),
             "ns_per_call is not a number"),
        ]
        for name, spoil, message in csv_cases:
            # A folder with only its merged csv (as an older version left it).
            f, path = self.spoiled(name, "measurements.csv", spoil)
            os.remove(os.path.join(f.bench, "measurements.json"))
            cases.append((name, None, (f, path), message))
        for name, file, spoil, message in cases:
            with self.subTest(name):
                f, path = spoil if file is None else self.spoiled(name, file, spoil)
                before = tree(self.root)
                for args in (["compare", self.good.path, f.path, f"--out={self.root}"],
                             ["history", f"--out={self.root}", self.good.path, f.path]):
                    rc, out, err = tool(*args)
                    self.assertEqual(rc, 2, err)
                    self.assertEqual(err.count("\n"), 1, err)
                    self.assertIn(path, err)
                    self.assertIn(message, err)
                    self.assertNotIn("Traceback", err)
                self.assertEqual(tree(self.root), before)

    def test_finish_refuses_a_bad_run_before_writing(self):
        path = os.path.join(self.good.bench, "repeat-2", "measurements.json")
        write(path, '{"records": [')
        before = tree(self.root)
        rc, _, err = tool("finish", self.good.path)
        self.assertEqual((rc, err), (2, f"finish: {path}: not JSON (Expecting value)\n"))
        self.assertEqual(tree(self.root), before)

    def test_folders_that_are_not_results(self):
        plain = os.path.join(self.root, "plain")
        os.mkdir(plain)
        other = Folder(self.root, 1, lambda k, i: 5.0, name="other", program="tallix")
        finish(other.path)
        for args, message in [
                (["compare", plain, self.good.path], "not a results folder"),
                (["compare", os.path.join(self.root, "nothing"), self.good.path], "no such folder"),
                (["compare", other.path, self.good.path], "no row in common"),
                (["history", plain], "not a results folder"),
                # The program's folder inside a results folder, named by mistake.
                (["compare", self.good.path, self.good.bench], "one program's folder"),
                (["history", self.good.bench], "one program's folder")]:
            rc, out, err = tool(*args, f"--out={self.root}")
            self.assertEqual(rc, 2, err)
            self.assertIn(message, err)
            self.assertEqual(out, "")
        self.assertEqual([n for n in os.listdir(self.root) if n.startswith(("compare", "history"))],
                         [])


if __name__ == "__main__":
    unittest.main()
