"""Parameter studies: one row of results for each parameter set of a table, computed serially
or over a ``dask.distributed`` cluster, in the order of the input either way."""

import math
import numbers
import threading

import numpy as np

from .neuron import DEFAULTS, PARAMETERS, Neuron, VirelonError

MEASURES = ("derived", "analyse", "psth")

# One neuron per thread of a worker, made once: a computation reuses its model's memory.
_local = threading.local()


def _neuron():
    n = getattr(_local, "neuron", None)
    if n is None:
        n = _local.neuron = Neuron()
    return n


def _measure(n, measure, begin, end):
    if measure == "derived":
        return {k: float(v) for k, v in n.derived().items()}
    if measure == "analyse":
        return n.analyse(begin, end).values
    if measure == "psth":
        return {"psth": n.psth()}
    result = measure(n)
    if not isinstance(result, dict):
        raise TypeError(f"a measure must return a dict of results, not {type(result).__name__}")
    return result


def _run_chunk(rows, measures, begin=None, end=None):
    """The results of some parameter sets: for each, the error's text ("" when none) and the
    measures' values. Runs on a worker."""
    n = _neuron()
    out = []
    for row in rows:
        result = {}
        try:
            n.reset(**row)
            for measure in measures:
                result.update(_measure(n, measure, begin, end))
            error = ""
        except (VirelonError, ValueError, TypeError) as e:
            error, result = str(e) or type(e).__name__, {}
        out.append((error, result))
    return out


def _rows_and_columns(parameter_sets):
    """The parameter sets as dicts of the parameters they set, and the table's columns."""
    try:
        import pandas
    except ImportError:
        pandas = None
    if pandas is not None and isinstance(parameter_sets, pandas.DataFrame):
        columns = {c: parameter_sets[c].to_numpy() for c in parameter_sets.columns}
    elif isinstance(parameter_sets, np.ndarray) and parameter_sets.dtype.names:
        columns = {c: parameter_sets[c] for c in parameter_sets.dtype.names}
    elif isinstance(parameter_sets, dict):
        columns = {c: np.asarray(v) for c, v in parameter_sets.items()}
    else:
        sets = list(parameter_sets)
        names = []
        for s in sets:
            names += [k for k in s if k not in names]
        # A set that leaves out a parameter another one gives takes its default.
        columns = {c: np.asarray([s.get(c, DEFAULTS.get(c)) for s in sets]) for c in names}
    lengths = {len(v) for v in columns.values()}
    if len(lengths) > 1:
        raise ValueError("the columns of the parameter sets differ in length")
    unknown = [c for c in columns if c not in PARAMETERS]
    if unknown:
        raise ValueError(f"unknown parameter {unknown[0]!r}; the parameters are: {', '.join(PARAMETERS)}")
    count = lengths.pop() if lengths else 0
    rows = [{c: v[i].item() if hasattr(v[i], "item") else v[i] for c, v in columns.items()} for i in range(count)]
    return rows, columns


def _chunks(rows, size):
    return [rows[i : i + size] for i in range(0, len(rows), size)]


def _table(columns, results):
    """The input columns, "error", then the results' columns, as a pandas DataFrame when pandas
    is installed, else as a NumPy record array."""
    names = []
    for _, r in results:
        names += [k for k in r if k not in names]
    out = dict(columns)
    out["error"] = np.array([e for e, _ in results], dtype=object)
    for name in names:
        values = [r.get(name) for _, r in results]
        shapes = {np.shape(v) for v in values if v is not None}
        if len(shapes) == 1 and all(
            v is None or isinstance(v, (numbers.Real, np.ndarray)) for v in values
        ):
            shape = shapes.pop()
            column = np.full((len(values),) + shape, math.nan)
            for i, v in enumerate(values):
                if v is not None:
                    column[i] = v
        else:
            column = np.empty(len(values), dtype=object)
            column[:] = values
        out[name] = column
    try:
        import pandas
    except ImportError:
        pandas = None
    if pandas is not None:
        return pandas.DataFrame({k: (list(v) if np.ndim(v) > 1 else v) for k, v in out.items()})
    count = len(results)
    dtype = [(k, np.asarray(v).dtype, np.shape(v)[1:]) for k, v in out.items()]
    table = np.recarray(count, dtype=dtype)
    for k, v in out.items():
        table[k] = v
    return table


def study(parameter_sets, measure="derived", client=None, chunk_size=None, begin=None, end=None):
    """Computes ``measure`` for every parameter set and returns one row per set, in their order.

    ``parameter_sets``: a pandas DataFrame, a NumPy record array, a dict of columns or a list of
    dicts, each column a parameter of ``virelon.PARAMETERS``; a set starts from the defaults.
    ``measure``: "derived", "analyse" (with ``begin`` and ``end`` as for
    ``Neuron.analyse``), "psth" (a column of 1024 values), a function of a Neuron returning a
    dict of results, or a list of these. ``client``: a ``dask.distributed.Client``; without one
    the sets are computed here, one after the other, with the same results.

    The table holds the input columns, ``error`` (the text of the error of a set that could not
    be computed, "" otherwise; its results are NaN) and the results' columns: a pandas DataFrame
    when pandas is installed, else a NumPy record array.
    """
    measures = list(measure) if isinstance(measure, (list, tuple)) else [measure]
    for m in measures:
        if not callable(m) and m not in MEASURES:
            raise ValueError(f"unknown measure {m!r}; the measures are {', '.join(MEASURES)} or a function")
    rows, columns = _rows_and_columns(parameter_sets)
    if client is None:
        results = _run_chunk(rows, measures, begin, end)
        return _table(columns, results)
    if chunk_size is None:
        threads = max(1, sum(client.nthreads().values()))
        chunk_size = max(1, min(1000, math.ceil(len(rows) / (4 * threads))))
    chunks = _chunks(rows, int(chunk_size))
    futures = client.map(_run_chunk, chunks, measures=measures, begin=begin, end=end, pure=False)
    results = [r for chunk in client.gather(futures) for r in chunk]
    return _table(columns, results)
