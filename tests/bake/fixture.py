"""A throw-away project that tests bake through the real command."""

import json
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools" / "bake"
sys.path.insert(0, str(TOOLS))

from baker.bitmap import Bitmap

KEY, ADDEND = "we are on time", 83
RED, BLUE = (255, 0, 0, 255), (0, 0, 255, 255)

# The start of an art module; `box` draws a flat rectangle.
ART = """
def box(colour, x=-500, y=-500, width=1000, height=1000):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" fill="{colour}"/>'

def declare(art):
"""


def art_module(body):
    """An art module whose `declare` has this body."""
    return ART + textwrap.indent(textwrap.dedent(body), "    ")


def pixel(bitmap, x, y):
    """(red, green, blue, alpha) at a pixel."""
    return tuple(bitmap.rows[y][4 * x : 4 * x + 4])


class BakeTest(unittest.TestCase):
    """Gives each test its own sources, output and cache."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.root, self.out = self.folder / "project", self.folder / "out"

    def write(self, files):
        """Adds {path: text} to the project."""
        for name, text in files.items():
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(text, encoding="utf-8")

    def start(self, out=None, cache="cache"):
        """Starts a bake."""
        command = [sys.executable, TOOLS / "bake.py", "--source", self.root, "--out", out or self.out]
        command += ["--cache", self.folder / cache, "--scramble-key", KEY, "--scramble-addend", str(ADDEND)]
        return subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    def finish(self, process, status=0):
        """Waits for a bake, and returns what it printed."""
        output, _ = process.communicate()
        self.assertEqual(process.returncode, status, output)
        return output

    def bake(self, files=None, status=0):
        """Adds the files, bakes, and returns what was printed."""
        self.write(files or {})
        return self.finish(self.start(), status)

    def assert_refused(self, cases):
        """Each case is (files, reason): the bake fails, naming the files and the reason."""
        for files, reason in cases:
            with self.subTest(reason):
                self.setUp()
                output = self.bake(files, status=1)
                self.assertNotIn("Traceback", output)
                for expected in (*files, reason):
                    self.assertIn(expected, output)

    def baked_json(self, name):
        """A baked JSON file."""
        return json.loads((self.out / name).read_bytes())

    def baked_image(self, name):
        """A baked PNG."""
        return Bitmap.from_png((self.out / name).read_bytes())
