#!/usr/bin/env python3
"""A parameter study of 10 000 sets on a local Dask cluster of 1 and of 2 worker processes (one
thread each): the time of each, the speed-up, and whether the tables are the same. Prints the load
before and after: the figure means something only on an otherwise quiet machine.

    PYTHONPATH=build/python python3 bench/python/study_speedup.py [SETS]
"""

import os
import sys
import time

import numpy as np
from distributed import Client, LocalCluster

import virelon


def parameter_sets(count):
    rng = np.random.default_rng(7)
    return {
        "distance_to_soma": rng.integers(0, 51, count).astype(float),
        "speed": rng.integers(5, 27, count).astype(float),
        "radius_of_stimulus": rng.integers(0, 120, count).astype(float),
        "stimulus_type": rng.integers(1, 3, count),
    }


def timed(sets, workers):
    with LocalCluster(n_workers=workers, threads_per_worker=1, processes=True, dashboard_address=None,
                      silence_logs=40) as cluster, Client(cluster) as client:
        client.run(lambda: virelon.Neuron().psth())  # every worker has imported the module
        start = time.perf_counter()
        table = virelon.study(sets, measure="derived", client=client)
        return time.perf_counter() - start, table


def load():
    return " ".join(f"{x:.2f}" for x in os.getloadavg())


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 10_000
    sets = parameter_sets(count)
    print(f"load before: {load()}  ({os.cpu_count()} cores)")
    one, table1 = timed(sets, 1)
    two, table2 = timed(sets, 2)
    names = list(table1.columns) if hasattr(table1, "columns") else table1.dtype.names  # pandas or records
    same = all(np.asarray(table1[k]).tobytes() == np.asarray(table2[k]).tobytes()
               for k in names if k != "error") and list(table1["error"]) == list(table2["error"])
    print(f"load after:  {load()}")
    print(f"{count} parameter sets: 1 worker {one:.2f} s, 2 workers {two:.2f} s, speed-up {one / two:.2f}")
    print(f"tables identical: {same}")


if __name__ == "__main__":
    main()
