"""Music and sounds, decoded again."""

import math
from array import array

from fixture import BakeTest

from baker.errors import run_tool

RATE = 44100
HEADER = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 19\n"
SOUNDS = """
import math

def declare(audio):
    for name, strength in (("quiet", 0.01), ("loud", 30)):
        audio.sound(name, [0] * 9000 + [strength * math.sin(n / 12) for n in range(9000)])
    audio.sound("half", [math.sin(n / 12) for n in range(9000)], level=0.5)
    audio.sound("spike", [math.sin(n / 3) * math.exp(-n / 30) for n in range(3000)])
"""


def loudness(samples):
    """The root mean square."""
    return math.sqrt(sum(sample * sample for sample in samples) / len(samples))


class AudioTest(BakeTest):
    def decoded(self, name):
        """The samples of a baked file as shares of full scale, channels interleaved."""
        raw = run_tool(["lame", "--quiet", "--decode", "-t", self.out / "audio" / name, "-"])
        return [sample / 32768 for sample in array("h", raw)]

    def test_a_loop_is_as_long_as_its_score_with_the_tail_on_its_start(self):
        self.bake(
            {
                "content/audio/music/rings.abc": HEADER + "z2 C2|[Q:1/4=240] E4|\n",
                "content/audio/music/rests.abc": HEADER + "C2 z2|z4|\n",
            }
        )
        rings = self.decoded("m_rings.mp3")
        self.assertAlmostEqual(len(rings) / 2 / RATE, 3, delta=0.001)  # A tempo changes one MIDI tick late.
        self.assertEqual(len(self.decoded("m_rests.mp3")), 4 * RATE * 2)
        self.assertGreater(loudness(rings[:2000]), loudness(rings[-2000:]) / 2)
        self.assertAlmostEqual(loudness(rings), 0.085, delta=0.01)

    def test_sounds_start_at_once_are_level_and_do_not_clip(self):
        self.bake({"content/audio/a.py": SOUNDS, "content/audio/sounds/note.abc": HEADER + "zc|\n"})
        for name in ("quiet", "loud", "note"):
            samples = self.decoded(f"s_{name}.mp3")
            windows = [loudness(samples[start : start + 2205]) for start in range(0, len(samples), 2205)]
            self.assertAlmostEqual(max(windows), 0.16, delta=0.02, msg=name)
            self.assertGreater(windows[0], 0.02, name)
        self.assertAlmostEqual(loudness(self.decoded("s_half.mp3")), 0.08, delta=0.01)
        self.assertLess(max(map(abs, self.decoded("s_spike.mp3"))), 0.9)

    def test_bad_audio_is_named(self):
        self.assert_refused(
            [
                ({"content/audio/music/a.abc": HEADER + "C4|C3|C4|C4|\n"}, "time units"),
                ({"content/audio/sounds/a.abc": "hum"}, "tune"),
                ({"content/audio/a.py": 'def declare(audio): audio.sound("a", [0, 0])'}, "silent"),
            ]
        )
