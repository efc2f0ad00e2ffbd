#!/usr/bin/env python3
"""Tools over results folders (python3 alone, no packages).

  results.py finish FOLDER [--repeats=N] [--options=TEXT]
      For every program folder in FOLDER (FOLDER/bench, FOLDER/tallix, ...):
      merges the runs' measurements (repeat-K/) into measurements.csv and
      measurements.json, writes summary.csv, checks that every results file
      is there and complete and that the measurements agree with it; then
      writes FOLDER/report.html and prints the table on stderr. Exit 1 with
      one line per problem when a check fails. TEXT: the machine options of
      the run, for the report.
  results.py compare A B
      Prints A against B per program, test and row.
  results.py check-file PROGRAM FILE
      Checks one results file of PROGRAM for every section and value.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ravix_results import compare, measurements, report, resultsfile, summary  # noqa: E402


def finish(folder, repeats=None, options=None):
    programs, problems, lines = [], [], []
    for d in measurements.program_folders(folder):
        name = os.path.basename(d)
        runs = len(measurements.repeat_folders(d))
        records = measurements.merge(d)
        machine, _ = measurements.load(d)
        rows = measurements.rows(records)
        summary.write_summary(d, rows)
        problems += resultsfile.check(d, name, records, repeats or runs)
        programs.append((name, d, machine, rows, runs))
        lines += [""] + summary.table(name, rows, machine)
        layout = resultsfile.LAYOUTS.get(name)
        lines.append(summary.resolution_line(
            name, rows, os.path.join(d, layout.results_file if layout else "its results file"), d))
    if not programs:
        problems.append(f"{folder}: no program left measurements")
    report.write_report(folder, programs, options)
    print("\n".join(lines), file=sys.stderr)
    for p in problems:
        print(f"error: {p}", file=sys.stderr)
    return 1 if problems else 0


def main(argv):
    if len(argv) >= 2 and argv[0] == "finish":
        repeats, options = None, None
        for a in argv[2:]:
            if a.startswith("--repeats=") and a[10:].isdigit():
                repeats = int(a[10:])
            elif a.startswith("--options="):
                options = a[10:]
            else:
                print(f"results.py finish: unexpected argument {a!r}", file=sys.stderr)
                return 2
        return finish(argv[1], repeats, options)
    if len(argv) == 3 and argv[0] == "compare":
        try:
            print("\n".join(compare.compare(argv[1], argv[2])))
        except measurements.FolderError as e:
            print(f"compare: {e}", file=sys.stderr)
            return 2
        return 0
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
