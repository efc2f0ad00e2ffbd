"""report.html: one page per results folder, opened from the file system.

At the top what produced the folder (its identity), the score of each
program and the pairs of rows both programs measure (GPI / GDI); then a
legend, and per program and test family one table: each row with its full
label, a bar of its median time per call on a log scale shared by the
family with the spread of its runs drawn across it, the figures, the
program's own text, and the picture its loop left. Paths are relative to
the page, so the folder can be moved or copied whole.
"""
import html
import math
import os

from . import identity, pairs, safefile, score
from .summary import rate_text, time_text

STYLE = """
body { font-family: sans-serif; margin: 1.5em; color: #222; }
h1 { font-size: 1.5em; } h2 { margin-top: 2em; border-bottom: 2px solid #446; }
h3 { margin: 1.5em 0 0.3em; }
table { border-collapse: collapse; font-size: 0.85em; }
td, th { padding: 2px 8px; text-align: left; border-bottom: 1px solid #ddd; vertical-align: middle; }
th { background: #eef; }
td.num { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
td.label { max-width: 34em; }
tr.noisy td { background: #fff3d6; }
.bar { position: relative; width: 260px; height: 14px; background: #f4f4f8; }
.bar .fill { position: absolute; left: 0; top: 2px; height: 10px; background: #4a6fa5; }
tr.noisy .bar .fill { background: #d99a2b; }
.bar .range { position: absolute; top: 0; height: 14px; border-left: 1px solid #222;
  border-right: 1px solid #222; box-sizing: border-box; }
.bar .range::after { content: ""; position: absolute; left: 0; right: 0; top: 6px;
  border-top: 1px solid #222; }
.axis { position: relative; width: 260px; height: 14px; font-size: 10px; font-weight: normal; }
.axis span { position: absolute; transform: translateX(-50%); white-space: nowrap; }
td.pic img { width: 48px; border: 1px solid #aaa; display: block; }
.machine td:first-child, .scores td:first-child { font-weight: bold; }
.legend { border: 1px solid #ccd; padding: 0.5em 1em; background: #fafaff; max-width: 60em;
  margin: 1em 0; }
.top p { max-width: 28em; }
.swatch { display: inline-block; width: 2em; height: 0.8em; vertical-align: middle; }
.note { color: #a40; font-weight: bold; }
.top { display: flex; gap: 3em; max-width: 75em; flex-wrap: wrap; align-items: flex-start; }
"""

BAR_PX = 260


def _e(text):
    return html.escape(str(text), quote=True)


def full_labels(rows):
    """Each row's label as the reader sees it: the test, its group and the
    program's own text for the row; rows that would read alike get their
    row number."""
    out = {}
    for r in rows:
        # A value alone under its heading is named by the heading.
        own = r.shown_label or r.section.split(" / ", 1)[0]
        out[id(r)] = f"{r.test}: {own}" if own else f"{r.test}: row {r.row}"
    counts = {}
    for text in out.values():
        counts[text] = counts.get(text, 0) + 1
    for r in rows:
        if counts[out[id(r)]] > 1:
            out[id(r)] += f" (row {r.row})"
    return out


class LogScale:
    """Positions on a log scale that spans the decades of the given times."""

    def __init__(self, values):
        values = [v for v in values if v > 0] or [1.0]
        self.lo = math.floor(math.log10(min(values)))
        self.hi = max(self.lo + 1, math.ceil(math.log10(max(values)) + 1e-9))

    def x(self, ns):
        if ns <= 0:
            return 0.0
        f = (math.log10(ns) - self.lo) / (self.hi - self.lo)
        return BAR_PX * min(1.0, max(0.0, f))

    def axis(self):
        spans = []
        for d in range(self.lo, self.hi + 1):
            x = self.x(10 ** d)
            shift = "0" if d == self.lo else "-100%" if d == self.hi else "-50%"
            spans.append(f'<span style="left:{x:.0f}px;transform:translateX({shift})">'
                         f"{_e(decade_text(d))}</span>")
        return f'<div class="axis">{"".join(spans)}</div>'


def decade_text(d):
    """10^d nanoseconds, short: 1 ns, 10 ns, ... 1 µs, ... 1 s."""
    units = ["ns", "µs", "ms", "s"]
    i = min(max(d // 3, 0), len(units) - 1)
    return f"{10 ** (d - 3 * i):g} {units[i]}"


def bar(r, scale, cls=""):
    w = max(1.0, scale.x(r.median))
    lo, hi = scale.x(r.low), scale.x(r.high)
    title = (f"median {time_text(r.median)}, runs from {time_text(r.low)} to {time_text(r.high)}")
    return (f'<div class="{("bar " + cls).strip()}" title="{_e(title)}">'
            f'<div class="fill" style="width:{w:.1f}px">'
            f'</div><div class="range" style="left:{lo:.1f}px;width:{max(1.0, hi - lo):.1f}px">'
            f"</div></div>")


def family_table(rows, labels, base, scale):
    out = ['<table class="values"><tr><th>row</th><th>label</th>'
           f"<th>{scale.axis()}</th><th>median</th><th>min</th><th>max</th><th>spread</th>"
           "<th>calls/s</th><th>file</th><th>picture</th></tr>"]
    for r in rows:
        cls = ' class="noisy"' if r.noisy else ""
        text = r.texts.get(min(r.texts)) if r.texts else ""
        pic = ""
        if r.picture:
            src = _e(os.path.join(base, r.picture).replace(os.sep, "/"))
            pic = f'<a href="{src}"><img src="{src}" alt="{_e(labels[id(r)])}"></a>'
        out.append(f'<tr{cls}><td class="num">{r.row}</td>'
                   f'<td class="label">{_e(labels[id(r)])}</td><td>{bar(r, scale)}</td>'
                   f'<td class="num">{_e(time_text(r.median))}</td>'
                   f'<td class="num">{_e(time_text(r.low))}</td>'
                   f'<td class="num">{_e(time_text(r.high))}</td>'
                   f'<td class="num">{r.spread * 100:.1f}%{" noisy" if r.noisy else ""}</td>'
                   f'<td class="num">{_e(rate_text(r.median))}</td>'
                   f'<td class="num">{_e(text)}</td><td class="pic">{pic}</td></tr>')
    out.append("</table>")
    return "\n".join(out)


def machine_table(machine, options):
    items = [(label, machine.get(key)) for key, label in identity.FIELDS] + list(options)
    out = ['<table class="machine">']
    for k, v in items:
        if v not in (None, ""):
            out.append(f"<tr><td>{_e(k)}</td><td>{_e(v)}</td></tr>")
    out.append("</table>")
    return "\n".join(out)


def scores_table(programs, reference):
    out = ['<table class="scores"><tr><th>program</th><th>score</th><th>over</th></tr>']
    for name, _, machine, rows, _ in programs:
        value, n, why = score.of(name, rows, machine, reference)
        shown = f"{value:.1f}" if value is not None else f"none: {why}"
        out.append(f'<tr><td>{_e(name)}</td><td class="num">{_e(shown)}</td>'
                   f'<td class="num">{n} of {len(rows)} rows</td></tr>')
    ref = reference.get(None)
    out.append("</table>")
    if ref is None:
        out.append("<p>No reference run in the repository to score against.</p>")
    else:
        out.append(f"<p>100 = the reference run kept in the repository ({_e(ref.get('cpu'))},"
                   f" {_e(ref.get('display'))}, commit {_e(str(ref.get('commit'))[:12])});"
                   " higher is faster: the geometric mean of reference time / this time over"
                   " the rows, times 100.</p>")
    return "\n".join(out)


LEGEND = """<div class="legend"><b>Reading this page.</b> Every time is the
<i>median time per call</i> over the runs (ns, µs or ms as shown). The bars of a
family share one <i>log scale</i> (the axis above them; each step is ten times
the one before); the black bracket across a bar spans the fastest to the
slowest run. <span class="swatch" style="background:#4a6fa5"></span> a steady
row; <span class="swatch" style="background:#d99a2b"></span> a <i>noisy</i> row,
whose runs differ by more than 10% of the median (its table row is shaded too).
<i>file</i> is the program's own text in its results file; the picture is the
screen at the end of the row's loop.</div>"""


def write_report(folder, programs, run_options=None, reference=None):
    """programs: (name, program folder, machine, rows, repeats) per program;
    run_options: the machine options the run gave the programs."""
    reference = reference or {}
    machine = next((p[2] for p in programs if p[2]), {})
    options = []
    if run_options is not None:
        options.append(("machine options", run_options or "(none)"))
    for name, _, _, rows, repeats in programs:
        if rows:
            options.append((name, f"{repeats} run{'s' if repeats != 1 else ''}, "
                                  f"Multiplier {rows[0].multiplier}, {len(rows)} rows"))
    title = os.path.basename(os.path.abspath(folder))
    body = [f"<h1>Results {_e(title)}</h1>"]
    note = identity.loaded(machine)
    if note:
        body.append(f'<p class="note">{_e(note)}</p>')
    by_name = {p[0]: p[3] for p in programs}
    body.append('<div class="top"><div><h3>Score</h3>' + scores_table(programs, reference) +
                "</div><div><h3>Run</h3>" + machine_table(machine, options) + "</div></div>")
    pair_html = pairs.html_table(by_name)
    if pair_html:
        body.append("<h3>The same work through both interfaces</h3>" + pair_html)
    body.append(LEGEND)
    n = 0
    for name, program_dir, _, rows, _ in programs:
        base = os.path.relpath(program_dir, folder)
        labels = full_labels(rows)
        body.append(f"<h2>{_e(name)}</h2>")
        families = []
        for r in rows:
            if not families or families[-1][0] != r.family:
                families.append((r.family, []))
            families[-1][1].append(r)
        for family, frows in families:
            n += 1
            scale = LogScale([v for r in frows for v in (r.low, r.high)])
            anchor = f"{name}-{family}".lower().replace(" ", "-")
            body.append(f'<h3 id="{_e(anchor)}">{_e(family)}</h3>')
            body.append(family_table(frows, labels, base, scale))
    page = ("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
            f"<title>Results {_e(title)}</title>"
            f"<style>{STYLE}</style></head><body>\n" + "\n".join(body) + "\n</body></html>\n")
    return safefile.write_file(os.path.join(folder, "report.html"), page)
