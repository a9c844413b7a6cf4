"""The sounds of boards, duels and the land."""

from _synth import BELL, PLUCK, REED, mix, noise, run, tone


def hammer_tap(pitch):
    """Wood on wood."""
    knock = tone(pitch, 0.09, to=pitch * 0.8, partials=((1, 1), (2.4, 0.4)), attack=0.001, decay=7)
    return mix((0, 1, knock), (0, 0.6, noise(0.03, 2500, attack=0.001)))


def thump(pitch, seconds, cutoff):
    """A padded blow, with overtones so that a small speaker carries it."""
    body = tone(pitch, seconds, to=pitch * 0.35, partials=PLUCK)
    return mix((0, 1, body), (0, 1.3, noise(seconds, cutoff, to=cutoff / 6)))


def declare(audio):
    audio.sound("jump", tone(280, 0.15, to=640, partials=PLUCK, attack=0.01, decay=2.5), level=0.65)
    boops = [tone(pitch, 0.12, to=pitch * 0.92, partials=REED, attack=0.008, decay=2) for pitch in (294, 233)]
    audio.sound("error", mix((0, 1, boops[0]), (0.13, 1, boops[1])), level=0.8)
    # These two play once for every tile that goes.
    bubbles = mix((0, 1, tone(700, 0.08, to=1500)), (0.05, 0.5, tone(1000, 0.1, to=2000)))
    audio.sound("burst", bubbles, level=0.3)
    audio.sound("explode", thump(170, 0.35, 1100), level=0.5)

    whoosh = noise(0.4, 400, to=4500, attack=0.28, decay=0)
    audio.sound(
        "skillready", mix((0, 1, whoosh), (0, 0.2, tone(330, 0.4, to=1320, attack=0.25, decay=0))), level=0.8
    )
    audio.sound("hit_2", mix((0, 1, thump(300, 0.2, 2600)), (0, 0.5, hammer_tap(520))))

    audio.sound("heal", run(PLUCK, (67, 71, 74, 79, 83), 0.07, 0.45), level=0.8)
    audio.sound("aurora", run(BELL, (91, 86, 93, 88, 95, 91, 98), 0.06, 0.45), level=0.6)
    ding = run(BELL, (79, 86), 0.01, 0.55)
    audio.sound("buildfinished", mix((0, 1, hammer_tap(420)), (0.17, 1, hammer_tap(470)), (0.36, 0.4, ding)))
