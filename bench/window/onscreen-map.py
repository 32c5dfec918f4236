#!/usr/bin/python3
"""Times the 2-D map as a user sees it: in the real window under Xvfb, on the largest field at
step 5 (9801 positions), from an XTest click on Run in the "Profile, map and frequency" window to
the map's centre cell showing on screen, and the program's largest resident set afterwards.

    bench/window/onscreen-map.py [PROGRAM] [--starts 5] [--runs 3]

Each start runs the program copied into a folder of its own, whose settings file gives the
largest field and chooses the map at step 5; the window is opened from the Experiment menu by its
keys (Alt+X, Up to the last item, Return, after a click on the menu bar) and found by its title.
The first run of a start is timed to the picture: its centre, white until then, takes the map's
colour. A later run shows the same picture again, so it is timed to the progress bar's end
showing its fill after the bar went back to 0 %, which is painted in the same pass as the picture.
Needs: xvfb python3-xlib. Note the load (uptime) beside the figures.
"""
import argparse, os, shutil, signal, subprocess, sys, tempfile, time
from onscreen import Screen, wait

TITLE = "Profile, map and frequency"
# In the window's client area (ProbeExperimentsWindow.cpp): the Run button, the map's centre in
# the picture (picture at (8, 104), map square at (40, 28) of side 266), the progress bar's end.
RUN_BUTTON = (206, 21)
MAP_CENTRE = (8 + 40 + 133, 104 + 28 + 133)
BAR_END = (490, 21)
SETTINGS = """[ReceptiveField]
DistanceToSoma=50
Parameter1=26
Parameter2=13
[ProbeExperiments]
Experiment=1
Step=5
"""

args = argparse.ArgumentParser()
args.add_argument("program", nargs="?", default="build/virelon")
args.add_argument("--starts", type=int, default=5)
args.add_argument("--runs", type=int, default=3)
a = args.parse_args()


def find(window):
    if window.get_wm_name() == TITLE:
        return window
    for child in window.query_tree().children:
        found = find(child)
        if found:
            return found
    return None


def largest_rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


screen = Screen()
folder = tempfile.mkdtemp(prefix="virelon-onscreen-map-")
try:
    program = os.path.join(folder, "virelon")
    shutil.copy(a.program, program)
    with open(os.path.join(folder, "virelon.ini"), "w") as f:
        f.write(SETTINGS)
    print(subprocess.run(["uptime"], capture_output=True, text=True).stdout.strip())
    failures = 0
    firsts, laters, rss = [], [], []
    for _ in range(a.starts):
        p = screen.start(program)
        time.sleep(1.5)
        # Without a window manager a click gives the main window, centred on the screen, the keys:
        # on its menu bar, right of the menus.
        screen.move(800, 188)
        screen.click()
        for chord in (("Alt_L", "x"), ("Up",), ("Return",)):
            time.sleep(0.3)
            screen.keys(*chord)
        time.sleep(0.3)
        window = find(screen.root)
        if window:
            origin = window.translate_coords(screen.root, 0, 0)  # minus the window's place
            at = lambda xy: (xy[0] - origin.x, xy[1] - origin.y)
            centre, bar = at(MAP_CENTRE), at(BAR_END)
            filled = lambda: (lambda c: c[0] < 100 and c[2] > 180)(screen.pixel(*bar))
            screen.move(*at(RUN_BUTTON))
            for r in range(a.runs):
                start = time.perf_counter()
                screen.click()
                if r == 0:
                    ok = wait(lambda: screen.pixel(*centre) != (255, 255, 255), start, 10)
                else:
                    ok = wait(lambda: not filled(), start, 2) and wait(filled, start, 10)
                failures += not ok
                (firsts if r == 0 else laters).append(f"{(time.perf_counter() - start) * 1000:.0f}" if ok else "timeout")
                time.sleep(0.4)
            rss.append(f"{largest_rss_mb(p.pid):.1f}")
        else:
            failures += 1
            print("the window did not open")
        p.send_signal(signal.SIGTERM)
        p.wait()
    print(f"first run of each start, click to the map on screen: {' '.join(firsts)} ms")
    print(f"later runs, click to the full bar painted with the map: {' '.join(laters)} ms")
    print(f"largest resident set of each start: {' '.join(rss)} MB")
    if failures:
        sys.exit(f"{failures} runs or starts failed: is the window where the coordinates say?")
finally:
    screen.close()
    shutil.rmtree(folder, ignore_errors=True)
