"""The Neuron: one model of the core, its parameters as attributes."""

import math
import numbers

import numpy as np

from . import _core

VirelonError = _core.VirelonError
VirelonError.__doc__ = (
    "An error of the computation, with the program's own text "
    '(for example "Floating point division by zero").'
)

number_text = _core.number_text

_TABLE = _core.parameters()
_INT32 = (-(2**31), 2**31 - 1)

# Every parameter a Neuron takes: the thirteen of the window's table, then the two switches.
PARAMETERS = tuple(row["name"] for row in _TABLE) + ("stimulus_type", "inverted_stimulus")
DEFAULTS = {row["name"]: (int(row["default"]) if row["integer"] else row["default"]) for row in _TABLE}
DEFAULTS.update(stimulus_type=1, inverted_stimulus=0)
_WHOLE = {row["name"] for row in _TABLE if row["integer"]} | {"stimulus_type", "inverted_stimulus"}


def _whole(name, value):
    """A whole number of 32 bits, as the files hold these values."""
    if isinstance(value, numbers.Integral) and not isinstance(value, bool):
        whole = int(value)
    elif isinstance(value, numbers.Real) and math.isfinite(value) and float(value).is_integer():
        whole = int(value)
    else:
        raise ValueError(f"{name} must be a whole number, not {value!r}")
    if not _INT32[0] <= whole <= _INT32[1]:
        raise ValueError(f"{name} must lie from {_INT32[0]} to {_INT32[1]}, not {whole}")
    return whole


def _real(name, value):
    if isinstance(value, (str, bytes)) or not isinstance(value, numbers.Real):
        raise TypeError(f"{name} must be a number, not {value!r}")
    return float(value)


def _checked(values):
    """The values in the core's form: the table's parameters as floats, then the two switches."""
    unknown = sorted(set(values) - set(PARAMETERS))
    if unknown:
        raise TypeError(
            f"unknown parameter {unknown[0]!r}; the parameters are: {', '.join(PARAMETERS)}"
        )
    table = []
    for row in _TABLE:
        name = row["name"]
        value = values[name]
        table.append(float(_whole(name, value)) if name in _WHOLE else _real(name, value))
    return table, _whole("stimulus_type", values["stimulus_type"]), _whole(
        "inverted_stimulus", values["inverted_stimulus"]
    )


def _as_dict(core_values):
    table, stimulus_type, inverted = core_values
    d = {}
    for row, value in zip(_TABLE, table):
        d[row["name"]] = int(value) if row["integer"] else value
    d["stimulus_type"] = stimulus_type
    d["inverted_stimulus"] = inverted
    return d


class Experiment:
    """The variable-radius experiment's curve: ``radius`` and ``response`` (the mean spike
    frequency over the PSTH points ``begin`` <= k < ``end``), NumPy arrays from radius 0 on.
    ``radii_missed`` counts the radii at which the stimulus covered no field point.
    ``radius, response = neuron.experiment()`` unpacks the two arrays."""

    def __init__(self, curve):
        self.radius = curve["radius"]
        self.response = curve["response"]
        self.begin = curve["begin"]
        self.end = curve["end"]
        self.radii_missed = curve["radii_missed"]

    def __iter__(self):
        return iter((self.radius, self.response))

    def __len__(self):
        return 2

    def __repr__(self):
        return (
            f"Experiment({len(self.radius)} radii, points {self.begin} to {self.end}, "
            f"radii missed {self.radii_missed})"
        )


class Steps:
    """The steps of a profile, a 2-D map or a frequency tuning: where each stimulus lay and the
    mean spike frequency it gave over the PSTH points ``begin`` <= k < ``end``.

    - profile: ``position`` (pixels along the line through the centre) and ``response``;
    - map: ``x`` and ``y`` (the disc's offsets, y upwards, top row first) and ``response``;
    - frequency: ``bar_width`` (pixels) and ``response``.

    ``steps_missed`` counts the steps whose stimulus covered no field point (their mean is the
    ``spontaneous_activity``). ``measures``: what the experiment's curve or map shows, measured
    against the spontaneous activity, NaN where undefined (profile: CentreWidth, SurroundExtent,
    Peak, PeakPosition, Trough, TroughPosition, and ``crossings``; map: ExcitatoryArea and
    SuppressiveArea in square pixels; frequency: PreferredFrequency in cycles per 100 pixels,
    PreferredBarWidth, Peak, BandwidthOctaves, LowFrequencyAttenuation). Iterating gives the
    coordinates, then ``response``."""

    def __init__(self, kind, result):
        self.kind = kind
        self.response = result["response"]
        self.begin = result["begin"]
        self.end = result["end"]
        self.steps_missed = result["steps_missed"]
        self.spontaneous_activity = result["spontaneous_activity"]
        self.measures = dict(result["measures"])
        if kind == "profile":
            self.crossings = result["crossings"]
            self.position = result["x"]
            self._axes = (self.position,)
        elif kind == "map":
            self.x, self.y = result["x"], result["y"]
            self._axes = (self.x, self.y)
        else:
            self.bar_width = result["x"]
            self._axes = (self.bar_width,)

    def __iter__(self):
        return iter(self._axes + (self.response,))

    def __len__(self):
        return len(self._axes) + 1

    def __repr__(self):
        return f"Steps({self.kind}, {len(self.response)} steps, points {self.begin} to {self.end})"


class CountedPsth:
    """The PSTH counted from spike trains, per bin [``bin_start``, ``bin_end``): ``spikes`` over
    all trials, ``frequency`` (spikes per time unit per trial) and ``rate`` (the PSTH floored at
    zero, averaged over the bin)."""

    def __init__(self, result):
        for key in ("bin_start", "bin_end", "spikes", "frequency", "rate", "trials"):
            setattr(self, key, result[key])

    def __repr__(self):
        return f"CountedPsth({len(self.spikes)} bins, {self.trials} trials)"


class Analysis:
    """The area-summation analysis of the experiment's curve, as ``virelon-batch analyse``
    prints it. ``values``: name -> exact number (NaN where the curve does not define it);
    ``texts``: name -> the companion's text (six significant digits, or "undefined: " and the
    reason); ``hint``: the note about a range that ends before the last arrival, or "";
    ``experiment``: the curve analysed. ``analysis["PreferredRadius"]`` reads a value."""

    def __init__(self, result):
        self.values = dict(result["values"])
        self.texts = dict(result["texts"])
        self.hint = result["hint"]
        self.experiment = Experiment(result)

    def __getitem__(self, name):
        return self.values[name]

    def __iter__(self):
        return iter(self.values)

    def __repr__(self):
        return "Analysis(" + ", ".join(f"{k}={v}" for k, v in self.texts.items()) + ")"


class Neuron:
    """One simulated neuron with its stimulus.

    ``Neuron(**parameters)`` starts from the window's defaults and takes the parameters given
    (see ``virelon.PARAMETERS``); ``Neuron.from_file(path)`` reads a parameter file (or a copy of
    the settings file); ``Neuron.from_lesson(path, seed)`` takes a lesson's neuron.

    The values are taken as the window takes a loaded file: clamped where it clamps (a negative
    distance to the soma becomes 1, a stimulus type other than 1 or 2 becomes 1), and a value
    outside its track bar's range pulled to the bar's end when the bar moves. Reading an
    attribute gives the value the computation uses; ``requested()`` gives what was asked for.
    Setting an attribute (or ``set(...)``) recomputes at once; a value the computation refuses
    raises ``VirelonError`` with the program's text and leaves the neuron as it was.

    Computations release Python's lock: threads that each use their own Neuron run at once.
    """

    __slots__ = ("_sim",)

    def __init__(self, **parameters):
        self._sim = _core.Simulation()
        if parameters:
            self.set(**parameters)

    @classmethod
    def from_file(cls, path):
        """The neuron of a parameter file, as ``virelon-batch`` reads it."""
        n = cls()
        n._sim.load_file(str(path))
        return n

    @classmethod
    def from_lesson(cls, path, seed=None):
        """The neuron of a lesson file; a lesson that gives each student a neuron of their own
        draws it from ``seed`` (a whole number from 0 to 4294967295), as the window does."""
        n = cls()
        n._sim.load_lesson(str(path), None if seed is None else _seed(seed))
        return n

    def set(self, **parameters):
        """Changes the parameters given, keeps the others, and recomputes."""
        values = self.requested()
        values.update(parameters)
        self._sim.set(*_checked(values))

    def reset(self, **parameters):
        """Back to the defaults, then the parameters given."""
        values = dict(DEFAULTS)
        values.update(parameters)
        self._sim.set(*_checked(values))

    def requested(self):
        """The parameters as asked for (before the window's clamping)."""
        return _as_dict(self._sim.requested())

    def parameters(self):
        """The parameters the computation uses, the field's radius as found."""
        return _as_dict(self._sim.settled())

    @property
    def stimulus_covers_field(self):
        """False when the stimulus covers no point of the receptive field: the PSTH is then the
        spontaneous activity alone."""
        return self._sim.covers()

    def psth(self):
        """The PSTH: the spike frequency at each of the 1024 output points (float64)."""
        return self._sim.psth()

    def derived(self):
        """The derived values, as ``virelon-batch derived`` prints them."""
        d = dict(self._sim.derived())
        for name in ("TurnOffSignalPSTHResponse", "PSTHEndPoint"):
            d[name] = int(d[name])
        return d

    def field_weights(self):
        """The receptive field's weight of every pixel, a 500 x 500 float64 array in the
        picture's orientation: ``[y, x]`` is row y from the top, column x from the left; the
        field's centre is ``[250, 250]``."""
        return self._sim.field_weights()

    def stimulus_mask(self):
        """The stimulus: 1 where it is bright, 0 elsewhere, in the orientation of
        ``field_weights()``. A positive Y offset lies above the centre (smaller rows)."""
        return self._sim.stimulus_mask()

    def experiment(self, begin=None, end=None):
        """The variable-radius experiment (a centred stimulus grown from radius 0 to the
        field's radius). ``begin`` and ``end`` give the PSTH points averaged, as
        ``virelon-batch experiment --begin --end`` does; otherwise the parameters'
        ``psth_begin`` and ``psth_end``. Returns an :class:`Experiment`."""
        return Experiment(self._sim.experiment(_point("begin", begin), _point("end", end)))

    def analyse(self, begin=None, end=None):
        """The experiment's curve summarised, as ``virelon-batch analyse`` does. Returns an
        :class:`Analysis`."""
        return Analysis(self._sim.analyse(_point("begin", begin), _point("end", end)))

    def profile(self, size=3, step=2, angle=0, start=None, stop=None, begin=None, end=None):
        """The field's profile: a disc of radius ``size`` moved in steps of ``step`` pixels
        along the line at ``angle`` degrees (anticlockwise from rightwards) through the centre,
        from ``start`` to ``stop`` (by default from where the disc has just left the field to
        the mirror of that), as ``virelon-batch profile`` runs it. Returns :class:`Steps`."""
        return self._steps("profile", size, step, angle, start, stop, 32, begin, end)

    def map(self, size=3, step=5, begin=None, end=None):
        """The 2-D response map: the disc on a grid of ``step`` pixels over the field's square,
        as ``virelon-batch map`` runs it. Returns :class:`Steps` (top row first)."""
        return self._steps("map", size, step, 0, None, None, 32, begin, end)

    def frequency(self, start=2, stop=256, steps=32, begin=None, end=None):
        """Spatial-frequency tuning: a centred grating of ``steps`` bar widths from ``start`` to
        ``stop`` pixels in logarithmic steps, as ``virelon-batch frequency`` runs it. Returns
        :class:`Steps`."""
        return self._steps("frequency", 3, None, 0, start, stop, steps, begin, end)

    def _steps(self, kind, size, step, angle, start, stop, steps, begin, end):
        real = lambda name, v: None if v is None else _real(name, v)
        result = self._sim.probe(
            kind, _real("size", size), real("step", step), _real("angle", angle), real("start", start),
            real("stop", stop), _whole("steps", steps), _point("begin", begin), _point("end", end),
        )
        return Steps(kind, result)

    def spikes(self, trials=20, seed=1, refractory=0):
        """Spike trains drawn from the PSTH as the rate (an inhomogeneous Poisson process, the
        rate floored at zero, with an optional absolute ``refractory`` period in time units),
        the same for the same ``seed`` on every machine, as ``virelon-batch spikes`` draws
        them: one float64 array of spike times per trial."""
        return self._sim.spikes(_whole("trials", trials), _seed(seed), _real("refractory", refractory))

    def counted_psth(self, bin_width=3, trials=20, seed=1, refractory=0):
        """The PSTH counted from :meth:`spikes` in bins of ``bin_width`` time units, as
        ``virelon-batch spikes --bin`` counts it. Returns :class:`CountedPsth`."""
        return CountedPsth(
            self._sim.counted_psth(
                _whole("trials", trials), _seed(seed), _real("refractory", refractory), _real("bin_width", bin_width)
            )
        )

    def __repr__(self):
        p = self.requested()
        return "Neuron(" + ", ".join(f"{k}={v!r}" for k, v in p.items() if v != DEFAULTS[k]) + ")"

    def __reduce__(self):
        return (_rebuilt, (self.requested(),))


def _rebuilt(values):
    n = Neuron()
    n.reset(**values)
    return n


def _seed(seed):
    if not isinstance(seed, numbers.Integral) or isinstance(seed, bool) or not 0 <= seed <= 2**32 - 1:
        raise ValueError(f"the seed must be a whole number from 0 to 4294967295, not {seed!r}")
    return int(seed)


def _point(name, value):
    return None if value is None else _whole(name, value)


def _property(row):
    name = row["name"]

    def get(self):
        return self.parameters()[name]

    def put(self, value):
        self.set(**{name: value})

    doc = f"{row['caption']} ({row['unit']}): {row['description']}"
    return property(get, put, doc=doc)


for _row in _TABLE:
    setattr(Neuron, _row["name"], _property(_row))
Neuron.stimulus_type = _property(
    {"name": "stimulus_type", "caption": "Stimulus type", "unit": "1 circular or 2 grating",
     "description": "1 a disc, 2 a grating; any other value becomes 1."}
)
Neuron.inverted_stimulus = _property(
    {"name": "inverted_stimulus", "caption": "Inverted stimulus", "unit": "1 yes or 0 no",
     "description": "Not 0: bright and dark are exchanged (a disc becomes a hole)."}
)
del _row
