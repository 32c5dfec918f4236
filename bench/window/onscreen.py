"""What the on-screen benchmarks share: a display of their own under Xvfb (1280 x 1024), the
program started in it, XTest input and screen reads, and a poll that reads every 0.5 ms with a
sleep between, so that it leaves the second core to the program."""
import os, subprocess, time
from Xlib import X, XK, display
from Xlib.ext import xtest


class Screen:
    def __init__(self):
        n = 200 + os.getpid() % 500
        while os.path.exists(f"/tmp/.X{n}-lock") or os.path.exists(f"/tmp/.X11-unix/X{n}"):
            n += 1  # never share a display
        self.name = f":{n}"
        self.xvfb = subprocess.Popen(["Xvfb", self.name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.8)
        self.display = display.Display(self.name)
        self.root = self.display.screen().root

    def close(self):
        self.xvfb.terminate()

    def start(self, program):
        return subprocess.Popen([program], env=dict(os.environ, DISPLAY=self.name),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def move(self, x, y):
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
        self.display.sync()

    def click(self):
        xtest.fake_input(self.display, X.ButtonPress, 1)
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.sync()

    def keys(self, *names):
        """Presses the keys in order and releases them in reverse (a chord such as Alt_L, x)."""
        codes = [self.display.keysym_to_keycode(XK.string_to_keysym(name)) for name in names]
        for code in codes:
            xtest.fake_input(self.display, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(self.display, X.KeyRelease, code)
        self.display.sync()

    def pixel(self, x, y):
        b, g, r = self.root.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF).data[:3]
        return r, g, b


def wait(condition, start, limit):
    """Polls until the condition holds (True) or `limit` seconds have passed since `start` (False)."""
    while not condition():
        if time.perf_counter() - start > limit:
            return False
        time.sleep(0.0005)
    return True
