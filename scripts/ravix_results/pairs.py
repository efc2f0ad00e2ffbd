"""The rows bench (through GDI) and tallix (through GPI) measure with the
same work on the same engine: pairs.csv beside this file names each pair by
results-file section and label. A pair is listed only where both tests
draw the same shapes at the same sizes, as scripts/pairs_pixels.py checks on
their loop pictures: block transfers from an aligned source by size, single
lines along the same segments, the star of lines, text backgrounds,
the current position, clearing the window. Rows whose pictures part (a
source of other content, other grid layouts, other clip regions, other
fonts or patterns, a loop that also erases) are left out."""
import csv
import html
import math
import os
import textwrap

PAIRS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pairs.csv")
COLUMNS = ["bench_section", "bench_label", "tallix_section", "tallix_label"]


def load(path=PAIRS):
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    if not rows or rows[0] != COLUMNS:
        raise ValueError(f"{path}: not a pairs file")
    return [tuple(r) for r in rows[1:] if len(r) == 4]


def matched(rows_by_program):
    """(bench row, tallix row) for every pair both programs measured in the
    same display mode."""
    gdi, gpi = rows_by_program.get("bench"), rows_by_program.get("tallix")
    if not gdi or not gpi or gdi[0].mode != gpi[0].mode:
        return []
    by_b = {(r.section, r.label): r for r in gdi}
    by_t = {(r.section, r.label): r for r in gpi}
    out = []
    for bs, bl, ts, tl in load():
        b, t = by_b.get((bs, bl)), by_t.get((ts, tl))
        if b and t and b.median > 0 and t.median > 0:
            out.append((b, t))
    return out


def work_label(b):
    return f"{b.test}: {b.shown_label or b.section}"


def mean_ratio(pairs):
    if not pairs:
        return None
    return math.exp(sum(math.log(t.median / b.median) for b, t in pairs) / len(pairs))


def lines(rows_by_program):
    """The terminal's part: the pairs with GPI / GDI, and their mean, in 80
    columns with every label whole (a line per test and group)."""
    from .compare import grouped_lines, label_width
    from .report import full_labels
    from .summary import time_text
    pairs = matched(rows_by_program)
    if not pairs:
        return []
    g = mean_ratio(pairs)
    rows = [b for b, _ in pairs]
    labels = full_labels(rows)
    out = [""] + textwrap.wrap(
        f"the same work through both interfaces: GPI (tallix) / GDI (bench) over {len(pairs)}"
        f" rows, geometric mean {g:.2f} ({'GPI' if g > 1 else 'GDI'} costs more)", 80,
        subsequent_indent="  ")
    out.append(f"  {'':<{label_width(rows, labels)}}    {'GDI':>10}  {'GPI':>10}  {'GPI / GDI':>9}")
    out += grouped_lines([(b, f"{time_text(b.median):>10}  {time_text(t.median):>10}"
                              f"  {t.median / b.median:>9.2f}") for b, t in pairs], labels, rows)
    return out


def html_table(rows_by_program):
    from .summary import time_text
    pairs = matched(rows_by_program)
    if not pairs:
        return ""
    g = mean_ratio(pairs)
    out = [f"<details open><summary>GPI (tallix) / GDI (bench) over {len(pairs)} rows that do the"
           f" same work: geometric mean <b>{g:.2f}</b> ({'GPI' if g > 1 else 'GDI'} costs more for"
           " the same pixels)</summary>",
           '<table class="values pairs"><tr><th>work</th><th>GDI (bench)</th>'
           "<th>GPI (tallix)</th><th>GPI / GDI</th></tr>"]
    for b, t in pairs:
        out.append(f'<tr><td>{html.escape(work_label(b))}</td>'
                   f'<td class="num">{html.escape(time_text(b.median))}</td>'
                   f'<td class="num">{html.escape(time_text(t.median))}</td>'
                   f'<td class="num">{t.median / b.median:.2f}</td></tr>')
    out.append("</table></details>")
    return "\n".join(out)
