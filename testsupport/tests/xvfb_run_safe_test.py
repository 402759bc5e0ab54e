#!/usr/bin/python3
"""The X tests' wrapper (xvfb_run_safe.py): each program on a display of its own that only its
cookie opens, the program's exit status, and no Xvfb or private folder left however the program
ends, nor an Xvfb when the wrapper itself is killed outright.

    xvfb_run_safe_test.py <wrapper command>...

The programs it runs are this file again in its probe role (--probe), which connects to the X
server with a bare handshake, so that the check needs no X library or client tool.
"""

import json
import os
import select
import shutil
import signal
import socket
import struct
import subprocess
import sys
import unittest

WRAPPER = []
DEADLINE_SECONDS = 30  # a hang's limit, far above the second a run takes
COOKIE_NAME = b"MIT-MAGIC-COOKIE-1"


def padded(data):
    return data + b"\0" * (-len(data) % 4)


def handshake(number, name=b"", data=b""):
    """The server's answer to a connection setup: 1 accepted, 0 refused."""
    connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    connection.connect(f"\0/tmp/.X11-unix/X{number}")
    connection.sendall(struct.pack("<cxHHHH2x", b"l", 11, 0, len(name), len(data))
                       + padded(name) + padded(data))
    answer = connection.recv(1)
    return connection, answer[0] if answer else None


def cookie(authority, number):
    """The MIT cookie the authority file holds for display number."""
    with open(authority, "rb") as file:
        content = file.read()
    at = 0

    def counted():
        nonlocal at
        (length,) = struct.unpack_from(">H", content, at)
        value = content[at + 2:at + 2 + length]
        at += 2 + length
        return value

    while at < len(content):
        at += 2  # the address family
        address, display, name, data = counted(), counted(), counted(), counted()
        if display == str(number).encode() and name == COOKIE_NAME:
            return data
    return None


def xvfb_of(wrapper):
    """The Xvfb the wrapper started: its child of that name."""
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read()
        except OSError:
            continue
        command = fields[fields.index("(") + 1:fields.rindex(")")]
        parent = int(fields[fields.rindex(")") + 2:].split()[1])
        if parent == wrapper and command == "Xvfb":
            return int(entry)
    return None


def probe(then):
    """Reports its display, whether its cookie opens it and whether no cookie is refused, and
    then exits with a status, kills itself or waits for its standard input to close."""
    number = os.environ["DISPLAY"].lstrip(":")
    authority = os.environ["XAUTHORITY"]
    # The first connection stays open while the second is made: with no client left, Xvfb
    # resets and refuses a connection made meanwhile.
    kept, with_cookie = handshake(number, COOKIE_NAME, cookie(authority, number) or b"")
    _, without = handshake(number)
    print(json.dumps({"display": number, "authority": authority, "xvfb": xvfb_of(os.getppid()),
                      "with_cookie": with_cookie, "without_cookie": without}), flush=True)
    if then == "kill-self":
        os.kill(os.getpid(), signal.SIGKILL)
    if then == "wait":
        signal.signal(signal.SIGINT, signal.SIG_DFL)
        sys.stdin.read()
        return 0
    return int(then)


class XvfbRunSafeTest(unittest.TestCase):
    def setUp(self):
        self.wrappers = []

    def start(self, then):
        # As the tree's X tests call it.
        wrapper = subprocess.Popen(WRAPPER + ["-a", sys.executable, __file__, "--probe", then],
                                   stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                   start_new_session=True)
        self.wrappers.append(wrapper)
        return wrapper

    def tearDown(self):
        # Whatever a failed case left: each wrapper leads a session of its own.
        for wrapper in self.wrappers:
            try:
                os.killpg(wrapper.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            wrapper.wait()
            wrapper.stdin.close()
            wrapper.stdout.close()

    def report(self, wrapper):
        line = wrapper.stdout.readline()
        self.assertTrue(line, "the program gave no report")
        return json.loads(line)

    def assertGone(self, pidfd, seconds, what):
        self.assertTrue(select.select([pidfd], [], [], seconds)[0], what)

    def test_each_program_has_a_display_of_its_own_that_only_its_cookie_opens(self):
        # Started together, as CTest starts X tests side by side.
        wrappers = [self.start("0") for _ in range(4)]
        reports = [self.report(wrapper) for wrapper in wrappers]
        for wrapper in wrappers:
            wrapper.stdin.close()
            self.assertEqual(wrapper.wait(DEADLINE_SECONDS), 0)
        self.assertEqual(len({report["display"] for report in reports}), len(reports), reports)
        for report in reports:
            self.assertEqual((report["with_cookie"], report["without_cookie"]), (1, 0), report)

    def test_every_way_out_gives_the_programs_status_and_leaves_no_xvfb(self):
        # (how the program ends, signal sent to the wrapper, the wrapper's exit status)
        cases = [("0", None, 0),
                 ("3", None, 3),
                 ("kill-self", None, 128 + signal.SIGKILL),
                 ("wait", signal.SIGTERM, 128 + signal.SIGTERM),
                 ("wait", signal.SIGINT, 128 + signal.SIGINT),
                 ("wait", signal.SIGHUP, 128 + signal.SIGHUP)]
        for then, sent, status in cases:
            with self.subTest(program=then, signal=sent):
                wrapper = self.start(then)
                report = self.report(wrapper)
                self.assertIsNotNone(report["xvfb"], report)
                xvfb = os.pidfd_open(report["xvfb"])
                try:
                    if sent:
                        wrapper.send_signal(sent)
                    self.assertEqual(wrapper.wait(DEADLINE_SECONDS), status)
                    # Stopped and waited for before the wrapper ended.
                    self.assertGone(xvfb, 0, "Xvfb outlived the wrapper")
                finally:
                    os.close(xvfb)
                self.assertFalse(os.path.exists(os.path.dirname(report["authority"])))

    def test_a_wrapper_killed_outright_takes_its_xvfb_with_it(self):
        wrapper = self.start("wait")
        report = self.report(wrapper)
        xvfb = os.pidfd_open(report["xvfb"])
        try:
            wrapper.kill()
            wrapper.wait()
            self.assertGone(xvfb, DEADLINE_SECONDS, "Xvfb outlived the killed wrapper")
            wrapper.stdin.close()  # the program, left behind, ends too
        finally:
            os.close(xvfb)
            # A wrapper killed outright cannot remove its folder.
            shutil.rmtree(os.path.dirname(report["authority"]), ignore_errors=True)

    def test_a_server_that_cannot_start_fails_the_run_and_says_so(self):
        run = subprocess.run(WRAPPER + ["-s", "-no-such-option", "true"], capture_output=True,
                             text=True, timeout=DEADLINE_SECONDS)
        self.assertEqual(run.returncode, 1)
        self.assertIn("Xvfb failed to start", run.stderr)
        self.assertIn("-no-such-option", run.stderr)


if __name__ == "__main__":
    if sys.argv[1:2] == ["--probe"]:
        sys.exit(probe(sys.argv[2]))
    WRAPPER = sys.argv[1:]
    unittest.main(argv=sys.argv[:1])
