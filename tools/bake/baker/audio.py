"""Music and sounds: scores and samples into levelled MP3s."""

import math
import operator
import re
import tempfile
from array import array
from itertools import accumulate
from pathlib import Path

from . import midi, modules, sources
from .errors import run_tool
from .jobs import Job

FOLDER = "content/audio"
SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
RATE = 44100
STEREO = 2
# Levels as shares of full scale. The ceiling leaves room for the encoder's overshoot and for mixing.
MUSIC_LEVEL = 0.085
SOUND_LEVEL = 0.16
CEILING = 0.7
SILENCE = 1e-4
TAIL_FLOOR = 0.004  # Of a sound's peak: what is quieter at either end is cut.
LOUDNESS_WINDOW = RATE // 20
FADE = RATE // 200


def jobs(root, cache):
    """The jobs that bake the audio."""
    records = modules.declarations(root, FOLDER, cache)
    for folder, kind in (("music", "music"), ("sounds", "sound_score")):
        for source, path in sources.find(root, f"{FOLDER}/{folder}", "*.abc"):
            data = cache.put(path.read_bytes())
            records.append({"kind": kind, "name": path.stem, "data": data, "source": source})
    bakers = {"music": _bake_music, "sound_score": _bake_sound_score, "sound_samples": _bake_sound_samples}
    return [Job(each["source"], bakers[each["kind"]], _arguments(each)) for each in records]


def fold(samples, length):
    """Exactly `length` samples, with all that rings on after them added onto the start."""
    loop = samples[:length]
    loop.extend([0.0] * (length - len(loop)))
    for index in range(length, len(samples)):
        loop[index % length] += samples[index]
    return loop


def _arguments(record):
    return tuple(record[field] for field in ("name", "data", "level") if field in record)


def _bake_music(cache, name, score):
    # A warning is nearly always a bar of the wrong length, which puts the voices out of step.
    notes = _to_midi(cache.get(score), faults="Error|Warning")
    length = round(midi.duration(notes) * RATE) * STEREO
    if length == 0:
        raise ValueError("the score has no notes")
    loop = fold(_synthesise(notes), length)
    loudness = math.sqrt(sum(map(operator.mul, loop, loop)) / length)
    gain = min(CEILING / _peak(loop), MUSIC_LEVEL / loudness)
    return {f"audio/m_{name}.mp3": cache.put(_to_mp3(loop, STEREO, gain))}


def _bake_sound_score(cache, name, score, level=1):
    stereo = _synthesise(_to_midi(cache.get(score), faults="Error"))
    return _sound(cache, name, array("f", map(operator.add, stereo[0::2], stereo[1::2])), level)


def _bake_sound_samples(cache, name, samples, level):
    return _sound(cache, name, array("f", cache.get(samples)), level)


def _sound(cache, name, samples, level):
    """Sounds are levelled by their loudest moment, so that a long tail does not make one louder."""
    peak = _peak(samples)
    audible = [index for index, sample in enumerate(samples) if abs(sample) > peak * TAIL_FLOOR]
    samples = samples[audible[0] : audible[-1] + 1]
    for index in range(min(FADE, len(samples) - 1)):
        samples[-1 - index] *= index / FADE
    energy = [0.0] * LOUDNESS_WINDOW + list(accumulate(sample * sample for sample in samples))
    loudness = math.sqrt(max(map(operator.sub, energy[LOUDNESS_WINDOW:], energy)) / LOUDNESS_WINDOW)
    gain = level * min(CEILING / peak, SOUND_LEVEL / loudness)
    return {f"audio/s_{name}.mp3": cache.put(_to_mp3(samples, 1, gain))}


def _peak(samples):
    peak = max(map(abs, samples), default=0)
    if peak < SILENCE:
        raise ValueError("it is silent")
    return peak


def _to_midi(score, faults):
    """abc2midi reports faults in its output and still succeeds."""
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder, "score.abc"), Path(folder, "score.mid")
        source.write_bytes(score)
        report = run_tool(["abc2midi", source, "-o", target]).decode(errors="replace")
        complaints = re.findall(rf"^(?:{faults}).*", report, re.MULTILINE)
        if complaints or not target.exists():
            raise ValueError("\n".join(complaints) or "no tune found; a score begins with X:1")
        return target.read_bytes()


def _synthesise(notes):
    """Interleaved stereo samples."""
    if not SOUND_FONT.exists():
        raise ValueError(f"{SOUND_FONT} is not installed")
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder, "score.mid"), Path(folder, "score.raw")
        source.write_bytes(notes)
        options = ["-niq", "-r", RATE, "-T", "raw", "-O", "float", "-F", target]
        run_tool(["fluidsynth", *options, SOUND_FONT, source])
        return array("f", target.read_bytes())


def _to_mp3(samples, channels, gain):
    """Only in a file can lame note its padding in the header, which lets the player loop without a gap."""
    scaled = array("f", [sample * gain for sample in samples])
    with tempfile.TemporaryDirectory() as folder:
        wave, target = Path(folder, "audio.wav"), Path(folder, "audio.mp3")
        raw_input = ["-t", "f32", "-r", RATE, "-c", channels, "-"]
        run_tool(["sox", "--no-dither", *raw_input, "-b", 16, wave], scaled.tobytes())
        run_tool(["lame", "--quiet", "--noreplaygain", "-V", 3, "--resample", RATE / 1000, wave, target])
        return target.read_bytes()
