"""Runs the Python modules under content/, each only when a file that it read has changed."""

import functools
import json
import os
import subprocess
import sys
from pathlib import Path

from . import sources
from .cache import digest
from .errors import BakeError
from .jobs import in_parallel


def declarations(root, folder, cache):
    """What the modules of `folder` declare, in a fixed order. Each record carries its `source`."""
    names = [name for name, _ in sources.find(root, folder, "*.py") if not _is_helper(name)]
    file_digest = functools.cache(lambda name: _file_digest(root / name))
    results = {name: _recall(cache, name, file_digest) for name in names}
    stale = [name for name in names if results[name] is None]
    results.update(zip(stale, in_parallel(_run, cache, [(root, folder, name) for name in stale])))
    return [{**record, "source": name} for name in names for record in results[name]]


def _is_helper(name):
    return any(part == "kit" or part.startswith("_") for part in name.split("/"))


def _file_digest(path):
    return digest(path.read_bytes()) if path.is_file() else None


def _recall(cache, name, file_digest):
    inputs = cache.recall(["inputs", name, file_digest(name)])
    if inputs is None:
        return None
    return cache.recall(["declarations", name, {path: file_digest(path) for path in inputs}])


def _run(cache, module):
    """A fresh interpreter for each module: none can disturb another, and each shows what it reads."""
    root, folder, name = module
    done = subprocess.run(
        [sys.executable, "-m", "baker.module_runner", str(root), folder, name, str(cache.folder)],
        cwd=Path(__file__).parent.parent,
        env={**os.environ, "PYTHONHASHSEED": "0"},
        stdout=subprocess.PIPE,
        check=False,
    )
    answer = json.loads(done.stdout) if done.stdout else {"error": f"ended with status {done.returncode}"}
    if "error" in answer:
        raise BakeError(f"{name}: {answer['error']}")
    inputs = answer["inputs"]
    cache.remember(["declarations", name, inputs], answer["records"])
    cache.remember(["inputs", name, inputs[name]], sorted(inputs))
    return answer["records"]
