"""Shared fixtures: the companion to compare with and the repository's parameter files."""

import os
import pathlib
import subprocess

import pytest

DATA = pathlib.Path(os.environ.get("VIRELON_TEST_DATA", pathlib.Path(__file__).parents[2] / "tests" / "data"))
PARAMS = sorted((DATA / "params").glob("*.txt"))


@pytest.fixture(scope="session")
def batch():
    """Runs virelon-batch and returns what it prints; the command fails the test if it fails."""
    exe = os.environ.get("VIRELON_BATCH", str(pathlib.Path(__file__).parents[2] / "build" / "virelon-batch"))
    if not os.access(exe, os.X_OK):
        pytest.fail(f"no virelon-batch at {exe}: build it, or name it in VIRELON_BATCH (ctest does)")

    def run(*args, check=True):
        # Bytes decoded by hand: the data texts' CR LF line ends are part of what is compared.
        done = subprocess.run([exe, *map(str, args)], capture_output=True, timeout=120)
        done.stdout, done.stderr = done.stdout.decode(), done.stderr.decode()
        if check and done.returncode != 0:
            pytest.fail(f"virelon-batch {' '.join(map(str, args))} failed: {done.stderr}")
        return done

    return run


def csv_columns(text):
    """The numeric columns of a CSV with a header: the header row first, the rows up to the empty
    row before the notes."""
    lines = text.splitlines()
    table = lines[: lines.index("")] if "" in lines else lines
    rows = [line.split(",") for line in table]
    return [[float(v) for v in column] for column in zip(*rows[1:])]


def write_lesson(path, parameters, lesson):
    """A lesson file: a parameter file's sections, then [Lesson]."""
    lines = []
    for section, keys in parameters.items():
        lines.append(f"[{section}]")
        lines += [f"{k}={v}" for k, v in keys.items()]
    lines.append("[Lesson]")
    lines += [f"{k}={v}" for k, v in lesson.items()]
    path.write_text("\n".join(lines) + "\n")
    return path
