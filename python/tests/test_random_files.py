"""Parameter files the tests have never seen: drawn at random, in both forms a file takes (as
"Save neuron parameters" writes it, and as a copy of the settings file), with values inside,
at the ends of and beyond the track bars' ranges. The module gives the companion's bits."""

import random

import numpy as np
import pytest

import virelon
from conftest import csv_columns

FIELD = {"RadiusOfReceptiveField": (-5, 160), "ExponentialDecay": (-0.1, 1.2), "DistanceToSoma": (-3, 70),
         "Parameter1": (-2, 30), "Parameter2": (-2, 18)}
STIMULUS = {"RadiusOfStimulus": (-10, 700), "StimulusXOffset": (-300, 300), "StimulusYOffset": (-300, 300)}
PSTH = {"SpontaneousActivity": (-10, 120), "TimeScale": (-0.1, 1.2)}


def value(rng, low, high):
    v = rng.uniform(low, high)
    return rng.choice([round(v), round(v, 3), v, low, high])


def random_file(rng, settings_copy):
    sections = {"ReceptiveField": {k: value(rng, *r) for k, r in FIELD.items() if rng.random() < 0.8},
                "Stimulus": {k: value(rng, *r) for k, r in STIMULUS.items() if rng.random() < 0.8},
                "PSTH": {k: value(rng, *r) for k, r in PSTH.items() if rng.random() < 0.8}}
    rotation = value(rng, -200, 400)
    inverted = rng.choice([0, 1, 2])
    grating = rng.random() < 0.5
    if settings_copy:
        sections["Stimulus"].update(StimulusType=rng.choice([1, 2, 2, 0, 3]), StimulusRotationAngle=rotation,
                                    InvertedStimulus=inverted)
        sections["VirelonDemo"] = {"ActivePage": rng.choice([1, 3, 4])}
        sections["CircularStimulusExperiment"] = {
            "turn_off_signal_PSTH_response": rng.randrange(0, 400),
            "begin_PSTH_circular_stimulus_of_variable_radius_experiment": rng.randrange(-5, 300),
            "end_PSTH_circular_stimulus_of_variable_radius_experiment": rng.randrange(-5, 400)}
    else:
        sections["Stimulus"].update(CircularStimulus=int(not grating), GratingStimulus=int(grating),
                                    RotationOfStimulus=rotation, InvertedStimulus=inverted)
    return "".join(f"[{s}]\n" + "".join(f"{k}={virelon.number_text(v) if isinstance(v, float) else v}\n"
                                        for k, v in keys.items()) for s, keys in sections.items())


@pytest.mark.parametrize("index", range(40))
def test_a_random_file_gives_the_companions_bits(batch, tmp_path, index):
    rng = random.Random(index)
    path = tmp_path / f"random-{index}.txt"
    path.write_text(random_file(rng, settings_copy=index % 2 == 1))
    psth = batch("psth", "--csv", path, check=False)
    try:
        n = virelon.Neuron.from_file(path)
    except virelon.VirelonError as e:
        # The companion refuses the file with the same error, explained.
        assert psth.returncode == 1 and psth.stderr.startswith(f"virelon-batch: {path}: {e}"), psth.stderr
        return
    assert psth.returncode == 0, psth.stderr
    assert n.psth().tobytes() == np.array(csv_columns(psth.stdout)[2]).tobytes()
    derived = batch("derived", path).stdout
    assert derived == "".join(f"{k}={virelon.number_text(v) if isinstance(v, float) else v}\n" for k, v in n.derived().items())
    experiment = batch("experiment", "--csv", path, check=False)
    try:
        radius, response = n.experiment()
    except virelon.VirelonError as e:
        assert experiment.returncode == 1 and experiment.stderr.startswith(f"virelon-batch: {path}: {e}"), experiment.stderr
        return
    r, f = csv_columns(experiment.stdout) or ([], [])  # a field of radius 0 has no radii
    assert radius.tobytes() == np.array(r).tobytes() and response.tobytes() == np.array(f).tobytes()
