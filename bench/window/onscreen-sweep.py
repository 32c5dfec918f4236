#!/usr/bin/python3
"""Times the radius sweep as a user sees it: in the real window under Xvfb, on the largest field,
from an XTest click on "Run experiment" to the progress bar's last pixel showing its fill colour.

    bench/window/onscreen-sweep.py [PROGRAM] [--starts 3] [--runs 3]

Each stimulus (disc, inverted disc, grating, inverted grating) gets fresh starts of a copy of the
program in a folder of its own, whose settings file opens the experiment tab; each start is
timed for its first sweep and the runs after it. The window is centred on a 1280 x 1024 screen,
which puts the button and the bar's end where the coordinates below say. The display, the input
and the poll are onscreen.py's.
Needs: xvfb python3-xlib. Note the load (uptime) beside the figures.
"""
import argparse, os, shutil, signal, subprocess, sys, tempfile, time
from onscreen import Screen, wait

RUN_BUTTON = (772, 687)
BAR_END = (1140, 745)
SETTINGS = """[ReceptiveField]
DistanceToSoma=50
Parameter1=26
Parameter2=13
[Stimulus]
StimulusType={type}
InvertedStimulus={inverted}
[VirelonDemo]
ActivePage=4
"""
STIMULI = [("disc", 1, 0), ("inverted disc", 1, 1), ("grating", 2, 0), ("inverted grating", 2, 1)]

args = argparse.ArgumentParser()
args.add_argument("program", nargs="?", default="build/virelon")
args.add_argument("--starts", type=int, default=3)
args.add_argument("--runs", type=int, default=3)
a = args.parse_args()

screen = Screen()
folder = tempfile.mkdtemp(prefix="virelon-onscreen-")
try:
    def filled():
        r, g, b = screen.pixel(*BAR_END)
        return r < 100 and b > 180  # the bar's blue fill; white or grey until 100 %

    program = os.path.join(folder, "virelon")
    shutil.copy(a.program, program)
    print(subprocess.run(["uptime"], capture_output=True, text=True).stdout.strip())
    timeouts = 0
    for name, kind, inverted in STIMULI:
        rows = []
        for _ in range(a.starts):
            with open(os.path.join(folder, "virelon.ini"), "w") as f:
                f.write(SETTINGS.format(type=kind, inverted=inverted))
            p = screen.start(program)
            time.sleep(1.5)
            row = []
            for r in range(a.runs):
                screen.move(*RUN_BUTTON)
                start = time.perf_counter()
                screen.click()
                # A new sweep starts the bar at 0 %: from the second run on, the old fill goes first.
                ok = (r == 0 or wait(lambda: not filled(), start, 2)) and wait(filled, start, 10)
                row.append(f"{(time.perf_counter() - start) * 1000:.0f}" if ok else "timeout")
                time.sleep(0.4)
            p.send_signal(signal.SIGTERM)
            p.wait()
            rows.append(row)
            timeouts += row.count("timeout")
        print(f"{name:17} " + "  ".join(" ".join(row) for row in rows) + "  ms (each start: first sweep, later ones)")
    if timeouts:
        sys.exit(f"{timeouts} sweeps did not fill the bar: is the window where the coordinates say?")
finally:
    screen.close()
    shutil.rmtree(folder, ignore_errors=True)
