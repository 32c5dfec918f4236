"""Errors reach Python as exceptions with the program's texts; hostile values give a result or
an exception, and a refused value leaves the neuron as it was."""

import math
import os

import numpy as np
import pytest

import virelon
from conftest import PARAMS, write_lesson

DIVISION = "Floating point division by zero"
INVALID = "Invalid floating point operation"


@pytest.mark.parametrize(
    "parameters, text",
    [
        ({"speed": 0}, DIVISION),
        ({"period": 0}, DIVISION),
        ({"speed": 1e-200, "period": 1e-200}, DIVISION),  # the product underflows to 0
        ({"distance_to_soma": math.nan}, INVALID),
        ({"time_scale": math.nan}, INVALID),
    ],
)
def test_computation_errors_carry_the_programs_text(parameters, text):
    n = virelon.Neuron(distance_to_soma=20)
    before = n.psth()
    with pytest.raises(virelon.VirelonError) as e:
        n.set(**parameters)
    assert str(e.value) == text
    # The values asked for before stay, and so do their numbers.
    assert n.requested()["distance_to_soma"] == 20 and np.array_equal(n.psth(), before)
    with pytest.raises(virelon.VirelonError, match=f"^{text}$"):
        virelon.Neuron(**parameters)


def test_file_errors(tmp_path, batch):
    missing = tmp_path / "missing.txt"
    note = tmp_path / "note.txt"
    note.write_text("just a note\n")
    fifo = tmp_path / "fifo.txt"
    os.mkfifo(fifo)
    cases = [
        (missing, f'Unable to read file "{missing}": No such file or directory'),
        (note, f'"{note}" holds no neuron parameters; nothing was loaded.'),
    ]
    for path, text in cases:
        with pytest.raises(virelon.VirelonError) as e:
            virelon.Neuron.from_file(path)
        assert str(e.value) == text
    # The companion reports the same text for a folder and a FIFO (which must not block).
    for path in (tmp_path, fifo):
        with pytest.raises(virelon.VirelonError) as e:
            virelon.Neuron.from_file(path)
        assert batch("psth", path, check=False).stderr == f"virelon-batch: {path}: {e.value}\n"
        assert str(e.value).startswith(f'Unable to read file "{path}": ')


def test_a_range_without_a_mean_is_refused_as_by_the_companion(batch):
    n = virelon.Neuron.from_file(PARAMS[0])
    with pytest.raises(virelon.VirelonError) as e:
        n.experiment(begin=7, end=7)
    assert batch("experiment", "--begin", 7, "--end", 7, PARAMS[0], check=False).stderr.startswith(
        f"virelon-batch: {PARAMS[0]}: {e.value} Here it is 7 to 7"
    )
    assert np.array_equal(n.psth(), virelon.Neuron.from_file(PARAMS[0]).psth())


@pytest.mark.parametrize(
    "call, error",
    [
        (lambda: virelon.Neuron(colour=3), TypeError),
        (lambda: virelon.Neuron(speed="11"), TypeError),
        (lambda: virelon.Neuron(psth_begin=1.5), ValueError),
        (lambda: virelon.Neuron(psth_end=math.nan), ValueError),
        (lambda: virelon.Neuron(stimulus_type=2**31), ValueError),
        (lambda: virelon.Neuron().experiment(begin=2**40), ValueError),
    ],
)
def test_arguments_python_refuses(call, error):
    with pytest.raises(error):
        call()


def test_seeds(tmp_path):
    lesson = write_lesson(
        tmp_path / "l.vlesson",
        {"ReceptiveField": {"DistanceToSoma": 18}},
        {"RandomSeedAsked": 1, "RandomSpeed": "6,12"},
    )
    with pytest.raises(ValueError, match="give a seed"):
        virelon.Neuron.from_lesson(lesson)
    for seed in (-1, 2**32, 1.0, "7"):
        with pytest.raises(ValueError, match="0 to 4294967295"):
            virelon.Neuron.from_lesson(lesson, seed)
    with pytest.raises(virelon.VirelonError):
        virelon.Neuron.from_lesson(PARAMS[0], 1)  # no [Lesson] section


HOSTILE = [math.nan, math.inf, -math.inf, 1e308, -1e308, 5e-324, -0.0]
REAL = [p for p in virelon.PARAMETERS if p not in ("psth_begin", "psth_end", "stimulus_type", "inverted_stimulus")]


@pytest.mark.parametrize("name", REAL)
def test_hostile_values_give_a_result_or_the_programs_error(name):
    for grating in (1, 2):
        for value in HOSTILE:
            try:
                n = virelon.Neuron(stimulus_type=grating, **{name: value})
            except virelon.VirelonError as e:
                assert str(e) in (DIVISION, INVALID), (name, value)
                continue
            assert n.psth().shape == (1024,)
            assert n.field_weights().shape == n.stimulus_mask().shape == (500, 500)
            assert set(n.derived()) >= {"RadiusOfReceptiveField", "PSTHEndPoint"}


@pytest.mark.parametrize("name", ["radius_of_stimulus", "stimulus_x_offset", "exponential_decay", "rotation_of_stimulus"])
def test_hostile_values_in_the_experiment(name):
    for value in (math.inf, -1e308, 1e308):
        try:
            a = virelon.Neuron(stimulus_type=2, **{name: value}).analyse()
        except virelon.VirelonError as e:
            assert str(e) in (DIVISION, INVALID)
            continue
        assert len(a.experiment.radius) == len(a.experiment.response)


@pytest.mark.parametrize("value", [-(2**31), 2**31 - 1, -5])
def test_hostile_points(value):
    n = virelon.Neuron(psth_begin=value, psth_end=value)
    with pytest.raises(virelon.VirelonError):
        n.experiment()
    for begin, end in ((value, 30), (0, value)):
        try:
            n.experiment(begin, end)
        except virelon.VirelonError as e:
            assert "range" in str(e) or "point" in str(e)
