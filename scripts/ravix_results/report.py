"""report.html: one page per results folder, opened from the file system.

The machine and the options first; then per program and test family an
inline SVG bar chart of the time per call of each row beside a table of
the values (noisy rows marked), and per test the pictures of what its
loops drew, each linked to the full-size PNG. Paths are relative to the
page, so the folder can be moved or copied whole.
"""
import html
import os

from .summary import rate_text, time_text

STYLE = """
body { font-family: sans-serif; margin: 1.5em; color: #222; }
h1 { font-size: 1.5em; } h2 { margin-top: 2em; border-bottom: 2px solid #446; }
h3 { margin: 1.5em 0 0.5em; }
table { border-collapse: collapse; font-size: 0.85em; }
td, th { padding: 2px 8px; text-align: left; border-bottom: 1px solid #ddd; }
td.num { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
tr.noisy td { background: #fff3d6; }
.family { display: flex; gap: 1.5em; align-items: flex-start; flex-wrap: wrap; }
svg.chart text { font-size: 11px; font-family: sans-serif; }
rect.bar { fill: #4a6fa5; } rect.bar.noisy { fill: #d99a2b; }
.pictures { display: flex; gap: 8px; flex-wrap: wrap; margin: 0.3em 0 1em; }
.pictures figure { margin: 0; font-size: 0.75em; width: 160px; }
.pictures img { width: 160px; border: 1px solid #aaa; }
.machine td:first-child { font-weight: bold; }
"""


def _e(text):
    return html.escape(str(text), quote=True)


def chart(rows, chart_id):
    """Horizontal bars, one per row, on a linear scale from zero."""
    bar_h, gap, label_w, bar_w, value_w = 14, 4, 230, 220, 70
    height = len(rows) * (bar_h + gap) + gap
    top = max((r.median for r in rows), default=0) or 1
    parts = [f'<svg class="chart" id="{chart_id}" data-rows="{len(rows)}" '
             f'xmlns="http://www.w3.org/2000/svg" width="{label_w + bar_w + value_w}" '
             f'height="{height}" role="img">']
    for i, r in enumerate(rows):
        y = gap + i * (bar_h + gap)
        w = max(1.0, bar_w * r.median / top)
        cls = "bar noisy" if r.noisy else "bar"
        label = f"{r.test}: {r.shown_label}"
        if len(label) > 42:
            label = label[:41] + "…"
        parts.append(f'<text x="{label_w - 6}" y="{y + bar_h - 3}" text-anchor="end">'
                     f'{_e(label)}</text>')
        parts.append(f'<rect class="{cls}" x="{label_w}" y="{y}" width="{w:.1f}" '
                     f'height="{bar_h}"><title>{_e(label)}: {_e(time_text(r.median))}'
                     f'</title></rect>')
        parts.append(f'<text x="{label_w + w + 4:.1f}" y="{y + bar_h - 3}">'
                     f'{_e(time_text(r.median))}</text>')
    parts.append("</svg>")
    return "\n".join(parts)


def values_table(rows):
    out = ['<table class="values"><tr><th>test</th><th>row</th><th>label</th>'
           '<th>median</th><th>min</th><th>max</th><th>spread</th><th>calls/s</th>'
           '<th>file</th><th></th></tr>']
    for r in rows:
        cls = ' class="noisy"' if r.noisy else ""
        text = r.texts.get(min(r.texts)) if r.texts else ""
        out.append(f'<tr{cls}><td>{_e(r.test)}</td><td class="num">{r.row}</td>'
                   f'<td>{_e(r.shown_label)}</td><td class="num">{_e(time_text(r.median))}</td>'
                   f'<td class="num">{_e(time_text(r.low))}</td>'
                   f'<td class="num">{_e(time_text(r.high))}</td>'
                   f'<td class="num">{r.spread * 100:.1f}%</td>'
                   f'<td class="num">{_e(rate_text(r.median))}</td>'
                   f'<td class="num">{_e(text)}</td><td>{"noisy" if r.noisy else ""}</td></tr>')
    out.append("</table>")
    return "\n".join(out)


def pictures(rows, base):
    """The distinct pictures of one test's rows, with the rows they show."""
    seen = {}
    for r in rows:
        if r.picture:
            seen.setdefault(r.picture, []).append(r)
    if not seen:
        return ""
    out = ['<div class="pictures">']
    for pic, shown in seen.items():
        src = _e(os.path.join(base, pic).replace(os.sep, "/"))
        caption = ", ".join(f"{x.row} {x.shown_label}" for x in shown)
        if len(caption) > 120:
            caption = caption[:119] + "…"
        out.append(f'<figure><a href="{src}"><img src="{src}" alt="{_e(shown[0].test)} '
                   f'row {shown[0].row}"></a><figcaption>{_e(caption)}</figcaption></figure>')
    out.append("</div>")
    return "\n".join(out)


def machine_table(machine, options):
    items = [("CPU", machine.get("cpu")), ("cores", machine.get("cores")),
             ("compiler", machine.get("compiler")), ("build", machine.get("build_type")),
             ("display", f"{machine.get('display', '')} {machine.get('display_size', '')}".strip()),
             ("clock", machine.get("clock")), ("date", machine.get("date"))]
    items += list(options)
    out = ['<table class="machine">']
    for k, v in items:
        if v not in (None, ""):
            out.append(f"<tr><td>{_e(k)}</td><td>{_e(v)}</td></tr>")
    out.append("</table>")
    return "\n".join(out)


def write_report(folder, programs, run_options=None):
    """programs: (name, program folder, machine, rows, repeats) per program;
    run_options: the machine options the run gave the programs."""
    machine = next((p[2] for p in programs if p[2]), {})
    options = []
    if run_options is not None:
        options.append(("machine options", run_options or "(none)"))
    for name, _, _, rows, repeats in programs:
        if rows:
            options.append((name, f"{repeats} run{'s' if repeats != 1 else ''}, "
                                  f"Multiplier {rows[0].multiplier}, {len(rows)} rows"))
    body = [f"<h1>Results {_e(os.path.basename(os.path.abspath(folder)))}</h1>",
            machine_table(machine, options),
            "<p>Time per call is the median over the runs; a row is noisy (marked) when its"
            " runs differ by more than 10% of the median. <i>file</i> is the program's own"
            " text in its results file.</p>"]
    n = 0
    for name, program_dir, _, rows, _ in programs:
        base = os.path.relpath(program_dir, folder)
        body.append(f"<h2>{_e(name)}</h2>")
        families = []
        for r in rows:
            if not families or families[-1][0] != r.family:
                families.append((r.family, []))
            families[-1][1].append(r)
        for family, frows in families:
            n += 1
            anchor = f"{name}-{family}".lower().replace(" ", "-")
            body.append(f'<h3 id="{_e(anchor)}">{_e(family)}</h3>')
            body.append(f'<div class="family">{chart(frows, f"chart-{n}")}'
                        f"{values_table(frows)}</div>")
            tests = []
            for r in frows:
                if not tests or tests[-1][0] != r.test:
                    tests.append((r.test, []))
                tests[-1][1].append(r)
            for test, trows in tests:
                pics = pictures(trows, base)
                if pics:
                    body.append(f"<h4>{_e(test)}: what it drew</h4>{pics}")
    page = ("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
            f"<title>Results {_e(os.path.basename(os.path.abspath(folder)))}</title>"
            f"<style>{STYLE}</style></head><body>\n" + "\n".join(body) + "\n</body></html>\n")
    path = os.path.join(folder, "report.html")
    with open(path, "w", encoding="utf-8") as f:
        f.write(page)
    return path
