"""The profile, the 2-D map, the frequency tuning and the spike trains are the companion's."""

import numpy as np
import pytest

import virelon
from conftest import PARAMS, csv_columns


def text_of(steps):
    """The companion's lines for these steps: the coordinates, then the mean, CR LF ends."""
    columns = list(steps)
    return "".join(", ".join(virelon.number_text(float(c[i])) for c in columns) + "\r\n" for i in range(len(steps.response)))


CASES = [
    ("profile", {}, []),
    ("profile", {"size": 5, "step": 3, "angle": 30, "start": -40, "stop": 60}, ["--size", 5, "--step", 3, "--angle", 30, "--from", -40, "--to", 60]),
    ("map", {}, []),
    ("map", {"size": 8, "step": 12, "begin": 10, "end": 90}, ["--size", 8, "--step", 12, "--begin", 10, "--end", 90]),
    ("frequency", {}, []),
    ("frequency", {"start": 1, "stop": 40, "steps": 7}, ["--from", 1, "--to", 40, "--steps", 7]),
]


@pytest.mark.parametrize("path", [p for p in PARAMS if p.stem in ("defaults", "turned-grating", "inverted-disc")], ids=lambda p: p.stem)
@pytest.mark.parametrize("kind, arguments, options", CASES, ids=[f"{c[0]}-{i}" for i, c in enumerate(CASES)])
def test_probes_are_the_companions(batch, path, kind, arguments, options):
    steps = getattr(virelon.Neuron.from_file(path), kind)(**arguments)
    assert text_of(steps) == batch(kind, *options, path).stdout
    assert steps.kind == kind and len(steps.response) > 0


@pytest.mark.parametrize("kind, arguments", [("profile", {"step": 0}), ("map", {"step": float("nan")}),
                                             ("profile", {"step": 1e-300}), ("frequency", {"start": 50, "stop": 10})])
def test_refused_settings_are_the_programs_errors(kind, arguments):
    n = virelon.Neuron.from_file(PARAMS[0])
    with pytest.raises(virelon.VirelonError) as e:
        getattr(n, kind)(**arguments)
    assert str(e.value)  # the engine's sentence naming the setting
    assert np.array_equal(n.psth(), virelon.Neuron.from_file(PARAMS[0]).psth())


@pytest.mark.parametrize("trials, seed, refractory", [(20, 1, 0), (3, 4294967295, 0.5)])
def test_spike_trains_and_their_counted_psth(batch, trials, seed, refractory):
    path = PARAMS[0]
    n = virelon.Neuron.from_file(path)
    options = ["--trials", trials, "--seed", seed, "--refractory", refractory]
    spikes = n.spikes(trials=trials, seed=seed, refractory=refractory)
    trial, time = csv_columns(batch("spikes", *options, path).stdout)
    assert len(spikes) == trials
    assert np.concatenate(spikes).tobytes() == np.array(time).tobytes()
    assert [i + 1 for i, s in enumerate(spikes) for _ in s] == trial
    counted = n.counted_psth(bin_width=2.5, trials=trials, seed=seed, refractory=refractory)
    start, end, count, frequency, rate = csv_columns(batch("spikes", *options, "--bin", 2.5, path).stdout)
    for ours, theirs in ((counted.bin_start, start), (counted.bin_end, end), (counted.frequency, frequency), (counted.rate, rate)):
        assert ours.tobytes() == np.array(theirs).tobytes()
    assert list(counted.spikes) == count and counted.trials == trials


def test_spike_settings_refused():
    n = virelon.Neuron()
    for arguments in ({"trials": 0}, {"trials": 100000}, {"refractory": -1}, {"refractory": float("nan")}):
        with pytest.raises(virelon.VirelonError):
            n.spikes(**arguments)
    with pytest.raises(ValueError):
        n.spikes(seed=-1)
    with pytest.raises(virelon.VirelonError):
        n.counted_psth(bin_width=0)


def test_the_measures_find_the_on_centre():
    """The profile's and the map's measures see the ON centre the field's weights hold."""
    n = virelon.Neuron()
    weights = n.field_weights()
    centre = int(np.argmax(weights[250, 250:] < 0))  # the first pixel outwards where the weight turns OFF
    profile = n.profile(size=1, step=1)
    assert abs(profile.measures["CentreWidth"] - 2 * centre) <= 3
    assert profile.measures["PeakPosition"] == 0 and np.allclose(profile.crossings, -profile.crossings[::-1])
    area = n.map(size=1, step=2).measures["ExcitatoryArea"]
    assert abs(area - np.pi * centre**2) < 0.1 * np.pi * centre**2
    tuning = n.frequency()
    assert tuning.measures["PreferredBarWidth"] in tuning.bar_width
    assert tuning.measures["Peak"] == tuning.response.max()
