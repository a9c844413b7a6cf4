"""The sounds of buttons and panels."""

from _synth import BELL, REED, cork, mix, noise, run, tone


def declare(audio):
    knock = tone(620, 0.09, to=880, partials=((1, 1), (2.7, 0.18)), attack=0.002)
    audio.sound("click", mix((0, 1, knock), (0, 0.25, noise(0.015, 3000, attack=0.001))))
    audio.sound("pop", cork(260))
    audio.sound("tip", run(BELL, (79, 84), 0.08, 0.18), level=0.7)
    audio.sound("talk", tone(520, 0.04, to=560, partials=REED, attack=0.006, decay=2), level=0.25)
    audio.sound(
        "collect", mix((0, 0.6, run(BELL, (88,), 0, 0.05)), (0.035, 1, run(BELL, (93,), 0, 0.13))), level=0.6
    )
    chime = run(BELL, (79, 84, 88, 91), 0.05, 0.55)
    # A mushroom goes on show: a warm rising chime over a soft pluck.
    audio.sound("donate", mix((0, 0.5, cork(300)), (0.06, 1, run(BELL, (76, 83, 88), 0.09, 0.5))), level=0.7)
    # The splash's two pictures land at 0.4 s and 0.7 s; a soft swell leads up to them.
    swell = noise(0.4, 400, to=2200, attack=0.3, decay=0)
    audio.sound("logo", mix((0, 0.25, swell), (0.4, 1, cork(240)), (0.7, 1, cork(320)), (0.82, 0.4, chime)))
