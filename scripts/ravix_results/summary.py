"""summary.csv and the terminal table of a program folder."""
import csv
import io
import os
import textwrap

from .measurements import NOISY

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


WIDTH = 80  # the terminal the table and notes are made for


def shorten_front(text, width):
    """The text in at most width characters, cut from the front: the end is
    what tells rows apart (a block size, a font, a case)."""
    if len(text) <= width:
        return text
    return "…" + text[len(text) - width + 1:] if width > 1 else text[-width:]


def table(program, rows, machine):
    """The readable table, WIDTH columns: per test and row the median time
    per call, calls per second and a noise mark."""
    if not rows:
        return [f"{program}: no measurements"]
    repeats = max(len(r.values) for r in rows)
    first = rows[0]
    head = (f"{program}: median time per call over {repeats} run{'s' if repeats != 1 else ''}"
            f" ({first.mode}, Multiplier {first.multiplier}"
            f"{', ' + machine['clock'] + ' clock' if machine.get('clock') else ''});"
            f" ~ marks a row whose runs differ by more than {NOISY:.0%}")
    out = textwrap.wrap(head, WIDTH, subsequent_indent="  ")
    tw = min(20, max(len(r.test) for r in rows))
    # 2 + test + 2 + row 3 + 2 + label + 2 + 10 + 2 + 11 + 2 (the mark)
    lw = WIDTH - 36 - tw
    out.append(f"  {'test':<{tw}}  {'row':>3}  {'':<{lw}}  {'per call':>10}  {'calls/s':>11}")
    last, last_group = None, None
    for r in rows:
        new_test = r.test != last
        test = r.test if new_test else ""
        if len(test) > tw:
            out.append(f"  {shorten_front(test, WIDTH - 2)}")  # whole, on a line of its own
            test = ""
        group = r.section.split(" / ", 1)[1] if " / " in r.section else None
        if group and (group != last_group or new_test):
            # The grid tests repeat their labels under each group: the group
            # gets a line of its own, as in the results file.
            out.append(f"  {test:<{tw}}       {shorten_front(group, WIDTH - tw - 9)}".rstrip())
            test = ""
        last, last_group = r.test, group
        mark = "~" if r.noisy else ""
        label = r.label.strip()
        if len(label) > lw:
            # A label too long for its column (a font and its metrics) gets
            # a line of its own, whole, and its figures the line below.
            out.append(f"  {test:<{tw}}  {r.row:>3}  {shorten_front(label, WIDTH - tw - 9)}")
            test, row, label = "", "", ""
        else:
            row = r.row
        out.append(f"  {test:<{tw}}  {row:>3}  {label:<{lw}}  "
                   f"{time_text(r.median):>10}  {rate_text(r.median):>11} {mark}".rstrip())
    out.append(spread_line(program, rows))
    return out


def spread_line(program, rows):
    """How far the runs of the rows lie apart: the median and the worst row."""
    several = [r for r in rows if len(r.values) > 1]
    if not several:
        return f"{program}: one run, no spread"
    spreads = sorted(r.spread for r in several)
    mid = spreads[len(spreads) // 2] if len(spreads) % 2 else \
        (spreads[len(spreads) // 2 - 1] + spreads[len(spreads) // 2]) / 2
    worst = max(several, key=lambda r: r.spread)
    noisy = sum(1 for r in several if r.noisy)
    return "\n".join(textwrap.wrap(
        f"{program}: spread of the runs (max - min) / median: median {mid:.1%}, worst"
        f" {worst.spread:.1%} ({worst.test} row {worst.row}); {noisy} of {len(several)} rows"
        f" noisy", WIDTH, subsequent_indent="  "))


def resolution_line(program, rows, results_file, program_dir):
    """How many seed-format values lie below their 0.01 ms resolution."""
    below = sum(1 for r in rows if r.median < RESOLUTION_NS)
    return "\n".join(textwrap.wrap(
        f"{program}: {below} of {len(rows)} values in {results_file} are below its 0.01 ms"
        f" resolution; the precise figures are in"
        f" {os.path.join(program_dir, 'measurements.csv')} (per row: summary.csv)",
        WIDTH, subsequent_indent="  ", break_on_hyphens=False))
