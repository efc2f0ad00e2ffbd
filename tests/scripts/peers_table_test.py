#!/usr/bin/env python3
"""perf/compare-peers.sh in its smoke mode (one tiny round of peer_probe, no
engine_perf, no X server): the probes run and the table is made, a row per
figure with the limit measured, and the limit lights exactly the engine's
pixels wherever it stores them exactly (every figure but the circle, whose
bare midpoint loop is the nearest circle, not the engine's).

    peers_table_test.py SOURCE_DIR PROBE_DIR WORK_DIR
"""
import os
import re
import subprocess
import sys

src, probe_dir, work = sys.argv[1:4]
sys.path.insert(0, os.path.join(src, "perf", "peers"))
import table  # noqa: E402  (the figures the table must show)

env = dict(os.environ, SMOKE="1", BIN_DIR=probe_dir, OUT=work)
out = subprocess.run(["bash", os.path.join(src, "perf", "compare-peers.sh")], env=env, check=True,
                     capture_output=True, text=True).stdout
lines = out.splitlines()
head = next(i for i, l in enumerate(lines) if l.startswith("figure "))
cols = re.split(r"\s{2,}", lines[head].strip())
rows = {}
for l in lines[head + 1:]:
    if l.startswith("#"):
        break
    cells = re.split(r"\s{2,}", l.strip())
    rows[cells[0]] = dict(zip(cols, cells))

failures = []
for label, _bench, fig, _x, _inproc in table.FIGURES:
    row = rows.get(label)
    if row is None:
        failures.append("no row for %s" % label)
        continue
    if not re.fullmatch(r"\d+\.\d+", row["limit"]):
        failures.append("%s: no limit measured (%r)" % (label, row["limit"]))
    ours, limit = row["pels ours/limit/cairo/pixman"].split()[0].split("/")[:2]
    if not fig.startswith("circle") and ours != limit:
        failures.append("%s: the engine lights %s pixels, the limit %s" % (label, ours, limit))
if "# not measured as checked pairs yet:" not in out:
    failures.append("the missing GPI/GDI pairs are not named")
if failures:
    print(out)
    print("\n".join(failures), file=sys.stderr)
    sys.exit(1)
