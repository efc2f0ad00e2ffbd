"""What produced a results folder and on what kind of machine.

The programs write the machine they ran on (CPU, cores, compiler, build
type, display mode, clock, date) into measurements.json; finish adds what
only the tools know (the commit and whether the tree had changes, the
kernel, the CPU's frequency policy, the load and the busy processes at the
start and end of the run) into the same "machine" object of the merged
measurements.json, which is the one place a folder's identity is kept.
Whatever the system does not tell reads "unknown".
"""
import json
import os
import subprocess

UNKNOWN = "unknown"
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def _read(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read().strip()
    except OSError:
        return None


def load_average():
    """The 1, 5 and 15 minute load averages as text, or unknown."""
    text = _read("/proc/loadavg")
    parts = text.split() if text else []
    if len(parts) < 3:
        return UNKNOWN
    try:
        [float(p) for p in parts[:3]]
    except ValueError:
        return UNKNOWN
    return " ".join(parts[:3])


def busy_processes():
    """How many other processes are running (state R) now, or unknown."""
    try:
        names = os.listdir("/proc")
    except OSError:
        return UNKNOWN
    me, count, seen = os.getpid(), 0, 0
    for name in names:
        if not name.isdigit() or int(name) == me:
            continue
        text = _read(f"/proc/{name}/stat")
        if not text:
            continue
        seen += 1
        # pid (comm) state ...: the name may hold spaces and brackets.
        after = text.rpartition(")")[2].split()
        if after and after[0] == "R":
            count += 1
    return count if seen else UNKNOWN


def conditions():
    """The load now: {"load": ..., "busy": ...}."""
    return {"load": load_average(), "busy": busy_processes()}


def parse_conditions(text):
    """conditions() back from the JSON line results.py conditions printed;
    anything else reads unknown."""
    try:
        data = json.loads(text)
    except ValueError:
        data = None
    if not isinstance(data, dict):
        return {"load": UNKNOWN, "busy": UNKNOWN}
    load, busy = data.get("load"), data.get("busy")
    return {"load": load if isinstance(load, str) else UNKNOWN,
            "busy": busy if isinstance(busy, int) and not isinstance(busy, bool) else UNKNOWN}


def _git(*args):
    try:
        out = subprocess.run(["git", "-C", REPO, *args], capture_output=True, text=True,
                             timeout=20)
    except (OSError, subprocess.SubprocessError):
        return None
    return out.stdout.strip() if out.returncode == 0 else None


def frequency_policy():
    """(governor, boost) of the CPUs, from /sys where it says them."""
    governors = set()
    base = "/sys/devices/system/cpu"
    try:
        cpus = [n for n in os.listdir(base) if n.startswith("cpu") and n[3:].isdigit()]
    except OSError:
        cpus = []
    for cpu in cpus:
        g = _read(f"{base}/{cpu}/cpufreq/scaling_governor")
        if g:
            governors.add(g)
    governor = ", ".join(sorted(governors)) if governors else UNKNOWN
    boost = _read(f"{base}/cpufreq/boost")
    if boost in ("0", "1"):
        boost = "on" if boost == "1" else "off"
    else:
        no_turbo = _read(f"{base}/intel_pstate/no_turbo")
        boost = {"0": "on", "1": "off"}.get(no_turbo, UNKNOWN)
    return governor, boost


def cpu_model():
    text = _read("/proc/cpuinfo") or ""
    for line in text.splitlines():
        key, _, value = line.partition(":")
        if key.strip() in ("model name", "Processor", "cpu model") and value.strip():
            return value.strip()
    return UNKNOWN


TOOLS_KEYS = ("commit", "tree_changes", "kernel", "governor", "boost", "load_start", "load_end",
              "busy_start", "busy_end")


def identity(start, end):
    """The tools' part of the identity; start and end are conditions()."""
    commit = _git("rev-parse", "HEAD")
    status = _git("status", "--porcelain", "--untracked-files=no") if commit else None
    governor, boost = frequency_policy()
    return {
        "commit": commit or UNKNOWN,
        "tree_changes": UNKNOWN if status is None else ("yes" if status else "no"),
        "kernel": os.uname().release or UNKNOWN,
        "governor": governor,
        "boost": boost,
        "load_start": (start or {}).get("load", UNKNOWN),
        "load_end": end.get("load", UNKNOWN),
        "busy_start": (start or {}).get("busy", UNKNOWN),
        "busy_end": end.get("busy", UNKNOWN),
    }


def complete(machine, start, end, rows):
    """The machine object of a program folder with the tools' part added
    (keys the program wrote are kept as they are)."""
    out = dict(machine)
    out.setdefault("cpu", cpu_model())
    out.setdefault("cores", os.cpu_count() or UNKNOWN)
    for k, v in identity(start, end).items():
        out.setdefault(k, v)
    if rows:
        out.setdefault("multiplier", rows[0].multiplier)
    return out


def earlier(program_dir):
    """The tools' part of the identity an earlier finish recorded in the
    program folder's merged measurements.json, so that finishing a folder
    again keeps what its run was; empty when there is none to read."""
    from . import measurements
    path = os.path.join(program_dir, "measurements.json")
    if not os.path.isfile(path):
        return {}
    try:
        data, _ = measurements.read_json(path)
    except measurements.FolderError:
        return {}
    machine = data.get("machine", {})
    return {k: machine[k] for k in TOOLS_KEYS if k in machine} if "commit" in machine else {}


def load_figure(machine):
    """The highest 1-minute load of the run, or None."""
    best = None
    for k in ("load_start", "load_end"):
        try:
            v = float(str(machine.get(k, "")).split()[0])
        except (ValueError, IndexError):
            continue
        best = v if best is None else max(best, v)
    return best


def loaded(machine):
    """A line saying the machine was loaded, or None when it was quiet: a
    1-minute load of a quarter of the cores (at least 1), or two other
    running processes."""
    load = load_figure(machine)
    try:
        cores = int(machine.get("cores"))
    except (TypeError, ValueError):
        cores = os.cpu_count() or 1
    busy = [b for b in (machine.get("busy_start"), machine.get("busy_end")) if isinstance(b, int)]
    if (load is not None and load >= max(1.0, cores / 4)) or (busy and max(busy) >= 2):
        return (f"note: the machine was loaded during this run (load average"
                f" {machine.get('load_start')} at the start, {machine.get('load_end')} at the end,"
                f" on {cores} cores; other running processes {machine.get('busy_start')} / "
                f"{machine.get('busy_end')}): the times may be slower and noisier than on a quiet"
                f" machine")
    return None


FIELDS = [("commit", "commit"), ("tree_changes", "tree changes"), ("build_type", "build"),
          ("compiler", "compiler"), ("cpu", "CPU"), ("cores", "cores"), ("governor", "governor"),
          ("boost", "boost"), ("kernel", "kernel"), ("display", "display"),
          ("display_size", "display size"), ("clock", "clock"), ("multiplier", "multiplier"),
          ("date", "date"), ("load_start", "load at start"), ("load_end", "load at end"),
          ("busy_start", "busy processes at start"), ("busy_end", "busy processes at end")]

# The fields that make two runs' times comparable at all.
COMPARABLE = ("display", "multiplier", "clock")


def summary_line(machine):
    """The identity in one terminal line."""
    commit = str(machine.get("commit", UNKNOWN))
    changes = machine.get("tree_changes", UNKNOWN)
    return (f"run: commit {commit[:12]}{' with changes' if changes == 'yes' else ''}"
            f"{' (changes unknown)' if changes == UNKNOWN else ''},"
            f" {machine.get('build_type', UNKNOWN)} {machine.get('compiler', '')}".rstrip() +
            f"; {machine.get('cpu', UNKNOWN)}, {machine.get('cores', UNKNOWN)} cores,"
            f" governor {machine.get('governor', UNKNOWN)}, boost {machine.get('boost', UNKNOWN)};"
            f" kernel {machine.get('kernel', UNKNOWN)};"
            f" load {machine.get('load_start', UNKNOWN)} -> {machine.get('load_end', UNKNOWN)},"
            f" other running processes {machine.get('busy_start', UNKNOWN)} ->"
            f" {machine.get('busy_end', UNKNOWN)}")
