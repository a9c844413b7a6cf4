"""Calls `declare` of one content module, and prints what it declared and which files it read."""

import contextlib
import importlib
import json
import os
import random
import sys
import traceback
from pathlib import Path

from . import art, audio
from .art_api import Art
from .audio_api import Audio
from .cache import Cache, digest

INTERFACES = {art.FOLDER: Art, audio.FOLDER: Audio}


def watch_inputs(root):
    """Returns {name: digest}, which from now on gains each file of res/ or content/ that is opened."""
    inputs = {}

    def on_event(event, arguments):
        if event != "open" or not isinstance(arguments[0], (str, os.PathLike)):
            return
        path = Path(os.path.abspath(arguments[0]))
        if path.is_relative_to(root / "content") or path.is_relative_to(root / "res"):
            name = path.relative_to(root).as_posix()
            if name not in inputs:
                inputs[name] = None  # Reading the file below comes back to this hook.
                inputs[name] = digest(path.read_bytes()) if path.is_file() else None

    sys.addaudithook(on_event)
    return inputs


def run(root, folder, name, cache):
    """Imports the module and collects its declarations."""
    # Compiled copies would hide the sources from the watch.
    sys.dont_write_bytecode = True
    sys.pycache_prefix = os.devnull
    sys.path.insert(0, str(root / folder))
    random.seed(0)
    inputs = watch_inputs(root)
    module = importlib.import_module(".".join(Path(name).relative_to(folder).with_suffix("").parts))
    if name not in inputs:
        raise ValueError("Python has a module of this name already; rename the file")
    if not hasattr(module, "declare"):
        raise ValueError('no declare() function; the name of a helper module begins with "_"')
    interface = INTERFACES[folder](cache)
    module.declare(interface)
    return {"inputs": inputs, "records": interface.records}


def describe(error, root):
    """The error, and the lines of content that led to it."""
    frames = traceback.extract_tb(error.__traceback__)
    ours = [frame for frame in frames if Path(frame.filename).is_relative_to(root / "content")]
    return f"{type(error).__name__}: {error}\n{''.join(traceback.format_list(ours))}".rstrip()


def main(root, folder, name, cache_folder):
    """Answers on standard output; what the module prints goes to standard error."""
    try:
        with contextlib.redirect_stdout(sys.stderr):
            answer = json.dumps(run(Path(root), folder, name, Cache(cache_folder)))
    except Exception as error:  # Whatever a module raises is a fault of that source.
        answer = json.dumps({"error": describe(error, Path(root))})
    print(answer)


if __name__ == "__main__":
    main(*sys.argv[1:])
