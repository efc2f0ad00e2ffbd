"""Two results folders side by side (two machines, two builds): the two
identities with their differences marked; per program and overall the
geometric mean of B / A over the rows both have and how many rows got
faster or slower beyond the noise of either folder; per row the two
medians and B / A, with every label in full; the rows only one folder has.
Besides the terminal text, compare.csv and compare.html (paired bars on a
log scale with the spread of the runs) in a folder of their own."""
import csv
import html
import io
import math
import os
import textwrap

from . import identity, measurements, report, safefile, score
from .summary import time_text


def noise(r):
    """The spread of a row's runs; a row of one run has none to show, and
    counts with the spread that makes a row noisy."""
    return r.high - r.low if len(r.values) > 1 else measurements.NOISY * r.median


def within_noise(a, b):
    return abs(b.median - a.median) <= max(noise(a), noise(b))


def verdict(a, b):
    if within_noise(a, b):
        return "same"
    return "faster" if b.median < a.median else "slower"


class Program:
    """One program's rows in both folders, matched by test, section and row."""

    def __init__(self, name, machine_a, rows_a, machine_b, rows_b):
        self.name = name
        self.machine_a, self.machine_b = machine_a, machine_b
        self.rows_a, self.rows_b = rows_a, rows_b
        by_key = {score.row_key(r): r for r in rows_b}
        keys_a = {score.row_key(r) for r in rows_a}
        self.pairs = [(a, by_key[score.row_key(a)]) for a in rows_a
                      if score.row_key(a) in by_key]
        self.only_a = [a for a in rows_a if score.row_key(a) not in by_key]
        self.only_b = [b for b in rows_b if score.row_key(b) not in keys_a]
        self.labels = report.full_labels(rows_a + self.only_b)

    def ratios(self):
        return [b.median / a.median for a, b in self.pairs if a.median > 0 and b.median > 0]

    def counts(self):
        out = {"faster": 0, "slower": 0, "same": 0}
        for a, b in self.pairs:
            out[verdict(a, b)] += 1
        return out


def geomean(values):
    return math.exp(sum(math.log(v) for v in values) / len(values)) if values else None


def summary_text(what, ratios, counts):
    g = geomean(ratios)
    if g is None:
        return f"{what}: no row in common"
    how = "B faster" if g < 1 else "B slower" if g > 1 else "alike"
    return (f"{what}: B / A = {g:.3f} (geometric mean over {len(ratios)} rows; {how});"
            f" {counts['faster']} rows faster, {counts['slower']} slower beyond the noise"
            f" of either folder, {counts['same']} within it")


def load(folder_a, folder_b):
    """The programs both folders hold, and the lines on those only one holds;
    FolderError for a folder that holds no measurements or a bad file."""
    programs_a = {os.path.basename(d): d for d in measurements.program_folders(folder_a)}
    programs_b = {os.path.basename(d): d for d in measurements.program_folders(folder_b)}
    if not programs_a:
        raise measurements.FolderError(f"{folder_a}: not a results folder (no measurements in it)")
    if not programs_b:
        raise measurements.FolderError(f"{folder_b}: not a results folder (no measurements in it)")
    out, alone = [], []
    for name in sorted(set(programs_a) | set(programs_b)):
        if name not in programs_a or name not in programs_b:
            alone.append(f"{name}: only in {'A' if name in programs_a else 'B'}")
            continue
        ma, ra = measurements.load_rows(programs_a[name])
        mb, rb = measurements.load_rows(programs_b[name])
        out.append(Program(name, ma, ra, mb, rb))
    if not any(p.pairs for p in out):
        raise measurements.FolderError(f"{folder_a} and {folder_b}: no row in common")
    return out, alone


def identity_rows(machine_a, machine_b):
    """(field, A, B, differs) for every identity field either side has."""
    out = []
    for key, label in identity.FIELDS:
        a, b = machine_a.get(key), machine_b.get(key)
        if a is None and b is None:
            continue
        a = "-" if a is None else str(a)
        b = "-" if b is None else str(b)
        if key in ("date", "load_start", "load_end", "busy_start", "busy_end"):
            differs = False  # these always differ; they are not what was compared
        else:
            differs = a != b
        out.append((label, a, b, differs))
    return out


def score_text(p, reference):
    """Both folders' scores, or why one has none (another display mode or
    clock); None when the reference has no such program at all."""
    sa, _, why_a = score.of(p.name, p.rows_a, p.machine_a, reference)
    sb, _, why_b = score.of(p.name, p.rows_b, p.machine_b, reference)
    if sa is None and sb is None:
        if not reference.get(p.name):
            return None
        if why_a == why_b:
            return f"{p.name}: no score ({why_a})"

    def shown(value, why):
        return f"{value:.1f}" if value is not None else f"none ({why})"

    return f"{p.name}: score A {shown(sa, why_a)}, B {shown(sb, why_b)}"


def text_lines(folder_a, folder_b, programs, alone, reference):
    out = [f"A = {folder_a}", f"B = {folder_b}", ""]  # the folders whole, however long
    first = programs[0]
    # In the terminal a commit by its first 12 digits (the pages and the csv keep it whole).
    rows = [(label, a[:12], b[:12], d) if label == "commit" else (label, a, b, d)
            for label, a, b, d in identity_rows(first.machine_a, first.machine_b)]
    fw = max(len(r[0]) for r in rows)
    aw = max([len(r[1]) for r in rows] + [1])
    out.append(f"  {'':<{fw}}  {'A':<{aw}}  B")
    for label, a, b, differs in rows:
        out.append(f"{'*' if differs else ' '} {label:<{fw}}  {a:<{aw}}  {b}".rstrip())
    out.append("  (* marks what differs)")
    out.append("")
    all_ratios, total = [], {"faster": 0, "slower": 0, "same": 0}
    for p in programs:
        ratios, counts = p.ratios(), p.counts()
        all_ratios += ratios
        for k in total:
            total[k] += counts[k]
        out += textwrap.wrap(summary_text(p.name, ratios, counts), 80, subsequent_indent="  ")
    if len(programs) > 1:
        out += textwrap.wrap(summary_text("overall", all_ratios, total), 80,
                             subsequent_indent="  ")
    for p in programs:
        line = score_text(p, reference)
        if line:
            out += textwrap.wrap(line, 80, subsequent_indent="  ")
    out += alone
    for p in programs:
        out += [""] + program_lines(p)
    return out


def program_lines(p):
    head = f"{p.name}: median time per call, B / A; ~ where the difference is within the noise"
    ma, mb = p.machine_a, p.machine_b
    a0 = p.rows_a[0] if p.rows_a else None
    b0 = p.rows_b[0] if p.rows_b else None
    if a0 and b0 and (a0.mode, a0.multiplier) != (b0.mode, b0.multiplier):
        head += (f" (A: {a0.mode}, Multiplier {a0.multiplier};"
                 f" B: {b0.mode}, Multiplier {b0.multiplier})")
    elif ma.get("clock") != mb.get("clock"):
        head += (f" (A: {ma.get('clock') or identity.UNKNOWN} clock;"
                 f" B: {mb.get('clock') or identity.UNKNOWN} clock)")
    out = textwrap.wrap(head, 80, subsequent_indent="  ")
    entries = []
    for a, b in p.pairs:
        mark = "~" if within_noise(a, b) else ""
        ratio = f"{b.median / a.median:.2f}" if a.median > 0 else "-"
        entries.append((a, f"{time_text(a.median):>10}  {time_text(b.median):>10}  {ratio:>7} {mark}"))
    out.append(f"  {'':<{label_width(p.rows_a + p.only_b, p.labels)}}    {'A':>10}  {'B':>10}"
               f"  {'B / A':>7}")
    out += grouped_lines(entries, p.labels, p.rows_a + p.only_b)
    for what, rows, cells in (("A", p.only_a, lambda r: f"{time_text(r.median):>10}  {'-':>10}"),
                              ("B", p.only_b, lambda r: f"{'-':>10}  {time_text(r.median):>10}")):
        if rows:
            out.append(f"  rows only {what} has ({len(rows)}):")
            out += grouped_lines([(r, cells(r)) for r in rows], p.labels, p.rows_a + p.only_b)
    return out


def _own(r, labels):
    """A row's label without its test and group: what tells it apart within them."""
    group = r.section.split(" / ", 1)[1] if " / " in r.section else None
    head = f"{r.test}: {group}: " if group else f"{r.test}: "
    full = labels[id(r)]
    return (f"{r.test}: {group}" if group else r.test), full[len(head):] if full.startswith(head) else full


def label_width(rows, labels):
    return max([len(_own(r, labels)[1]) for r in rows] + [3])


def grouped_lines(entries, labels, all_rows):
    """(row, cells) as lines that fit 80 columns and keep every label whole:
    a line naming the test (and its group) whenever it changes, then a line
    per row with its own label and the cells."""
    lw = label_width(all_rows, labels)
    out, last = [], None
    for r, cells in entries:
        head, own = _own(r, labels)
        if head != last:
            out.append(f"  {head}")
            last = head
        out.append(f"    {own:<{lw}}  {cells}".rstrip())
    return out


CSV_COLUMNS = ["program", "test", "section", "row", "label", "a_median_ns", "a_min_ns",
               "a_max_ns", "b_median_ns", "b_min_ns", "b_max_ns", "b_over_a", "verdict"]


def csv_text(programs):
    f = io.StringIO()
    w = csv.writer(f, lineterminator="\n")
    w.writerow(CSV_COLUMNS)

    def figures(r):
        return [f"{r.median:.3f}", f"{r.low:.3f}", f"{r.high:.3f}"] if r else ["", "", ""]

    for p in programs:
        for a, b in p.pairs:
            ratio = f"{b.median / a.median:.4f}" if a.median > 0 else ""
            w.writerow([p.name, a.test, a.section, a.row, a.label] + figures(a) + figures(b) +
                       [ratio, verdict(a, b)])
        for a in p.only_a:
            w.writerow([p.name, a.test, a.section, a.row, a.label] + figures(a) + figures(None) +
                       ["", "only A"])
        for b in p.only_b:
            w.writerow([p.name, b.test, b.section, b.row, b.label] + figures(None) + figures(b) +
                       ["", "only B"])
    return f.getvalue()


def _e(text):
    return html.escape(str(text), quote=True)


STYLE = report.STYLE + """
.bar.a .fill { background: #4a6fa5; } .bar.b .fill { background: #6aa55a; }
tr.faster td.ratio { color: #2a7a2a; font-weight: bold; }
tr.slower td.ratio { color: #b02020; font-weight: bold; }
.differs td { background: #fff3d6; font-weight: bold; }
.pair .bar { height: 9px; margin: 1px 0; } .pair .bar .fill { top: 1px; height: 7px; }
.pair .bar .range { height: 9px; } .pair .bar .range::after { top: 4px; }
"""


def html_page(folder_a, folder_b, programs, alone, reference):
    first = programs[0]
    body = ["<h1>A against B</h1>",
            f"<p>A = {_e(folder_a)}<br>B = {_e(folder_b)}</p>",
            '<table class="machine"><tr><th></th><th>A</th><th>B</th></tr>']
    for label, a, b, differs in identity_rows(first.machine_a, first.machine_b):
        cls = ' class="differs"' if differs else ""
        body.append(f"<tr{cls}><td>{_e(label)}</td><td>{_e(a)}</td><td>{_e(b)}</td></tr>")
    body.append("</table><p>Shaded: what differs between the two.</p><h3>Summary</h3><ul>")
    all_ratios, total = [], {"faster": 0, "slower": 0, "same": 0}
    for p in programs:
        all_ratios += p.ratios()
        for k, v in p.counts().items():
            total[k] += v
        body.append(f"<li>{_e(summary_text(p.name, p.ratios(), p.counts()))}</li>")
    if len(programs) > 1:
        body.append(f"<li>{_e(summary_text('overall', all_ratios, total))}</li>")
    for p in programs:
        line = score_text(p, reference)
        if line:
            body.append(f"<li>{_e(line)}</li>")
    body += [f"<li>{_e(t)}</li>" for t in alone]
    body.append("</ul>")
    body.append('<div class="legend">Per row two bars on the family\'s log scale: '
                '<span class="swatch" style="background:#4a6fa5"></span> A, '
                '<span class="swatch" style="background:#6aa55a"></span> B; the black bracket'
                " spans each folder's fastest to slowest run (its noise). B / A in green: B"
                " faster beyond the noise of either folder; red: slower; plain: within the"
                " noise.</div>")
    for p in programs:
        body.append(f"<h2>{_e(p.name)}</h2>")
        families = []
        for a, b in p.pairs:
            if not families or families[-1][0] != a.family:
                families.append((a.family, []))
            families[-1][1].append((a, b))
        for family, pairs in families:
            scale = report.LogScale([v for a, b in pairs for v in (a.low, a.high, b.low, b.high)])
            body.append(f"<h3>{_e(family)}</h3>")
            body.append('<table class="values"><tr><th>label</th>'
                        f"<th>{scale.axis()}</th><th>A</th><th>B</th><th>B / A</th></tr>")
            for a, b in pairs:
                v = verdict(a, b)
                body.append(
                    f'<tr class="{v}"><td class="label">{_e(p.labels[id(a)])}</td>'
                    f'<td class="pair">{report.bar(a, scale, "a")}{report.bar(b, scale, "b")}</td>'
                    f'<td class="num">{_e(time_text(a.median))}</td>'
                    f'<td class="num">{_e(time_text(b.median))}</td>'
                    f'<td class="num ratio">{b.median / a.median if a.median else 0:.2f}'
                    f'{"" if v != "same" else " ~"}</td></tr>')
            body.append("</table>")
        for what, rows in (("A", p.only_a), ("B", p.only_b)):
            if rows:
                body.append(f"<h3>Rows only {what} has</h3><table class=\"values\">")
                body += [f'<tr><td class="label">{_e(p.labels[id(r)])}</td>'
                         f'<td class="num">{_e(time_text(r.median))}</td></tr>' for r in rows]
                body.append("</table>")
    return ("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
            f"<title>A against B</title><style>{STYLE}</style></head><body>\n" +
            "\n".join(body) + "\n</body></html>\n")


def compare(folder_a, folder_b, out=None, loaded=None):
    """The lines to print; with out, also writes compare.csv and
    compare.html into that folder. Raises FolderError for bad input before
    anything is written. loaded: what load() returned, if it was called."""
    reference = score.load_reference()
    programs, alone = loaded or load(folder_a, folder_b)
    lines = text_lines(folder_a, folder_b, programs, alone, reference)
    if out:
        safefile.write_file(os.path.join(out, "compare.csv"), csv_text(programs))
        safefile.write_file(os.path.join(out, "compare.html"),
                            html_page(folder_a, folder_b, programs, alone, reference))
    return lines
