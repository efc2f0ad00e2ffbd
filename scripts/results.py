#!/usr/bin/env python3
"""Tools over results folders (python3 alone, no packages).

  results.py finish FOLDER [--repeats=N] [--options=TEXT] [--start=JSON] [--only=NAMES]
      For every program folder in FOLDER (FOLDER/bench, FOLDER/tallix, ...):
      merges the runs' measurements (repeat-K/) into measurements.csv and
      measurements.json (with the run's identity), writes summary.csv,
      checks that every results file is there and complete and that the
      measurements agree with it; then writes FOLDER/report.html and prints
      the table on stderr. Exit 1 with one line per problem when a check
      fails. TEXT: the machine options of the run, for the report; JSON:
      what `conditions` printed at the start; NAMES: the --only names.
  results.py compare A B [--out=DIR]
      Prints A against B: identities, summary lines, per program and row;
      writes compare.csv and compare.html into a new folder under DIR
      (default results/), printed last.
  results.py history [--out=DIR] [FOLDER...]
      Every folder under results/ (or those named) in order of date; writes
      history.csv and history.html into a new folder under DIR, printed last.
  results.py conditions
      The load now, as one JSON line for finish --start.
  results.py only NAMES PROGRAM...
      The script lines that run the --only NAMES (one a line) through the
      first PROGRAM's menus; exit 2 when a name is in no PROGRAM's menus.
  results.py make-reference FOLDER
      Makes reference/ (the score's 100) from a results folder.
  results.py check-file PROGRAM FILE
      Checks one results file of PROGRAM for every section and value.

A file of ours with bad content (measurements, a folder that is no results
folder) stops every command with one line naming it and exit 2, before
anything is written; a file that cannot be written, with exit 1.
"""
import json
import os
import shutil
import sys
import textwrap
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ravix_results import (compare, history, identity, measurements, menus,  # noqa: E402
                           pairs, report, resultsfile, safefile, score, summary)


def fill_labels(name, d, records):
    """Rows the results file names by a text the machine decides (the fonts
    it has) get that text as their label, from the first run's file."""
    layout = resultsfile.LAYOUTS.get(name)
    if not layout or all(r["label"] for r in records):
        return
    labels = {}
    resultsfile.parse(os.path.join(d, layout.results_file), layout, labels)
    for r in records:
        if not r["label"]:
            r["label"] = labels.get((r["section"], r["row"]), "")


def check(d, name, records, repeats, only):
    """The checks of a program folder; a run of some tests only (only: the
    --only names) is held to the sections those tests measured, and each of
    its tests must have been measured in every run."""
    if not only or name not in resultsfile.LAYOUTS:
        return resultsfile.check(d, name, records, repeats)
    layout = resultsfile.partial(resultsfile.LAYOUTS[name],
                                 {r["section"].split(" / ", 1)[0] for r in records})
    problems = resultsfile.check(d, name, records, repeats, layout)
    for test in menus.expected_tests(name, only):
        for k in range(1, repeats + 1):
            if not any(r["test"] == test and r["repeat"] == k for r in records):
                problems.append(f"{name} run {k}: {test} was chosen but not measured")
    return problems


def finish(folder, repeats=None, options=None, start=None, only=None):
    # Everything is read and checked first: a folder with a bad file is
    # refused before anything is written.
    loaded = []
    for d in measurements.program_folders(folder):
        data = measurements.merged(d)
        fill_labels(os.path.basename(d), d, data["records"])
        data["machine"].update(identity.earlier(d))
        loaded.append((d, data))
    end = identity.conditions()
    reference = score.load_reference()
    programs, problems, lines = [], [], []
    for d, data in loaded:
        name = os.path.basename(d)
        records = data["records"]
        rows = measurements.rows(records)
        machine = data["machine"] = identity.complete(data["machine"], start, end, rows)
        measurements.write_merged(d, data)
        summary.write_summary(d, rows)
        problems += check(d, name, records, repeats or data["repeats"], only)
        programs.append((name, d, machine, rows, data["repeats"]))
        lines += [""] + summary.table(name, rows, machine)
        layout = resultsfile.LAYOUTS.get(name)
        lines.append(summary.resolution_line(
            name, rows, os.path.join(d, layout.results_file if layout else "its results file"), d))
        lines.append(score.line(name, rows, reference, machine))
    if not programs:
        problems.append(f"{folder}: no program left measurements")
    lines += pairs.lines({p[0]: p[3] for p in programs})
    if only:
        options = f"{options or ''} --only={','.join(only)}".strip()
    path = report.write_report(folder, programs, options, reference)
    machine = programs[0][2] if programs else identity.complete({}, start, end, [])
    head = textwrap.wrap(identity.summary_line(machine), summary.WIDTH, subsequent_indent="  ")
    note = identity.loaded(machine)
    if note:
        head += textwrap.wrap(note, summary.WIDTH, subsequent_indent="  ")
    print("\n".join(head + lines), file=sys.stderr)
    for p in problems:
        print(f"error: {p}", file=sys.stderr)
    print(f"report: {path}", file=sys.stderr)
    return 1 if problems else 0


def run_compare(a, b, parent):
    """compare A B: the text on stdout, then the folder with compare.csv and
    compare.html (a new one under parent, default results/), last."""
    loaded = compare.load(a, b)  # bad input stops here, before a folder is made
    out = safefile.new_folder(parent or os.path.join(identity.REPO, "results"),
                              "compare-" + time.strftime("%Y%m%d-%H%M%S"))
    try:
        lines = compare.compare(a, b, out, loaded)
    except BaseException:
        shutil.rmtree(out, ignore_errors=True)
        raise
    print("\n".join(lines))
    print(f"compare.html: {os.path.join(out, 'compare.html')}", file=sys.stderr)
    print(out)
    return 0


def run_history(folders, parent):
    """history [FOLDER...]: the marked rows on stdout, then the folder with
    history.csv and history.html, last."""
    results_dir = os.path.join(identity.REPO, "results")
    strict = bool(folders)
    folders = folders or history.default_folders(results_dir)
    loaded = history.load(folders, strict)  # bad input stops here, before a folder is made
    out = safefile.new_folder(parent or results_dir, "history-" + time.strftime("%Y%m%d-%H%M%S"))
    try:
        lines, _ = history.history(folders, out, strict, loaded)
    except BaseException:
        shutil.rmtree(out, ignore_errors=True)
        raise
    print("\n".join(lines))
    print(f"history.html: {os.path.join(out, 'history.html')}", file=sys.stderr)
    print(out)
    return 0


def guarded(command, fn, *args):
    """fn(*args), with a bad file of ours or a failed write told in one line:
    exit 2 for bad content (nothing was written), 1 for a failed write."""
    try:
        return fn(*args)
    except measurements.FolderError as e:
        print(f"{command}: {e}", file=sys.stderr)
        return 2
    except safefile.WriteError as e:
        print(f"{command}: {e}", file=sys.stderr)
        return 1


def main(argv):
    if len(argv) >= 2 and argv[0] == "finish":
        repeats, options, start, only = None, None, None, None
        for a in argv[2:]:
            if a.startswith("--repeats=") and a[10:].isdigit():
                repeats = int(a[10:])
            elif a.startswith("--options="):
                options = a[10:]
            elif a.startswith("--start="):
                start = identity.parse_conditions(a[8:])
            elif a.startswith("--only="):
                only = [n.strip() for n in a[7:].split("\n") if n.strip()]
            else:
                print(f"results.py finish: unexpected argument {a!r}", file=sys.stderr)
                return 2
        return guarded("finish", finish, argv[1], repeats, options, start, only)
    if argv == ["conditions"]:
        print(json.dumps(identity.conditions()))
        return 0
    if len(argv) in (3, 4) and argv[0] == "compare":
        if len(argv) == 4 and not argv[3].startswith("--out="):
            print(f"results.py compare: unexpected argument {argv[3]!r}", file=sys.stderr)
            return 2
        out = argv[3][6:] if len(argv) == 4 else None
        return guarded("compare", run_compare, argv[1], argv[2], out)
    if len(argv) >= 3 and argv[0] == "only":
        # only NAMES PROGRAM...: NAMES one a line; prints the script lines of
        # the first program (none when it has none of the names).
        try:
            plan = menus.plan(argv[2:], [n.strip() for n in argv[1].split("\n") if n.strip()])
        except menus.OnlyError as e:
            print(f"run: {e}", file=sys.stderr)
            return 2
        print(plan.get(argv[2], ""), end="")
        return 0
    if argv and argv[0] == "history":
        parent, folders = None, []
        for a in argv[1:]:
            if a.startswith("--out="):
                parent = a[6:]
            elif a.startswith("-"):
                print(f"results.py history: unexpected argument {a!r}", file=sys.stderr)
                return 2
            else:
                folders.append(a)
        return guarded("history", run_history, folders, parent)
    if len(argv) == 2 and argv[0] == "make-reference":
        return guarded("make-reference", score.make_reference, argv[1]) or 0
    if len(argv) == 3 and argv[0] == "check-file":
        layout = resultsfile.LAYOUTS.get(argv[1])
        if not layout:
            print(f"check-file: no layout for program {argv[1]!r}", file=sys.stderr)
            return 2
        values, problems = resultsfile.parse(argv[2], layout)
        for p in problems:
            print(f"error: {p}", file=sys.stderr)
        return 1 if problems else 0
    print(__doc__.strip(), file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
