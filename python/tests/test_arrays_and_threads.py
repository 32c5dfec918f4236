"""The pictures' arrays in the picture's orientation, and neurons computed on many threads."""

import math
import threading
from concurrent.futures import ThreadPoolExecutor

import numpy as np
import pytest

import virelon


def test_stimulus_mask_is_in_the_pictures_orientation():
    # A positive Y offset lies above the centre (smaller rows), a positive X offset to the right.
    mask = virelon.Neuron(radius_of_stimulus=10, stimulus_x_offset=100, stimulus_y_offset=60).stimulus_mask()
    rows, columns = np.nonzero(mask)
    assert mask.shape == (500, 500) and set(np.unique(mask)) == {0.0, 1.0}
    assert abs(rows.mean() - (250 - 60)) < 1 and abs(columns.mean() - (250 + 100)) < 1
    # A grating's bars lie along its rotation: turned by 90 degrees the picture turns with it.
    upright = virelon.Neuron(stimulus_type=2, radius_of_stimulus=8, stimulus_y_offset=0).stimulus_mask()
    assert (upright == upright[:1, :]).all() != (upright == upright[:, :1]).all()


def test_field_weights():
    n = virelon.Neuron(distance_to_soma=18, speed=11, period=13, exponential_decay=0.05)
    w = n.field_weights()
    radius = n.radius_of_receptive_field
    # The centre's path is the distance to the soma; pixels beyond the radius weigh nothing.
    assert w[250, 250] == math.exp(-18 * 0.05) * math.cos(2 * math.pi / (11 * 13) * 18)
    y, x = np.mgrid[0:500, 0:500]
    outside = (x - 250) ** 2 + (y - 250) ** 2 > radius**2
    assert (w[outside] == 0).all() and (w[~outside] != 0).any()
    # The field is round: the same weight at the same distance in every direction.
    d = int(radius) - 3
    assert w[250, 250 + d] == w[250, 250 - d] == w[250 + d, 250] == w[250 - d, 250]
    assert w.flags.c_contiguous and w.dtype == np.float64


def test_the_arrays_are_copies():
    n = virelon.Neuron()
    p = n.psth()
    p[:] = 0
    n.field_weights()[:] = 0
    assert n.psth().any() and n.field_weights().any()


SETS = [
    dict(distance_to_soma=d, stimulus_type=t, radius_of_stimulus=r, rotation_of_stimulus=a)
    for d, t, r, a in [(5, 1, 30, 0), (18, 2, 12, 30), (40, 1, 80, 0), (25, 2, 6, 100), (50, 1, 200, 0), (10, 2, 20, 45)]
]


def results(n):
    a = n.analyse()
    return n.psth(), n.field_weights(), a.experiment.response, a.values


def same(a, b):
    return all(
        np.asarray(x).tobytes() == np.asarray(y).tobytes() if not isinstance(x, dict) else x.keys() == y.keys()
        and np.array_equal(list(x.values()), list(y.values()), equal_nan=True)
        for x, y in zip(a, b)
    )


def test_threads_each_with_their_own_neuron_give_the_serial_numbers():
    serial = [results(virelon.Neuron(**s)) for s in SETS]

    def run(i):
        n = virelon.Neuron()
        out = []
        for k in range(3):  # each thread goes through every set, from a different one on
            s = SETS[(i + k) % len(SETS)]
            n.reset(**s)
            out.append(((i + k) % len(SETS), results(n)))
        return out

    with ThreadPoolExecutor(6) as pool:
        for out in pool.map(run, range(6)):
            for index, r in out:
                assert same(r, serial[index])


def test_one_neuron_shared_by_threads_computes_one_call_at_a_time():
    n = virelon.Neuron()
    expected = {i: virelon.Neuron(**s).psth() for i, s in enumerate(SETS)}
    failures = []
    barrier = threading.Barrier(4)

    def run(i):
        barrier.wait()
        for k in range(10):
            index = (i + k) % len(SETS)
            n.reset(**SETS[index])
            # Another thread may have changed the neuron since; what it returns is then some
            # set's whole PSTH, never a mixture.
            p = n.psth()
            if not any(np.array_equal(p, e) for e in expected.values()):
                failures.append(index)

    threads = [threading.Thread(target=run, args=(i,)) for i in range(4)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert not failures


def test_neurons_interleaved_on_one_thread():
    """The core's per-thread tables serve one neuron after another without mixing them up."""
    a, b = virelon.Neuron(**SETS[0]), virelon.Neuron(**SETS[1])
    first_a, first_b = results(a), results(b)
    for _ in range(2):
        assert same(results(b), first_b) and same(results(a), first_a)


def test_a_neuron_pickles_as_its_values():
    import pickle

    n = pickle.loads(pickle.dumps(virelon.Neuron(**SETS[1])))
    assert n.requested() == virelon.Neuron(**SETS[1]).requested()
    assert np.array_equal(n.psth(), virelon.Neuron(**SETS[1]).psth())
