#!/usr/bin/python3
"""Runs a program on an X display of its own, as xvfb-run does, for the X tests.

    xvfb_run_safe.py [-a] [-s "<server arguments>"] <program> [<argument>...]

xvfb-run -a picks its display by looking for a free number in /tmp, so two X tests that CTest
starts together could pick the same number and one of them would find no X server of its own.
Here Xvfb chooses the display itself (-displayfd) and says which one once it accepts
connections. As with xvfb-run, the server listens on no TCP port and lets in only clients that
hold its cookie (XAUTHORITY, in a private folder); -s replaces the default screen; the exit
status is the program's (128 + the signal's number when a signal ended it). -a is accepted for
the command lines written for xvfb-run: a free display is always chosen.

Xvfb is stopped and waited for on every way out: the program's end, a failure to start, and a
SIGTERM, SIGINT or SIGHUP to this wrapper, which is passed on to the program first. Should the
wrapper be killed outright, the kernel sends Xvfb a SIGTERM (the parent-death signal), so that it
still removes its lock and socket files.
"""

import ctypes
import os
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile

NAME = "xvfb_run_safe.py"
DEFAULT_SERVER_ARGS = ["-screen", "0", "1280x1024x24"]  # xvfb-run's default
COOKIE_BYTES = 16  # as mcookie makes them: 128 bits
PR_SET_PDEATHSIG = 1  # <linux/prctl.h>
FORWARDED_SIGNALS = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP)


def usage(message):
    print(f"{NAME}: {message}", file=sys.stderr)
    print(f'usage: {NAME} [-a] [-s "<server arguments>"] <program> [<argument>...]',
          file=sys.stderr)
    sys.exit(2)


def parse(argv):
    server_args = DEFAULT_SERVER_ARGS
    i = 0
    while i < len(argv) and argv[i].startswith("-"):
        if argv[i] == "-a":
            i += 1
        elif argv[i] == "-s":
            if i + 1 == len(argv):
                usage("-s needs the server's arguments")
            # One word for all of them, split as xvfb-run splits its own.
            server_args = shlex.split(argv[i + 1])
            i += 2
        elif argv[i] == "--":
            i += 1
            break
        else:
            usage(f"unknown option {argv[i]}")
    if i == len(argv):
        usage("no program to run")
    return server_args, argv[i:]


def xauth(authority, display, cookie):
    # The cookie goes through xauth's standard input, never its command line, which any user of
    # the machine can read. The file is made first, owner-only, so that xauth makes no remark.
    os.close(os.open(authority, os.O_WRONLY | os.O_CREAT, 0o600))
    subprocess.run(["xauth", "-q", "-f", authority, "source", "-"],
                   input=f"add {display} . {cookie}\n", text=True, check=True,
                   stdout=subprocess.DEVNULL)


# Looked up before any fork: the child calls it between fork and exec.
PRCTL = ctypes.CDLL(None, use_errno=True).prctl


def die_with_parent():
    # Runs in the forked child before Xvfb starts. Had the wrapper already gone, the signal
    # would never come.
    parent = os.getppid()
    if PRCTL(PR_SET_PDEATHSIG, signal.SIGTERM, 0, 0, 0) != 0 or os.getppid() != parent:
        os._exit(1)


def read_display(fd):
    # Xvfb writes the number and a newline once it accepts connections; end of file before
    # that means it failed to start.
    text = b""
    while not text.endswith(b"\n"):
        chunk = os.read(fd, 64)
        if not chunk:
            return None
        text += chunk
    return text.strip().decode()


def print_log(path, what):
    with open(path, errors="replace") as log:
        print(f"{NAME}: {what}:\n{log.read()}", file=sys.stderr, end="")


def exit_status(returncode):
    return 128 - returncode if returncode < 0 else returncode


def main():
    server_args, program = parse(sys.argv[1:])
    received = []
    pending = []  # received while the program was being started
    child = None

    def forward(signum, frame):
        received.append(signum)
        if child is None:
            pending.append(signum)
        elif child.poll() is None:
            child.send_signal(signum)
    # A signal the wrapper was started with ignored stays ignored for the program, as the
    # shell's xvfb-run leaves it.
    for signum in FORWARDED_SIGNALS:
        if signal.getsignal(signum) != signal.SIG_IGN:
            signal.signal(signum, forward)

    folder = tempfile.mkdtemp(prefix="xvfb-run-safe.")
    log_path = os.path.join(folder, "Xvfb.log")
    xvfb = None
    try:
        cookie = os.urandom(COOKIE_BYTES).hex()
        # The server reads every cookie of its file whatever display an entry names; the
        # clients' file names the display once it is known.
        server_authority = os.path.join(folder, "server-authority")
        xauth(server_authority, ":0", cookie)
        ready_read, ready_write = os.pipe()
        # -noreset: a program that connects again once its last connection has closed (a
        # scanner and then a host, Qt's second connection) would otherwise meet a server in
        # its reset and be refused.
        with open(log_path, "wb") as log:
            xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(ready_write), *server_args, "-nolisten", "tcp",
                 "-noreset", "-auth", server_authority],
                stdin=subprocess.DEVNULL, stdout=log, stderr=log, pass_fds=(ready_write,),
                preexec_fn=die_with_parent)
        os.close(ready_write)
        number = read_display(ready_read)
        os.close(ready_read)
        if received:
            return 128 + received[0]
        if number is None:
            print_log(log_path, "Xvfb failed to start")
            return 1
        display = f":{number}"
        authority = os.path.join(folder, "Xauthority")
        xauth(authority, display, cookie)

        environment = dict(os.environ, DISPLAY=display, XAUTHORITY=authority)
        # Standard input and every descriptor the wrapper was given go to the program, as
        # they would from xvfb-run.
        try:
            child = subprocess.Popen(program, env=environment, close_fds=False)
        except FileNotFoundError as error:
            print(f"{NAME}: {error}", file=sys.stderr)
            return 127
        except PermissionError as error:
            print(f"{NAME}: {error}", file=sys.stderr)
            return 126
        for signum in pending:
            child.send_signal(signum)
        return exit_status(child.wait())
    except (OSError, subprocess.CalledProcessError) as error:
        print(f"{NAME}: {error}", file=sys.stderr)
        return 1
    finally:
        if child is not None:
            child.wait()
        if xvfb is not None:
            if xvfb.poll() is not None and child is not None:
                print_log(log_path, "Xvfb ended while the program ran")
            else:
                xvfb.terminate()
            xvfb.wait()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
