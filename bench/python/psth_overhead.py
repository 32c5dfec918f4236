#!/usr/bin/env python3
"""One PSTH through Python against the same computation called from C++: Neuron.reset (which
applies the values as the window does and computes the PSTH) then Neuron.psth(), against the
C++ loop over the same sets. Prints both times per PSTH and their ratio, with the load. Then the
same PSTHs on 1 and on 4 threads, each with a neuron of its own: the computation runs without
the GIL, so the threads compute at once.

    PYTHONPATH=build/python python3 bench/python/psth_overhead.py
"""

import os
import statistics
import threading
import time

import virelon
from virelon import _core


def main(rounds=7, repeats=200):
    # Two fields in turn, so that every call builds the field, the stimulus and the PSTH.
    names = [row["name"] for row in _core.parameters()]
    base = virelon.Neuron().requested()
    sets = [dict(base, distance_to_soma=d) for d in (17.0, 19.0)]
    as_lists = [[float(s[n]) for n in names] for s in sets]
    n = virelon.Neuron()
    python, cpp = [], []
    for _ in range(rounds):
        start = time.perf_counter()
        for _ in range(repeats):
            for s in sets:
                n.reset(**s)
                n.psth()
        python.append((time.perf_counter() - start) / (repeats * len(sets)))
        seconds, _ = _core._seconds_in_cpp(as_lists, 1, repeats)
        cpp.append(seconds / (repeats * len(sets)))
    p, c = statistics.median(python), statistics.median(cpp)
    print(f"load {os.getloadavg()[0]:.2f} {os.getloadavg()[1]:.2f} {os.getloadavg()[2]:.2f}")
    print(f"one PSTH from C++:    {c * 1e6:8.1f} us (median of {rounds} rounds)")
    print(f"one PSTH from Python: {p * 1e6:8.1f} us")
    print(f"Python / C++: {p / c:.3f}")

    def on_threads(count, per_thread=300):
        def work():
            n = virelon.Neuron()
            for i in range(per_thread):
                n.reset(**sets[i % 2])
                n.psth()

        threads = [threading.Thread(target=work) for _ in range(count)]
        start = time.perf_counter()
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        return count * per_thread / (time.perf_counter() - start)

    one, four = on_threads(1), on_threads(4)
    print(f"PSTHs per second: 1 thread {one:.0f}, 4 threads {four:.0f}, ratio {four / one:.2f}")


if __name__ == "__main__":
    main()
