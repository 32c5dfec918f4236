"""The worked example of docs/python.md runs and prints what the document says it prints."""

import os
import pathlib
import re
import subprocess
import sys

import virelon

DOC = pathlib.Path(__file__).parents[2] / "docs" / "python.md"


def test_the_worked_example_prints_what_the_document_shows(tmp_path):
    text = DOC.read_text()
    section = text[text.index("## Worked example") :]
    script = re.search(r"```python\n(.*?)```", section, re.S).group(1)
    shown = re.search(r"it prints\n\n((?:    .*\n)+)", section).group(1)
    # The script runs in a folder of its own, with this virelon.
    env = dict(os.environ, PYTHONPATH=str(pathlib.Path(virelon.__file__).resolve().parents[1]))
    done = subprocess.run([sys.executable, "-c", script], cwd=tmp_path, env=env, capture_output=True, text=True, timeout=120)
    assert done.returncode == 0, done.stderr
    printed = [line for line in done.stdout.splitlines() if line.startswith("distance")]
    assert printed == [line.strip() for line in shown.splitlines()]
    # With matplotlib the curves are drawn, without it the script says how to get it.
    assert (tmp_path / "area-summation.png").exists() or "matplotlib is not installed" in done.stdout
