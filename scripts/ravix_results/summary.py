"""summary.csv and the terminal table of a program folder."""
import csv
import io
import os

from . import safefile

SUMMARY_COLUMNS = ["program", "mode", "multiplier", "command", "test", "section", "row", "label",
                   "calls", "repeats", "median_ns", "min_ns", "max_ns", "spread", "noisy"]

RESOLUTION_NS = 10000  # the results files give milliseconds with two decimals


def write_summary(program_dir, rows):
    path = os.path.join(program_dir, "summary.csv")
    with io.StringIO() as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(SUMMARY_COLUMNS)
        for r in rows:
            w.writerow([r.program, r.mode, r.multiplier, r.command, r.test, r.section, r.row,
                        r.label, r.calls, len(r.values), f"{r.median:.3f}", f"{r.low:.3f}",
                        f"{r.high:.3f}", f"{r.spread:.4f}", "yes" if r.noisy else "no"])
        safefile.write_file(path, f.getvalue())
    return path


def time_text(ns):
    """A time per call in the unit that suits it."""
    if ns < 1000:
        return f"{ns:.1f} ns"
    if ns < 1000000:
        return f"{ns / 1000:.2f} µs"
    return f"{ns / 1000000:.2f} ms"


def rate_text(ns):
    """Calls per second."""
    if ns <= 0:
        return "-"
    rate = 1e9 / ns
    for unit, size in (("M", 1e6), ("k", 1e3)):
        if rate >= size:
            return f"{rate / size:.2f} {unit}/s"
    return f"{rate:.1f} /s"


def table(program, rows, machine):
    """The readable table: per test and row the median time per call, calls
    per second and a noise mark."""
    if not rows:
        return [f"{program}: no measurements"]
    repeats = max(len(r.values) for r in rows)
    first = rows[0]
    out = [f"{program}: median time per call over {repeats} run{'s' if repeats != 1 else ''}"
           f" ({first.mode}, Multiplier {first.multiplier}"
           f"{', ' + machine['clock'] + ' clock' if machine.get('clock') else ''});"
           f" ~ marks a row whose runs differ by more than 10%"]
    tw = max(len(r.test) for r in rows)
    lw = min(56, max(len(r.shown_label) for r in rows))
    out.append(f"  {'test':<{tw}}  {'row':>3}  {'':<{lw}}  {'per call':>10}  {'calls/s':>11}")
    last = None
    for r in rows:
        test = r.test if r.test != last else ""
        last = r.test
        mark = "~" if r.noisy else ""
        out.append(f"  {test:<{tw}}  {r.row:>3}  {r.shown_label[:lw]:<{lw}}  "
                   f"{time_text(r.median):>10}  {rate_text(r.median):>11} {mark}".rstrip())
    return out


def resolution_line(program, rows, results_file, program_dir):
    """How many seed-format values lie below their 0.01 ms resolution."""
    below = sum(1 for r in rows if r.median < RESOLUTION_NS)
    return (f"{program}: {below} of {len(rows)} values in {results_file} are below its 0.01 ms"
            f" resolution; the precise figures are in"
            f" {os.path.join(program_dir, 'measurements.csv')} (per row: summary.csv)")
