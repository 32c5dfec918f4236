"""Parameter studies: the serial run is the loop over Neurons, and a Dask cluster of worker
processes returns the serial run's table."""

import sys

import numpy as np
import pytest

import virelon


@pytest.fixture(params=["records", "pandas"])
def table_kind(request, monkeypatch):
    """The table as a NumPy record array (as without pandas) and as a pandas DataFrame."""
    if request.param == "records":
        monkeypatch.setitem(sys.modules, "pandas", None)  # import pandas then fails
    else:
        pytest.importorskip("pandas")
    return request.param


def assert_kind(table, kind):
    assert type(table).__name__ == ("DataFrame" if kind == "pandas" else "recarray")


def table():
    sets = []
    for d in (5, 18, 30, 50):
        for t in (1, 2):
            sets.append({"distance_to_soma": float(d), "stimulus_type": t, "radius_of_stimulus": 10.0 + d})
    sets.insert(3, {"distance_to_soma": 18.0, "stimulus_type": 1, "radius_of_stimulus": 10.0, "speed": 0.0})
    return sets


def columns(sets):
    return {k: np.array([s.get(k, 11.0) for s in sets]) for k in ("distance_to_soma", "stimulus_type", "radius_of_stimulus", "speed")}


def assert_same_table(a, b):
    names = a.dtype.names if hasattr(a, "dtype") else tuple(a.columns)
    assert names == (b.dtype.names if hasattr(b, "dtype") else tuple(b.columns))
    for name in names:
        x, y = np.asarray(list(a[name])), np.asarray(list(b[name]))
        assert x.dtype == y.dtype and (x.tobytes() == y.tobytes() if x.dtype != object else (x == y).all()), name


def test_serial_study_is_the_loop_over_neurons(table_kind):
    sets = table()
    result = virelon.study(columns(sets), measure=["derived", "analyse", "psth"], begin=0, end=60)
    assert_kind(result, table_kind)
    assert len(result) == len(sets)
    for i, s in enumerate(sets):
        s = dict(s, speed=s.get("speed", 11.0))
        if s["speed"] == 0:
            assert result["error"][i] == "Floating point division by zero"
            assert np.isnan(result["MaxArrivalDelay"][i]) and np.isnan(result["psth"][i]).all()
            continue
        n = virelon.Neuron(**s)
        assert result["error"][i] == ""
        assert result["distance_to_soma"][i] == s["distance_to_soma"]
        assert result["MaxArrivalDelay"][i] == n.derived()["MaxArrivalDelay"]
        assert result["psth"][i].tobytes() == n.psth().tobytes()
        assert np.array_equal(result["FitKc"][i], n.analyse(0, 60)["FitKc"], equal_nan=True)


def test_inputs_of_every_kind_give_the_same_table(table_kind):
    sets = [{"distance_to_soma": 10.0 + i, "time_scale": 0.1 + 0.05 * i} for i in range(5)]
    records = np.rec.fromrecords([tuple(s.values()) for s in sets], names=list(sets[0]))
    as_list = virelon.study(sets)
    for other in (records, {k: [s[k] for s in sets] for k in sets[0]}):
        assert_same_table(virelon.study(other), as_list)
    if table_kind == "pandas":
        import pandas

        assert_same_table(virelon.study(pandas.DataFrame(sets)), as_list)


def test_a_function_as_the_measure():
    def peak(n):
        p = n.psth()
        return {"peak": p.max(), "at": int(p.argmax())}

    result = virelon.study([{"distance_to_soma": 10.0}, {"speed": 0.0}, {"distance_to_soma": 30.0}], measure=peak)
    # A set that leaves out a parameter another one gives takes its default.
    assert list(result["distance_to_soma"]) == [10, 18, 30] and list(result["speed"]) == [11, 0, 11]
    assert result["peak"][0] == virelon.Neuron(distance_to_soma=10).psth().max()
    assert np.isnan(result["peak"][1]) and result["error"][1] != ""


@pytest.mark.parametrize(
    "sets, measure, message",
    [
        ([{"colour": 1}], "derived", "unknown parameter 'colour'"),
        ([{"speed": 1.0}], "spikes per second", "unknown measure"),
        ({"speed": [1.0, 2.0], "period": [3.0]}, "derived", "differ in length"),
    ],
)
def test_tables_the_study_refuses(sets, measure, message):
    with pytest.raises(ValueError, match=message):
        virelon.study(sets, measure=measure)


@pytest.fixture(scope="module")
def cluster():
    distributed = pytest.importorskip("distributed")
    with distributed.LocalCluster(
        n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None, silence_logs=40
    ) as c, distributed.Client(c) as client:
        yield client


def test_a_dask_cluster_of_two_processes_gives_the_serial_table(cluster, table_kind):
    sets = table() * 6
    serial = virelon.study(columns(sets), measure=["derived", "analyse"])
    # Small chunks, so that both workers take some and the results come back out of order.
    distributed = virelon.study(columns(sets), measure=["derived", "analyse"], client=cluster, chunk_size=3)
    assert_same_table(distributed, serial)
    assert_kind(distributed, table_kind)
    workers = cluster.run(lambda: __import__("os").getpid())
    assert len(set(workers.values())) == 2
    psth = virelon.study(columns(sets), measure="psth", client=cluster)
    assert_same_table(psth, virelon.study(columns(sets), measure="psth"))


def test_a_cluster_started_with_the_dask_commands_gives_the_serial_table(tmp_path):
    """The recipe for several machines, on this one: `dask scheduler`, `dask worker`, a Client."""
    import shutil
    import subprocess
    import time

    distributed = pytest.importorskip("distributed")
    dask = shutil.which("dask")
    if dask is None:
        pytest.skip("no dask command (python3-distributed provides it)")
    scheduler_file = tmp_path / "scheduler.json"
    common = ["--scheduler-file", str(scheduler_file)]
    processes = [subprocess.Popen([dask, "scheduler", "--port", "0", "--dashboard-address", ":0", *common],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)]
    try:
        for _ in range(300):
            if scheduler_file.exists():
                break
            time.sleep(0.1)
        processes.append(subprocess.Popen([dask, "worker", "--nworkers", "2", "--nthreads", "1", "--no-dashboard", *common],
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        with distributed.Client(scheduler_file=str(scheduler_file), timeout=60) as client:
            client.wait_for_workers(2, timeout=60)
            sets = columns(table() * 3)
            assert_same_table(virelon.study(sets, measure="derived", client=client, chunk_size=2),
                              virelon.study(sets, measure="derived"))
    finally:
        for p in reversed(processes):
            p.terminate()
            p.wait(timeout=30)
