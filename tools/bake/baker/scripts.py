"""Event scripts: plain JSON files into the one scrambled table."""

import json
from graphlib import CycleError, TopologicalSorter

from . import scramble, sources
from .cache import to_json
from .errors import BakeError, Names, blame

FOLDER = "content/scripts"
MERGE_KEYS = ("include", "inherit", "override")


def read_scripts(root):
    """{name: script} in the order of their event numbers: by file, then as written."""
    scripts, origins, names = {}, {}, Names("the script")
    for source, path in sources.find(root, FOLDER, "*.json"):
        with blame(source):
            for name, script in _parse(path.read_bytes()).items():
                names.claim(name, source)
                scripts[name], origins[name] = script, source
    _check_merges(scripts, origins)
    return scripts


def event_table(scripts, scrambler):
    """The table's bytes. JSON cannot hold raw bytes, so a scrambled byte is the character of that number."""
    table = [
        {"name": name, "script": scrambler.encode(json.dumps(script).encode()).decode("latin-1")}
        for name, script in scripts.items()
    ]
    return scramble.MARKER + scrambler.encode(to_json(table))


def _parse(data):
    scripts = sources.parse_json(data)
    if not isinstance(scripts, dict) or not all(isinstance(script, dict) for script in scripts.values()):
        raise ValueError('expected an object of scripts: {"name": {"onInit": [...]}}')
    return scripts


def _merged_names(script):
    lists = [script.get(key, "") for key in MERGE_KEYS]
    if not all(isinstance(names, str) for names in lists):
        raise ValueError(f'{", ".join(MERGE_KEYS)} take names joined by ","')
    return [name for names in lists for name in names.split(",") if name]


def _check_merges(scripts, origins):
    """The game skips an unknown name without a word, so a slip has to be caught here."""
    merges = {}
    for name, script in scripts.items():
        with blame(f"{origins[name]}: {name}"):
            merges[name] = _merged_names(script)
            for other in merges[name]:
                if other not in scripts:
                    raise ValueError(f'there is no script "{other}"')
    try:
        TopologicalSorter(merges).prepare()
    except CycleError as error:
        circle = error.args[1]
        raise BakeError(f"{origins[circle[0]]}: scripts merge in a circle: {', '.join(circle)}") from error
