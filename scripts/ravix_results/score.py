"""One score per program: 100 times the geometric mean, over every row the
reference has too, of reference time / measured time (the precise medians,
so rows below the results files' resolution count like any other). The
reference is a results folder kept in the repository, reference/ (its
machine is stated in the README and in its own measurements.json)."""
import json
import math
import os

from . import measurements, safefile
from .identity import REPO

REFERENCE = os.path.join(REPO, "reference")


def row_key(r):
    """What tells a row apart across folders, versions and machines."""
    return (r.test, r.section, r.row)


def load_reference(folder=REFERENCE):
    """{program: {key: median}} of the reference, with its machine under
    the key None; empty when there is none."""
    out = {}
    if not os.path.isdir(folder):
        return out
    for d in measurements.program_folders(folder):
        machine, rows = measurements.load_rows(d)
        out[os.path.basename(d)] = {row_key(r): r.median for r in rows}
        out.setdefault(None, machine)
    return out


def score(rows, ref):
    """(score, rows counted) of rows against one program's reference."""
    logs = [math.log(ref[row_key(r)] / r.median) for r in rows
            if r.median > 0 and ref.get(row_key(r), 0) > 0]
    if not logs:
        return None, 0
    return 100 * math.exp(sum(logs) / len(logs)), len(logs)


def comparable(rows, machine, reference):
    """None if a run's times can be scored against the reference, else why
    not: another display mode or another clock makes other times."""
    ref = reference.get(None) or {}
    mode = rows[0].mode if rows else machine.get("display")
    for what, mine, theirs in (("display", mode, ref.get("display")),
                               ("clock", machine.get("clock"), ref.get("clock"))):
        if mine and theirs and mine != theirs:
            return f"the reference ran {what} {theirs}, this run {mine}"
    return None


def of(name, rows, machine, reference):
    """(score or None, rows counted, why there is none)."""
    ref = reference.get(name)
    if not ref:
        return None, 0, f"the reference has no {name}"
    why = comparable(rows, machine or {}, reference)
    if why:
        return None, 0, why
    value, n = score(rows, ref)
    return value, n, None if value is not None else "no row in common with the reference"


def line(name, rows, reference, machine=None):
    value, n, why = of(name, rows, machine, reference)
    if value is None:
        return f"{name}: no score ({why})"
    ref = reference.get(None) or {}
    return (f"{name}: score {value:.1f} over {n} of {len(rows)} rows (100 = the reference,"
            f" {ref.get('cpu', 'its machine')}; higher is faster)")


def make_reference(folder, out=REFERENCE):
    """Copies a results folder's merged measurements (without the pictures)
    into the reference folder."""
    for d in measurements.program_folders(folder):
        data, records = measurements.read_json(os.path.join(d, "measurements.json"))
        for r in records:
            r["picture"] = ""
        data["records"] = records
        target = os.path.join(out, os.path.basename(d))
        os.makedirs(target, exist_ok=True)
        safefile.write_file(os.path.join(target, "measurements.json"),
                            json.dumps(data, indent=0) + "\n")
