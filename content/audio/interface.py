"""The sounds of buttons and panels."""

from _synth import mix, noise, tone


def declare(audio):
    knock = tone(620, 0.09, to=880, partials=((1, 1), (2.7, 0.18)), attack=0.002)
    audio.sound("click", mix((0, 1, knock), (0, 0.25, noise(0.015, 3000, attack=0.001))))
