#!/usr/bin/env python3
"""What a blind student hears: kaldera run under the Orca screen reader.

    orca_check.py KALDERA_PROGRAM

Starts a private X server (Xvfb), session bus and accessibility bus, Orca with its speech
written to its debug log instead of a speech server, and kaldera; drives kaldera from the
keyboard (xdotool) as a student would, opening the tools through their menu items' actions;
and checks that Orca speaks what each step must make heard (the results of a tool, a help
topic, Step's message, a list's value, a table cell, a plot's read-out and zoom, the window
that has the keyboard once Escape closed the topic or a tool). Prints what Orca said.

Exits 0 when every step was heard, 1 when one was not, and 77 (a skip) with the reason when
Orca or another tool it needs is not installed (Debian: orca, at-spi2-core, python3-pyatspi,
xdotool, xvfb).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SYSTEM_PYTHON = "/usr/bin/python3"  # the one with Orca's and pyatspi's modules
SKIP = 77


def missing_tools():
    missing = [tool for tool in ("orca", "Xvfb", "xdotool", "dbus-daemon", "dbus-send")
               if shutil.which(tool) is None]
    if not os.path.exists(SYSTEM_PYTHON) or subprocess.run(
            [SYSTEM_PYTHON, "-c", "import pyatspi"], capture_output=True).returncode != 0:
        missing.append("python3-pyatspi")
    return missing


class Session:
    """The X server, the buses, Orca and kaldera, and what Orca said."""

    def __init__(self, program, work):
        self.program = program
        self.work = work
        self.log = os.path.join(work, "orca.log")
        self.processes = []
        self.read_upto = 0  # the step being checked hears only what came after it began
        self.env = dict(os.environ)
        home = os.path.join(work, "home")
        runtime = os.path.join(work, "run")
        os.makedirs(os.path.join(home, ".config"))
        os.makedirs(runtime, mode=0o700)
        for name in ("AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            self.env.pop(name, None)
        self.env.update(HOME=home, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        GSETTINGS_BACKEND="memory", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        QT_ACCESSIBILITY="1", NO_AT_BRIDGE="0")

    def start(self, args, **kwargs):
        process = subprocess.Popen(args, env=self.env, stdin=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def open(self):
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                    "-nolisten", "tcp"], pass_fds=(write_end,),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display:
            self.env["DISPLAY"] = ":" + display.readline().strip()
        bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                              "--print-pid=1"], env=self.env, capture_output=True, text=True,
                             check=True).stdout.split()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus[0]
        self.bus_pid = int(bus[1])
        # Asking for the accessibility bus starts it.
        subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=self.env,
                       capture_output=True, check=True)
        self.start([SYSTEM_PYTHON, os.path.join(HERE, "orca_quiet.py"), self.log],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not self.wait_for(r"Screen reader on", 30):
            raise RuntimeError("Orca did not start")
        self.start([self.program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
        if getattr(self, "bus_pid", None):
            try:
                os.kill(self.bus_pid, 15)
            except ProcessLookupError:
                pass

    def said(self):
        """Everything Orca said so far, one line per utterance."""
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                text = log.read()
        except FileNotFoundError:
            return []
        return [m.group(1) for m in re.finditer(r"SPEECH OUTPUT: '(.*?)'(?:\{|\n)", text)]

    def wait_for(self, pattern, seconds=10):
        """Waits until Orca says something matching pattern after the step began."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            lines = self.said()
            for index in range(self.read_upto, len(lines)):
                if re.search(pattern, lines[index]):
                    self.read_upto = index + 1
                    return lines[index]
            time.sleep(0.2)
        return None

    def begin_step(self):
        self.read_upto = len(self.said())

    def keys(self, *keys, pause=0.6):
        for key in keys:
            subprocess.run(["xdotool", "key", key], env=self.env, check=True)
            time.sleep(pause)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "150", "--", text], env=self.env,
                       check=True)
        time.sleep(0.3)

    def fill(self, *texts):
        """Types texts into the fields from the focused one on, Tab between them."""
        for index, text in enumerate(texts):
            if index > 0:
                self.keys("Tab")
            self.type(text)

    def press_until_heard(self, key, pattern, presses):
        """Presses key, at most presses times, until Orca says something matching pattern."""
        for _ in range(presses):
            self.keys(key)
            heard = self.wait_for(pattern, 2)
            if heard:
                return heard
        return None

    def choose(self, name):
        """Chooses the menu item called name through its accessible action."""
        self.start([SYSTEM_PYTHON, os.path.join(HERE, "do_action.py"), name],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def run(session):
    """The steps, each with what must be heard; returns the steps not heard."""
    failures = []

    def expect(step, pattern, seconds=10):
        heard = session.wait_for(pattern, seconds)
        print(("heard  " if heard else "MISSED ") + step + (": " + heard if heard else ""))
        if not heard:
            failures.append(step)
        return heard

    expect("the main window", r"KALDERA Windows Application frame", 30)

    session.begin_step()
    session.choose("Quadratic Equation")
    expect("Quadratic Equation opens", r"Quadratic Equation dialog", 15)
    session.begin_step()
    session.fill("1", "-3", "2")
    expect("typing in Quadratic Equation speaks its roots", r"X1: 2\.0000, X2: 1\.0000")

    session.begin_step()
    session.keys("F1", pause=1.5)
    expect("F1 opens the topic, named in the title", r"KALDERA Help: Quadratic Equation")
    session.begin_step()
    session.keys("Down", "Down")
    expect("Down reads a line of the topic", r"solves AX squared \+ BX \+ C")
    session.begin_step()
    session.keys("Escape", pause=1.0)
    expect("closing the topic gives the keyboard back to the tool", r"^Quadratic Equation dialog")
    session.begin_step()
    session.keys("Escape", pause=1.5)
    expect("Escape ends the tool", r"^KALDERA Windows Application frame")

    session.begin_step()
    session.choose("Gaussian Elimination")
    expect("Gaussian Elimination opens", r"Gaussian Elimination dialog", 15)
    session.fill("2", "4")
    session.begin_step()
    session.press_until_heard("shift+Tab", r"^Step push button", 6)
    session.begin_step()
    session.keys("space")
    expect("Step speaks its message", r"The row 0 was divided by 2")
    session.begin_step()
    session.press_until_heard("shift+Tab", r"^Number of Rows", 6)
    expect("the Rows list speaks its value", r"^2 Rows", 3)
    session.begin_step()
    session.press_until_heard("Tab", r"^Result, row 0, column 0", 14)
    session.begin_step()
    session.keys("Right")
    expect("a Result cell is spoken with its place", r"^Result, row 0, column 1, ")
    session.begin_step()
    session.keys("Escape", pause=1.5)
    expect("Escape in a Result cell ends the tool", r"^KALDERA Windows Application frame")

    # A plot: its area takes the focus; Right reads the next sample as the mouse tip shows it,
    # + the new zoom.
    session.begin_step()
    session.choose("Quadratic Equation")
    expect("Quadratic Equation opens again", r"Quadratic Equation dialog", 15)
    session.fill("1", "-3", "2")
    session.begin_step()
    session.choose("Plot")
    # The tool behind it is the one dialog open.
    expect("Plot opens the plot window, named by its title",
           r"Quadratic Equation: plot frame( 1 unfocused dialog)?\.?$", 15)
    expect("the plot area takes the focus", r"^Plot chart")
    session.begin_step()
    session.keys("Right")
    expect("Right in a plot speaks x = ... F(x) = ...", r"^x = 1 +F\(x\) = 0")
    session.begin_step()
    session.keys("plus")
    expect("+ in a plot speaks the new zoom", r"^Zoom in 2")
    return failures


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    missing = missing_tools()
    if missing:
        print("SKIP: the screen-reader check needs " + ", ".join(missing) +
              " (Debian: apt-get install orca at-spi2-core python3-pyatspi xdotool xvfb)")
        return SKIP
    work = tempfile.mkdtemp(prefix="kaldera-orca-")
    session = Session(os.path.abspath(sys.argv[1]), work)
    try:
        session.open()
        failures = run(session)
    finally:
        session.close()
    print("--- what Orca said:")
    for line in session.said():
        print("  " + line)
    if failures:
        print("Not heard: " + "; ".join(failures) + " (Orca's log: " + session.log + ")")
        return 1
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
