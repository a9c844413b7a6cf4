"""The store of finished work. Entries are named by their content, so any number of builds can share it."""

import hashlib
import json
import os
from pathlib import Path

from .errors import BakeError


def digest(data):
    """The name that `data` is stored under."""
    return hashlib.sha256(data).hexdigest()[:40]


def to_json(value):
    """Compact JSON bytes, the same for equal values."""
    return json.dumps(value, sort_keys=True, separators=(",", ":"), allow_nan=False).encode()


def write_atomically(path, data):
    """Writes a file that a reader sees whole or not at all."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{os.urandom(8).hex()}.tmp")
    temporary.write_bytes(data)
    temporary.replace(path)


class Cache:
    """Holds blobs under their digest, and results under a description of the work that gave them."""

    def __init__(self, folder):
        self.folder = Path(folder).resolve()
        code = sorted(Path(__file__).parent.glob("*.py"))
        self._baker_version = digest(b"".join(path.read_bytes() for path in code))

    def put(self, data):
        """Stores a blob and returns its digest."""
        name = digest(data)
        path = self._path("blobs", name)
        if not path.exists():
            write_atomically(path, data)
        return name

    def get(self, name):
        """The blob with this digest."""
        path = self._path("blobs", name)
        data = path.read_bytes() if path.exists() else None
        if data is None or digest(data) != name:
            raise BakeError(f"{self.folder}: the cache is damaged; delete this folder and bake again")
        return data

    def recall(self, work):
        """The result remembered for `work` (any JSON value), or None."""
        try:
            return json.loads(self._result_path(work).read_bytes())
        except (FileNotFoundError, ValueError):
            return None

    def remember(self, work, result):
        """Keeps the result of `work`."""
        write_atomically(self._result_path(work), to_json(result))

    def _result_path(self, work):
        return self._path("results", digest(to_json([self._baker_version, work])))

    def _path(self, kind, name):
        return self.folder / kind / name[:2] / name[2:]
