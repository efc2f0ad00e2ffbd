"""Results folders over time: per program the score and each row's median,
in order of date, with runs that are not comparable (another display mode,
Multiplier or clock) kept in series of their own; a row that got slower
beyond the noise since the previous comparable run is marked. Writes
history.csv and history.html (a small trend chart per family) and gives
the marked rows as text."""
import csv
import html
import io
import math
import os
import statistics

from . import compare, identity, measurements, report, safefile, score
from .summary import time_text


class Run:
    def __init__(self, folder, program, machine, rows, reference):
        self.folder = folder
        self.program = program
        self.machine = machine
        self.rows = rows
        self.by_key = {score.row_key(r): r for r in rows}
        self.date = str(machine.get("date", ""))
        self.score, self.scored_rows, self.no_score = score.of(program, rows, machine, reference)
        self.reference_rows = len(reference.get(program) or {})
        first = rows[0] if rows else None
        self.series = (machine.get("display") or (first.mode if first else "?"),
                       first.multiplier if first else machine.get("multiplier", "?"),
                       machine.get("clock", "?"))

    def part_scored(self):
        """How few rows a score counts when it is not all of the reference's
        (a run of some tests only): such a score is not the whole one."""
        if self.scored_rows >= self.reference_rows:
            return ""
        return f" over {self.scored_rows} of {self.reference_rows} rows"

    @property
    def name(self):
        return os.path.basename(os.path.abspath(self.folder))


def default_folders(results):
    """Every folder under results/ that holds measurements."""
    if not os.path.isdir(results):
        return []
    return [os.path.join(results, n) for n in sorted(os.listdir(results))
            if os.path.isdir(os.path.join(results, n))]


def load(folders, strict):
    """The runs of the folders; strict: a folder that is no results folder
    or holds a bad file stops it all (FolderError), else it is skipped with
    a warning."""
    reference = score.load_reference()
    runs, warnings = [], []
    for folder in folders:
        try:
            programs = measurements.program_folders(folder)
            if not programs:
                if not strict:
                    continue  # compare-, history- folders and the like
                raise measurements.FolderError(f"{folder}: not a results folder"
                                               " (no measurements in it)")
            found = []
            for d in programs:
                machine, rows = measurements.load_rows(d)
                found.append(Run(folder, os.path.basename(d), machine, rows, reference))
        except measurements.FolderError as e:
            if strict:
                raise
            warnings.append(f"history: skipped {e}")
            continue
        runs += found
    if not folders:
        raise measurements.FolderError("no results folder yet (./run makes them)")
    if not runs:
        raise measurements.FolderError("no results folder with measurements"
                                       f" among {len(folders)} folders")
    return runs, warnings


class Series:
    """The comparable runs of one program, oldest first, with the marks."""

    def __init__(self, program, key, runs):
        self.program, self.key = program, key
        self.runs = sorted(runs, key=lambda r: (r.date, r.name))
        self.marks = {}  # (run index, row key) -> previous row
        for i in range(1, len(self.runs)):
            prev, now = self.runs[i - 1], self.runs[i]
            for k, r in now.by_key.items():
                p = prev.by_key.get(k)
                if p is not None and compare.verdict(p, r) == "slower":
                    self.marks[(i, k)] = p

    @property
    def title(self):
        mode, mult, clock = self.key
        return f"{self.program}, {mode}, Multiplier {mult}, {clock} clock"

    def keys(self):
        """Every row key of the series, in the order of its latest run."""
        seen, out = set(), []
        for run in reversed(self.runs):
            for r in run.rows:
                k = score.row_key(r)
                if k not in seen:
                    seen.add(k)
                    out.append((k, r))
        order = {id(r): i for i, r in enumerate(self.runs[-1].rows)}
        return sorted(out, key=lambda kr: order.get(id(kr[1]), len(order)))


def build(runs):
    groups = {}
    for r in runs:
        groups.setdefault((r.program, r.series), []).append(r)
    return [Series(p, k, rs) for (p, k), rs in sorted(groups.items(), key=lambda g: str(g[0]))]


def text_lines(series_list, warnings):
    out = list(warnings)
    for s in series_list:
        out.append("")
        out.append(f"{s.title}: {len(s.runs)} run{'s' if len(s.runs) != 1 else ''}")
        for run in s.runs:
            shown = (f"score {run.score:.1f}{run.part_scored()}" if run.score is not None
                     else f"no score ({run.no_score})")
            commit = str(run.machine.get("commit", identity.UNKNOWN))[:12]
            out.append(f"  {run.date}  {run.name}  commit {commit}  {shown}")
        if not s.marks:
            out.append("  no row got slower beyond the noise from one run to the next")
            continue
        labels = report.full_labels([r for _, r in s.keys()])
        out.append(f"  slower beyond the noise than the run before ({len(s.marks)}):")
        for (i, k), prev in sorted(s.marks.items(), key=lambda m: m[0][0]):
            r = s.runs[i].by_key[k]
            out.append(f"  {s.runs[i].name}: {labels.get(id(r)) or report.full_labels([r])[id(r)]}"
                       f"  {time_text(prev.median)} -> {time_text(r.median)}"
                       f" ({r.median / prev.median:.2f} x)")
    return out


CSV_COLUMNS = ["program", "display", "multiplier", "clock", "folder", "date", "commit", "score",
               "test", "section", "row", "label", "median_ns", "min_ns", "max_ns",
               "slower_than_before"]


def csv_text(series_list):
    f = io.StringIO()
    w = csv.writer(f, lineterminator="\n")
    w.writerow(CSV_COLUMNS)
    for s in series_list:
        for i, run in enumerate(s.runs):
            head = [s.program, *s.key, run.folder, run.date, run.machine.get("commit", ""),
                    f"{run.score:.2f}" if run.score is not None else ""]
            for r in run.rows:
                w.writerow(head + [r.test, r.section, r.row, r.label, f"{r.median:.3f}",
                                   f"{r.low:.3f}", f"{r.high:.3f}",
                                   "yes" if (i, score.row_key(r)) in s.marks else "no"])
    return f.getvalue()


def _e(text):
    return html.escape(str(text), quote=True)


COLOURS = ["#4a6fa5", "#6aa55a", "#a55a8a", "#a5824a", "#4aa5a0", "#7a5aa5", "#a54a4a",
           "#5a7aa5", "#8aa54a", "#555555"]


def trend_chart(s, family_rows):
    """Each row's median against its median over the series, on a log scale,
    one line per row; marked points red."""
    w, h, pad = 420, 140, 30
    n = len(s.runs)
    ratios = []
    for k, _ in family_rows:
        values = [run.by_key[k].median for run in s.runs if k in run.by_key]
        mid = statistics.median(values) if values else 0
        ratios.append((k, mid))
    lo, hi = 0.5, 2.0
    for k, mid in ratios:
        for run in s.runs:
            r = run.by_key.get(k)
            if r and mid > 0 and r.median > 0:
                lo, hi = min(lo, r.median / mid), max(hi, r.median / mid)

    def y(v):
        return pad / 2 + (h - pad) * (1 - (math.log(v) - math.log(lo)) / (math.log(hi) - math.log(lo)))

    def x(i):
        return pad + (w - 2 * pad) * (i / (n - 1) if n > 1 else 0.5)

    parts = [f'<svg class="trend" xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">',
             f'<line x1="{pad}" x2="{w - pad}" y1="{y(1):.1f}" y2="{y(1):.1f}" stroke="#999"'
             ' stroke-dasharray="3,3"/>',
             f'<text x="2" y="{y(1) + 4:.1f}" font-size="10">1x</text>',
             f'<text x="2" y="{y(hi) + 10:.1f}" font-size="10">{hi:.2g}x</text>',
             f'<text x="2" y="{y(lo) - 2:.1f}" font-size="10">{lo:.2g}x</text>']
    for j, (k, mid) in enumerate(ratios):
        pts = [(x(i), y(run.by_key[k].median / mid)) for i, run in enumerate(s.runs)
               if k in run.by_key and mid > 0 and run.by_key[k].median > 0]
        colour = COLOURS[j % len(COLOURS)]
        if len(pts) > 1:
            parts.append(f'<polyline fill="none" stroke="{colour}" stroke-width="1.2" points="' +
                         " ".join(f"{px:.1f},{py:.1f}" for px, py in pts) + '"/>')
        for i, run in enumerate(s.runs):
            r = run.by_key.get(k)
            if r and mid > 0 and r.median > 0:
                marked = (i, k) in s.marks
                parts.append(f'<circle cx="{x(i):.1f}" cy="{y(r.median / mid):.1f}"'
                             f' r="{4 if marked else 2}" fill="{"#d02020" if marked else colour}">'
                             f"<title>{_e(run.name)}: {_e(time_text(r.median))}</title></circle>")
    for i in range(n):  # the runs by their number in the table above
        parts.append(f'<text x="{x(i):.1f}" y="{h - 2}" font-size="10" text-anchor="middle">'
                     f"{i + 1}</text>")
    parts.append("</svg>")
    return "".join(parts)


STYLE = report.STYLE + """
.families { display: flex; flex-wrap: wrap; gap: 1.5em; margin-top: 1em; }
.families figure { margin: 0; } .families figcaption { font-weight: bold; }
td.marked { color: #b02020; font-weight: bold; }
"""


def score_cell(run):
    if run.score is None:
        return f'<span title="{_e(run.no_score)}">-</span>'
    return f"{run.score:.1f}{run.part_scored()}"


def html_page(series_list, warnings):
    body = ["<h1>History</h1>",
            '<div class="legend">Per program and series of comparable runs (same display'
            " mode, Multiplier and clock), oldest first: the score of each run, and per test"
            " family a chart of each row's median against that row's median over the series"
            " (log scale, 1x dashed). A red point or figure: the row got slower beyond the"
            " noise of either run since the run before (the spread of their repeats).</div>"]
    body += [f"<p>{_e(w)}</p>" for w in warnings]
    for s in series_list:
        body.append(f"<h2>{_e(s.title)}</h2>")
        body.append('<table class="values"><tr><th>#</th><th>date</th><th>folder</th>'
                    "<th>commit</th><th>score</th><th>slower rows</th></tr>")
        for i, run in enumerate(s.runs):
            marked = sum(1 for (j, _) in s.marks if j == i)
            body.append(f'<tr><td class="num">{i + 1}</td><td>{_e(run.date)}</td>'
                        f"<td>{_e(run.name)}</td>"
                        f"<td>{_e(str(run.machine.get('commit', ''))[:12])}</td>"
                        f'<td class="num">{score_cell(run)}</td>'
                        f'<td class="num{" marked" if marked else ""}">{marked}</td></tr>')
        body.append("</table>")
        keys = s.keys()
        labels = report.full_labels([r for _, r in keys])
        families = []
        for k, r in keys:
            if not families or families[-1][0] != r.family:
                families.append((r.family, []))
            families[-1][1].append((k, r))
        body.append('<div class="families">')
        for family, rows in families:
            body.append(f"<figure><figcaption>{_e(family)}</figcaption>"
                        f"{trend_chart(s, rows)}</figure>")
        body.append("</div>")
        body.append('<table class="values"><tr><th>label</th>' +
                    "".join(f"<th>{_e(run.name)}</th>" for run in s.runs) + "</tr>")
        for k, r in keys:
            cells = []
            for i, run in enumerate(s.runs):
                x = run.by_key.get(k)
                cls = ' class="num marked"' if (i, k) in s.marks else ' class="num"'
                cells.append(f"<td{cls}>{_e(time_text(x.median)) if x else '-'}</td>")
            body.append(f'<tr><td class="label">{_e(labels[id(r)])}</td>{"".join(cells)}</tr>')
        body.append("</table>")
    return ("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
            f"<title>History</title><style>{STYLE}</style></head><body>\n" +
            "\n".join(body) + "\n</body></html>\n")


def history(folders, out, strict=True, loaded=None):
    """(lines, series): reads every folder (FolderError before anything is
    written), then writes history.csv and history.html into out. loaded:
    what load() returned, if it was called."""
    runs, warnings = loaded or load(folders, strict)
    series_list = build(runs)
    lines = text_lines(series_list, warnings)
    if out:
        safefile.write_file(os.path.join(out, "history.csv"), csv_text(series_list))
        safefile.write_file(os.path.join(out, "history.html"), html_page(series_list, warnings))
    return lines, series_list
