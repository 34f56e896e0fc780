#!/usr/bin/env python3
"""Opens a page in headless Chromium over the DevTools pipe and waits, in real time, until an
element's text matches a pattern (or the deadline passes); prints the text it saw last."""
import fcntl, json, os, re, subprocess, sys, time

# Usage: pagewait.py URL ELEMENT-ID REGEX DEADLINE-SECONDS
# Unlike --dump-dom with a virtual-time budget, the wait ends on what the page shows, so a slow
# machine only makes it take longer.


def main():
    url, element, pattern, deadline = sys.argv[1], sys.argv[2], re.compile(sys.argv[3]), float(sys.argv[4])
    to_chrome_r, to_chrome_w = os.pipe()
    from_chrome_r, from_chrome_w = os.pipe()
    hi_r = fcntl.fcntl(to_chrome_r, fcntl.F_DUPFD, 10)
    hi_w = fcntl.fcntl(from_chrome_w, fcntl.F_DUPFD, 10)
    def child():
        os.dup2(hi_r, 3)
        os.dup2(hi_w, 4)
    proc = subprocess.Popen(
        ["chromium-headless-shell", "--no-sandbox", "--disable-gpu", "--allow-file-access-from-files",
         "--remote-debugging-pipe", "about:blank"],
        pass_fds=(3, 4), preexec_fn=child, stdin=subprocess.DEVNULL,
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for fd in (to_chrome_r, from_chrome_w, hi_r, hi_w):
        os.close(fd)
    out = os.fdopen(to_chrome_w, "wb", buffering=0)
    inp = os.fdopen(from_chrome_r, "rb", buffering=0)
    buf = b""
    next_id = [0]

    def send(method, params=None, session=None):
        next_id[0] += 1
        msg = {"id": next_id[0], "method": method, "params": params or {}}
        if session:
            msg["sessionId"] = session
        out.write(json.dumps(msg).encode() + b"\0")
        return next_id[0]

    def reply(want):
        nonlocal buf
        while True:
            while b"\0" in buf:
                raw, buf = buf.split(b"\0", 1)
                msg = json.loads(raw)
                if msg.get("id") == want:
                    return msg.get("result", {})
            chunk = inp.read(65536)
            if not chunk:
                raise RuntimeError("chromium closed the pipe")
            buf += chunk

    last = ""
    try:
        target = reply(send("Target.createTarget", {"url": url}))["targetId"]
        session = reply(send("Target.attachToTarget", {"targetId": target, "flatten": True}))["sessionId"]
        end = time.monotonic() + deadline
        expr = "(function(){var e=document.getElementById(%s);return e?e.textContent:'';})()" % json.dumps(element)
        while time.monotonic() < end:
            res = reply(send("Runtime.evaluate", {"expression": expr, "returnByValue": True}, session))
            last = res.get("result", {}).get("value", "") or ""
            if pattern.search(last):
                break
            time.sleep(0.1)
        send("Browser.close")
    finally:
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
    print(last)

main()
