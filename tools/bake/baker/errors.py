"""How a bad source is reported."""

import subprocess
from contextlib import contextmanager


class BakeError(Exception):
    """A fault in a source; its text is the file and the reason."""


@contextmanager
def blame(source):
    """Reports a ValueError raised inside as a fault of `source`."""
    try:
        yield
    except ValueError as error:
        raise BakeError(f"{source}: {error}") from error


def run_tool(command, stdin=b""):
    """Runs a program and returns its output; a failure is a ValueError with the program's complaint."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    except FileNotFoundError as error:
        raise ValueError(f"{command[0]} is not installed") from error
    if done.returncode != 0:
        raise ValueError(f"{command[0]}: {(done.stderr or done.stdout).decode(errors='replace').strip()}")
    return done.stdout


class Names:
    """Remembers which source declared each name, so that a second claim can name both."""

    def __init__(self, kind):
        self._kind = kind
        self._sources = {}

    def claim(self, name, source):
        """Gives `name` to `source`, unless it is taken."""
        if name in self._sources:
            raise BakeError(f'{source}: {self._kind} "{name}" is already declared by {self._sources[name]}')
        self._sources[name] = source
