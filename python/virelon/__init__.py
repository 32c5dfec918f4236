"""Virelon's model neuron for Python: receptive field, stimulus, PSTH, the variable-radius
experiment and its area-summation analysis, computed by the same code as the window and
``virelon-batch``, with NumPy results.

    >>> import virelon
    >>> n = virelon.Neuron(distance_to_soma=30)
    >>> n.psth().shape
    (1024,)

Parameter studies over a Dask cluster: :func:`virelon.study`.
"""

from .neuron import (
    Analysis,
    CountedPsth,
    Experiment,
    Neuron,
    PARAMETERS,
    Steps,
    VirelonError,
    number_text,
)
from .study import study

__all__ = [
    "Analysis",
    "CountedPsth",
    "Experiment",
    "Neuron",
    "PARAMETERS",
    "Steps",
    "VirelonError",
    "number_text",
    "study",
]
