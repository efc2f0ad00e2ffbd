#!/usr/bin/env python3
"""Opens a page the results tools wrote in a real headless Chromium, from
the file system, and checks what a reader sees: the page loads without a
console error or failed request, every image it names loads, and every row
is labelled in full.

  page_check.py PAGE.html [SHOT.png [TOP]]   report.html, compare.html or history.html
                                             (and a screenshot of 1600 pixels from TOP)

The browser is driven through its DevTools protocol on a pipe (file
descriptors 3 and 4 of the child), so nothing listens on a port.
"""
import base64
import csv
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

class Browser:
    def __init__(self, binary, profile, flags):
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
            [binary, *flags, "--remote-debugging-pipe", f"--user-data-dir={profile}",
             "about:blank"],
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


BROWSER_FLAGS = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--hide-scrollbars"]

PAGE_CHECK = """(() => {
  const images = [...document.images];
  return JSON.stringify({
    images: images.length,
    broken: images.filter(i => !(i.complete && i.naturalWidth > 0)).map(i => i.getAttribute('src')),
    labels: [...document.querySelectorAll('td.label')].map(t => t.textContent),
    text: document.body.innerText,
    height: document.documentElement.scrollHeight,
  });
})()"""


def open_page(path, screenshot=None, width=1400, top=0, height=1600):
    """(page, problems): what the page shows (images, broken images, the
    text of its label cells, its text) and its console errors and failed
    loads; screenshot: a PNG of the page from top, height pixels, is written there."""
    page_path = os.path.abspath(path)
    if not os.path.isfile(page_path):
        return None, [f"{page_path}: missing"]
    binary = shutil.which("chromium") or shutil.which("chromium-browser")
    if not binary:
        return None, ["no chromium on this machine (scripts/deps.sh installs it)"]
    problems = []
    with tempfile.TemporaryDirectory() as profile:
        flags = BROWSER_FLAGS + (["--no-sandbox"] if os.geteuid() == 0 else [])
        b = Browser(binary, profile, flags)
        try:
            target = b.send("Target.createTarget", {"url": "about:blank"})["targetId"]
            session = b.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
            for domain in ("Page", "Runtime", "Log", "Network"):
                b.send(f"{domain}.enable", session=session)
            b.send("Emulation.setDeviceMetricsOverride",
                   {"width": width, "height": 900, "deviceScaleFactor": 1, "mobile": False},
                   session=session)
            b.send("Page.navigate", {"url": "file://" + page_path}, session=session)
            b.wait_event("Page.loadEventFired")
            result = b.send("Runtime.evaluate", {"expression": PAGE_CHECK, "returnByValue": True},
                            session=session)
            page = json.loads(result["result"]["value"])
            time.sleep(0.2)  # late console messages
            b.send("Runtime.evaluate", {"expression": "1"}, session=session)
            if screenshot:
                shot = b.send("Page.captureScreenshot",
                              {"format": "png", "captureBeyondViewport": True,
                               "clip": {"x": 0, "y": top, "width": width,
                                        "height": max(1, min(page["height"] - top, height)),
                                        "scale": 1}},
                              session=session)
                with open(screenshot, "wb") as f:
                    f.write(base64.b64decode(shot["data"]))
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
    for src in page["broken"]:
        problems.append(f"image does not load: {src}")
    return page, problems


def expected_labels(folder):
    """Per program folder, every row as "test: label" from its merged
    measurements (run 1), the way a reader must find it in full."""
    out = []
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name, "measurements.json")
        if not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8") as f:
            records = json.load(f)["records"]
        first = min(int(r["repeat"]) for r in records)
        for r in records:
            if int(r["repeat"]) == first:
                group = r["section"].split(" / ", 1)[1] + ": " if " / " in r["section"] else ""
                own = r["label"] or ("" if group else r["section"])
                out.append(f"{r['test']}: {group}{own}")
    return out


def missing_labels(page, labels):
    """The labels no label cell of the page shows in full."""
    cells = page["labels"]
    return [want for want in labels if not any(c.startswith(want) for c in cells)]


def csv_labels(path):
    """Every row of a compare.csv or history.csv as "test: label"."""
    out = []
    with open(path, newline="", encoding="utf-8") as f:
        for r in csv.DictReader(f):
            group = r["section"].split(" / ", 1)[1] + ": " if " / " in r["section"] else ""
            own = r["label"] or ("" if group else r["section"]) or "row " + r["row"]
            out.append(f"{r['test']}: {group}{own}")
    return out


def check(page_path, screenshot=None, top=0):
    """The problems a reader of a report.html, compare.html or history.html
    would meet; each row's label is taken from the files beside the page."""
    page, problems = open_page(page_path, screenshot, top=top)
    if page is None:
        return problems
    folder, name = os.path.split(os.path.abspath(page_path))
    if name == "report.html":
        labels = expected_labels(folder)
        if page["images"] == 0:
            problems.append("the report shows no pictures")
    else:
        labels = csv_labels(os.path.join(folder, name.replace(".html", ".csv")))
    if not labels:
        problems.append("no rows to look for")
    for want in missing_labels(page, labels):
        problems.append(f"no row labelled in full {want!r}")
    if "noisy" not in page["text"] and "noise" not in page["text"]:
        problems.append("the page has no legend")
    return problems


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3, 4):
        print(__doc__.strip(), file=sys.stderr)
        sys.exit(2)
    found = check(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None,
                  int(sys.argv[3]) if len(sys.argv) > 3 else 0)
    for p in found:
        print(f"error: {p}", file=sys.stderr)
    if not found:
        print(f"{sys.argv[1]}: loads cleanly, every image and label in place")
    sys.exit(1 if found else 0)
