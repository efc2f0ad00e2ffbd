"""Two results folders side by side: per program, test and row the two
medians, the ratio B / A and a mark where the difference lies within the
noise of either folder's runs."""
import os

from . import measurements
from .summary import time_text


def within_noise(a, b):
    return abs(b.median - a.median) <= max(a.high - a.low, b.high - b.low)


def compare(folder_a, folder_b):
    """The lines to print; raises FolderError for a folder without measurements."""
    programs_a = {os.path.basename(d): d for d in measurements.program_folders(folder_a)}
    programs_b = {os.path.basename(d): d for d in measurements.program_folders(folder_b)}
    if not programs_a:
        raise measurements.FolderError(f"{folder_a}: no measurements in it")
    if not programs_b:
        raise measurements.FolderError(f"{folder_b}: no measurements in it")
    out = [f"A = {folder_a}", f"B = {folder_b}"]
    for program in sorted(set(programs_a) | set(programs_b)):
        if program not in programs_a or program not in programs_b:
            where = "A" if program in programs_a else "B"
            out.append(f"{program}: only in {where}")
            continue
        _, rows_a = measurements.load_rows(programs_a[program])
        _, rows_b = measurements.load_rows(programs_b[program])
        out += compare_rows(program, rows_a, rows_b)
    return out


def compare_rows(program, rows_a, rows_b):
    by_key = {r.key: r for r in rows_b}
    out = [""]
    a0, b0 = (rows_a[0] if rows_a else None), (rows_b[0] if rows_b else None)
    head = f"{program}: median time per call, B / A; ~ where the difference is within the noise"
    if a0 and b0 and (a0.mode, a0.multiplier) != (b0.mode, b0.multiplier):
        head += (f" (A: {a0.mode}, Multiplier {a0.multiplier};"
                 f" B: {b0.mode}, Multiplier {b0.multiplier})")
    out.append(head)
    tw = max([len(r.test) for r in rows_a] + [4])
    lw = min(44, max([len(r.shown_label) for r in rows_a] + [5]))
    out.append(f"  {'test':<{tw}}  {'row':>3}  {'':<{lw}}  {'A':>10}  {'B':>10}  {'B / A':>7}")
    seen, last = set(), None
    for a in rows_a:
        b = by_key.get(a.key)
        test = a.test if a.test != last else ""
        last = a.test
        if b is None:
            out.append(f"  {test:<{tw}}  {a.row:>3}  {a.shown_label[:lw]:<{lw}}  "
                       f"{time_text(a.median):>10}  {'-':>10}  {'-':>7}")
            continue
        seen.add(a.key)
        ratio = f"{b.median / a.median:.2f}" if a.median > 0 else "-"
        mark = "~" if within_noise(a, b) else ""
        out.append(f"  {test:<{tw}}  {a.row:>3}  {a.shown_label[:lw]:<{lw}}  "
                   f"{time_text(a.median):>10}  {time_text(b.median):>10}  {ratio:>7} {mark}"
                   .rstrip())
    for b in rows_b:
        if b.key not in seen and b.key not in {a.key for a in rows_a}:
            out.append(f"  {b.test:<{tw}}  {b.row:>3}  {b.shown_label[:lw]:<{lw}}  "
                       f"{'-':>10}  {time_text(b.median):>10}  {'-':>7}")
    return out
