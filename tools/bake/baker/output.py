"""The set of baked files, and the folder that mirrors it."""

from .cache import digest, write_atomically
from .errors import BakeError, Names
from .jobs import run_jobs

MARKER = ".baked"


class Outputs:
    """Every file of the baked res/: its path there, and the digest of its content in the cache."""

    def __init__(self):
        self.files = {}
        self._paths = Names("the file")

    def add(self, path, blob, source):
        """Adds a file; two sources cannot make the same one."""
        self._paths.claim(path, source)
        self.files[path] = blob

    def add_results(self, cache, jobs):
        """Runs jobs that each give {path: blob}, and adds those files."""
        for job, files in zip(jobs, run_jobs(cache, jobs)):
            for path, blob in files.items():
                self.add(path, blob, job.source)


def synchronise(folder, outputs, cache):
    """Makes `folder` hold exactly the outputs. Returns how many files were written and removed."""
    _take_over(folder)
    removed = _remove_others(folder, {MARKER, *outputs.files})
    written = 0
    for name, blob in outputs.files.items():
        path = folder / name
        if not path.exists() or digest(path.read_bytes()) != blob:
            write_atomically(path, cache.get(blob))
            written += 1
    return written, removed


def _take_over(folder):
    """Marks the folder as ours. A mistyped --out must not cost anybody their files."""
    if (folder / MARKER).exists():
        return
    folder.mkdir(parents=True, exist_ok=True)
    if any(path.is_file() for path in folder.rglob("*")):
        raise BakeError(f"{folder}: holds files that were not baked; choose an empty folder")
    (folder / MARKER).touch()


def _remove_others(folder, wanted):
    removed = 0
    for path in sorted(folder.rglob("*"), reverse=True):
        if path.is_dir() and not path.is_symlink():
            if not any(path.iterdir()):
                path.rmdir()
        elif path.relative_to(folder).as_posix() not in wanted:
            path.unlink()
            removed += 1
    return removed
