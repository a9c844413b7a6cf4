"""Finding and reading source files."""

import json
import re


def find(root, folder, pattern):
    """(name from the root, path) of each matching file at any depth of `folder`, hidden ones left out."""
    paths = sorted(path for path in (root / folder).rglob(pattern) if path.is_file())
    named = [(path.relative_to(root).as_posix(), path) for path in paths]
    return [(name, path) for name, path in named if "/." not in name]


def parse_json(data):
    """Decodes JSON strictly: Python's own reader lets through NaN and repeated keys."""
    return json.loads(data.decode("utf-8-sig"), parse_constant=_refuse, object_pairs_hook=_without_repeats)


def checked_name(name):
    """`name`, if it can stand in the path of a baked file."""
    if not isinstance(name, str) or not re.fullmatch(r"[\w-]+(/[\w-]+)*", name, re.ASCII):
        raise ValueError(f'{name!r} is not a name: use letters, digits, "_", "-" and "/", and no extension')
    return name


def _refuse(constant):
    raise ValueError(f"{constant} is not JSON")


def _without_repeats(pairs):
    result = {}
    for key, value in pairs:
        if key in result:
            raise ValueError(f'the key "{key}" appears twice')
        result[key] = value
    return result
