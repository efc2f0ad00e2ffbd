#!/usr/bin/env python3
"""Opens a results folder's report.html in a real headless Chromium, from
the file system, and checks what a reader sees: the page loads without a
console error or failed request, every image it names loads, and each chart
has one bar per row of its family in the folder's summary.csv.

  report_browser_check.py FOLDER

The browser is driven through its DevTools protocol on a pipe (file
descriptors 3 and 4 of the child), so nothing listens on a port.
"""
import csv
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

FAMILIES = ["BitBlt", "Curves", "Lines", "Polygons", "Rectangles", "Text", "Misc",
            "User Interface", "Clipping"]


class Browser:
    def __init__(self, binary, profile):
        to_child_r, self.to_child = os.pipe()
        self.from_child, from_child_w = os.pipe()

        def fds():
            # Through copies above 4, so that a pipe already at 3 or 4 is not
            # lost, and inheritable, so that it stays open across exec.
            r, w = os.dup(to_child_r), os.dup(from_child_w)
            r, w = os.dup2(r, 100), os.dup2(w, 101)
            os.dup2(r, 3)
            os.dup2(w, 4)

        self.proc = subprocess.Popen(
            [binary, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
             "--remote-debugging-pipe", f"--user-data-dir={profile}", "about:blank"],
            preexec_fn=fds, close_fds=False,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_child_r)
        os.close(from_child_w)
        self.buffer = b""
        self.next_id = 0
        self.events = []

    def send(self, method, params=None, session=None):
        self.next_id += 1
        msg = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            msg["sessionId"] = session
        os.write(self.to_child, json.dumps(msg).encode() + b"\0")
        want = self.next_id
        while True:
            m = self.read()
            if m.get("id") == want:
                if "error" in m:
                    raise RuntimeError(f"{method}: {m['error']}")
                return m.get("result", {})
            self.events.append(m)

    def read(self, deadline=30):
        end = time.time() + deadline
        while b"\0" not in self.buffer:
            if time.time() > end:
                raise TimeoutError("the browser did not answer")
            chunk = os.read(self.from_child, 65536)
            if not chunk:
                raise RuntimeError("the browser closed its pipe")
            self.buffer += chunk
        raw, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(raw)

    def wait_event(self, method, timeout=30):
        end = time.time() + timeout
        for m in self.events:
            if m.get("method") == method:
                return m
        while time.time() < end:
            m = self.read(end - time.time())
            self.events.append(m)
            if m.get("method") == method:
                return m
        raise TimeoutError(f"no {method}")

    def close(self):
        try:
            self.send("Browser.close")
        except Exception:
            pass
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()


def expected_bars(folder):
    """The rows of each family, in report order, from every summary.csv."""
    out = []
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name, "summary.csv")
        if not os.path.isfile(path):
            continue
        with open(path, newline="", encoding="utf-8") as f:
            families = []
            for r in csv.DictReader(f):
                fam = int(r["command"]) & 15
                if not families or families[-1][0] != fam:
                    families.append([fam, 0])
                families[-1][1] += 1
        out += [n for _, n in families]
    return out


PAGE_CHECK = """(() => {
  const images = [...document.images];
  return JSON.stringify({
    images: images.length,
    broken: images.filter(i => !(i.complete && i.naturalWidth > 0)).map(i => i.getAttribute('src')),
    charts: [...document.querySelectorAll('svg.chart')].map(s => s.querySelectorAll('rect.bar').length),
    tables: [...document.querySelectorAll('table.values')].map(t => t.rows.length - 1),
  });
})()"""


def check(folder):
    report = os.path.join(os.path.abspath(folder), "report.html")
    if not os.path.isfile(report):
        return [f"{report}: missing"]
    binary = shutil.which("chromium") or shutil.which("chromium-browser")
    if not binary:
        return ["no chromium on this machine (scripts/deps.sh installs it)"]
    problems = []
    with tempfile.TemporaryDirectory() as profile:
        b = Browser(binary, profile)
        try:
            target = b.send("Target.createTarget", {"url": "about:blank"})["targetId"]
            session = b.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
            for domain in ("Page", "Runtime", "Log", "Network"):
                b.send(f"{domain}.enable", session=session)
            b.send("Page.navigate", {"url": "file://" + report}, session=session)
            b.wait_event("Page.loadEventFired")
            result = b.send("Runtime.evaluate", {"expression": PAGE_CHECK, "returnByValue": True},
                            session=session)
            page = json.loads(result["result"]["value"])
            time.sleep(0.2)  # late console messages
            b.send("Runtime.evaluate", {"expression": "1"}, session=session)
        finally:
            b.close()
    for m in b.events:
        method, p = m.get("method"), m.get("params", {})
        if method == "Runtime.consoleAPICalled" and p.get("type") in ("error", "assert"):
            problems.append(f"console error: {p.get('args')}")
        elif method == "Runtime.exceptionThrown":
            problems.append(f"exception: {p.get('exceptionDetails', {}).get('text')}")
        elif method == "Log.entryAdded" and p.get("entry", {}).get("level") == "error":
            problems.append(f"console error: {p['entry'].get('text')} {p['entry'].get('url', '')}")
        elif method == "Network.loadingFailed":
            problems.append(f"failed to load: {p.get('errorText')}")
    if page["images"] == 0:
        problems.append("the report shows no pictures")
    for src in page["broken"]:
        problems.append(f"image does not load: {src}")
    want = expected_bars(folder)
    if page["charts"] != want:
        problems.append(f"bars per chart {page['charts']}, rows per family {want}")
    if page["tables"] != want:
        problems.append(f"rows per value table {page['tables']}, rows per family {want}")
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        sys.exit(2)
    found = check(sys.argv[1])
    for p in found:
        print(f"error: {p}", file=sys.stderr)
    if not found:
        print(f"{sys.argv[1]}/report.html: loads cleanly, every image and chart in place")
    sys.exit(1 if found else 0)
