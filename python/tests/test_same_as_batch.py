"""The module's numbers are the companion's, bit for bit, for the same file."""

import numpy as np
import pytest

import virelon
from conftest import PARAMS, csv_columns, write_lesson


def lines(points, values, separator=", "):
    return "".join(f"{p}{separator}{virelon.number_text(v)}\r\n" for p, v in zip(points, values))


def same_bits(a, b):
    a, b = np.asarray(a, dtype=np.float64), np.asarray(b, dtype=np.float64)
    return a.shape == b.shape and a.tobytes() == b.tobytes()


@pytest.mark.parametrize("path", PARAMS, ids=lambda p: p.stem)
def test_psth_and_derived(batch, path):
    n = virelon.Neuron.from_file(path)
    psth = n.psth()
    assert psth.dtype == np.float64 and psth.shape == (1024,)
    point, _, value = csv_columns(batch("psth", "--csv", path).stdout)
    assert same_bits(psth, value)
    # The data text as the companion and "Save PSTH data" write it.
    assert lines(range(1024), psth) == batch("psth", path).stdout
    derived = "".join(f"{k}={virelon.number_text(v) if isinstance(v, float) else v}\n" for k, v in n.derived().items())
    assert derived == batch("derived", path).stdout


@pytest.mark.parametrize(
    "path, begin, end",
    [(p, None, None) for p in PARAMS] + [(PARAMS[0], 100, 195), (PARAMS[-1], 40, 10), (PARAMS[0], 5, 9999)],
    ids=lambda v: v.stem if hasattr(v, "stem") else str(v),
)
def test_experiment_and_analysis(batch, path, begin, end):
    options = [o for k, v in (("--begin", begin), ("--end", end)) if v is not None for o in (k, v)]
    n = virelon.Neuron.from_file(path)
    radius, response = n.experiment(begin, end)
    r, f = csv_columns(batch("experiment", "--csv", *options, path).stdout)
    assert same_bits(radius, r) and same_bits(response, f)
    analysis = n.analyse(begin, end)
    printed = batch("analyse", *options, path)
    assert "".join(f"{k}={v}\n" for k, v in analysis.texts.items()) == printed.stdout
    assert (analysis.hint in printed.stderr) if analysis.hint else "warning: the range ends" not in printed.stderr
    # Every defined value is the exact number behind its six digits; a word (an outcome, the better
    # model) and an undefined value have none.
    for name, text in analysis.texts.items():
        value = analysis[name]
        try:
            number = float(text)
        except ValueError:
            number = None
        assert np.isnan(value) if number is None else number == float(f"{value:.6g}")
    assert same_bits(analysis.experiment.response, f)


def test_keywords_give_the_files_bits(batch):
    """A neuron from keywords is the neuron of a file holding those values."""
    turned = virelon.Neuron(stimulus_type=2, radius_of_stimulus=12, stimulus_y_offset=0, rotation_of_stimulus=30)
    from_file = virelon.Neuron.from_file(next(p for p in PARAMS if p.stem == "turned-grating"))
    assert same_bits(turned.psth(), from_file.psth())
    assert same_bits(turned.experiment().response, from_file.experiment().response)
    assert turned.parameters() == from_file.parameters()


def test_one_neuron_reused_gives_a_fresh_ones_bits():
    """Changing a neuron over and over leaves no trace of the earlier values."""
    reused = virelon.Neuron()
    for path in PARAMS + PARAMS[::-1]:
        fresh = virelon.Neuron.from_file(path)
        reused.reset(**fresh.requested())
        assert same_bits(reused.psth(), fresh.psth())
        assert same_bits(reused.field_weights(), fresh.field_weights())
        reused.experiment()  # a sweep in between moves the stimulus; the next read applies the values again
        assert same_bits(reused.stimulus_mask(), fresh.stimulus_mask())


LESSON_PARAMETERS = {
    "ReceptiveField": {"ExponentialDecay": 0.05, "DistanceToSoma": 18, "Parameter1": 11, "Parameter2": 13},
    "Stimulus": {"CircularStimulus": 1, "GratingStimulus": 0, "RadiusOfStimulus": 20, "StimulusYOffset": 10},
}
DRAWN = {"RandomDistanceToSoma": "5,30", "RandomSpeed": "6,12", "RandomExponentialDecay": "0.01,0.09",
         "RandomRadiusOfStimulus": "5,60"}


def test_lesson_with_seed(batch, tmp_path):
    lesson = write_lesson(tmp_path / "lab.vlesson", LESSON_PARAMETERS, {"Title": "Lab", "RandomSeedAsked": 1, **DRAWN})
    drawn = {seed: virelon.Neuron.from_lesson(lesson, seed) for seed in (0, 42, 4294967295)}
    again = virelon.Neuron.from_lesson(lesson, 42)
    assert again.requested() == drawn[42].requested() and same_bits(again.psth(), drawn[42].psth())
    assert drawn[0].requested() != drawn[42].requested()
    for n in drawn.values():
        p = n.requested()
        assert 5 <= p["distance_to_soma"] <= 30 and 6 <= p["speed"] <= 12
        assert 0.01 <= p["exponential_decay"] <= 0.09 and 5 <= p["radius_of_stimulus"] <= 60
        assert p["period"] == 13 and p["stimulus_y_offset"] == 10  # not drawn: as the file holds them
    # The companion's numbers for the drawn neuron: with its seed where it takes one, else from a
    # parameter file holding the values drawn (they lie on their bars' steps, so the text is exact).
    n = drawn[42]
    seeded = batch("psth", "--csv", "--seed", 42, lesson, check=False)
    if seeded.returncode == 0:
        out = seeded.stdout
    else:
        # A companion whose psth takes no seed says so about the option, and about nothing else.
        assert "--seed" in seeded.stderr and seeded.stderr.count("\n") == 1, seeded.stderr
        p = n.requested()
        keys = {"ExponentialDecay": p["exponential_decay"], "DistanceToSoma": p["distance_to_soma"],
                "Parameter1": p["speed"], "Parameter2": p["period"]}
        stimulus = dict(LESSON_PARAMETERS["Stimulus"], RadiusOfStimulus=p["radius_of_stimulus"])
        values = {"ReceptiveField": {k: virelon.number_text(v) for k, v in keys.items()},
                  "Stimulus": {k: virelon.number_text(v) for k, v in stimulus.items()}}
        assert all(float(t) == p for t, p in zip(values["ReceptiveField"].values(), keys.values()))
        out = batch("psth", "--csv", write_lesson(tmp_path / "drawn.txt", values, {})).stdout
    assert same_bits(n.psth(), csv_columns(out)[2])


def test_lesson_without_a_draw_is_its_parameter_file(tmp_path):
    lesson = write_lesson(tmp_path / "fixed.vlesson", LESSON_PARAMETERS, {"Title": "Fixed", "HideReceptiveField": 1})
    plain = write_lesson(tmp_path / "plain.txt", LESSON_PARAMETERS, {})
    assert same_bits(virelon.Neuron.from_lesson(lesson).psth(), virelon.Neuron.from_file(plain).psth())
