#!/usr/bin/env python3
"""Shoots every screen in every language and shape through velmora-drive, and makes a contact sheet of each screen.

    tools/shots/shots.py --out /tmp/shots [--screens pop_build scn_bag] [--locales en] [--shapes 720x1280]

Each shot is OUT/SHAPE/LOCALE/NAME.png (NAME-STEP.png for a second state, see STEPS). OUT/sheets/NAME.png puts all of
one screen's shots side by side (it needs ImageMagick's montage). OUT/missing.txt lists what any screen missed; the
script exits 1 when it is not empty.
"""

import argparse
import concurrent.futures
import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LOCALES = ("en", "zh-CN", "zh-TW")
SHAPES = ("640x960", "720x1280", "1125x2436", "768x1024")
SETTLE_MS = 800

# Second states that a player sees: commands after the first shot, each list ending in a shot of its own.
# Each is a function of the shape, since touches are in content units.
STEPS = {
    "scn_bag": {"scrolled": lambda shape: drag(shape, 0.7, 0.35)},
    "scn_achievement": {"scrolled": lambda shape: drag(shape, 0.75, 0.25)},
    "pop_build": {"scrolled": lambda shape: drag(shape, 0.7, 0.4), "end": lambda shape: 3 * drag(shape, 0.7, 0.3)},
    "pop_gemshop": {"scrolled": lambda shape: drag(shape, 0.7, 0.3), "end": lambda shape: 3 * drag(shape, 0.7, 0.3)},
    "pop_properties_manual": {"scrolled": lambda shape: drag(shape, 0.6, 0.5),
                              "end": lambda shape: 3 * drag(shape, 0.6, 0.4)},
    "pop_skill_manual": {"scrolled": lambda shape: drag(shape, 0.6, 0.5), "end": lambda shape: 3 * drag(shape, 0.6, 0.4)},
    "pop_build_production": {"upgrade": lambda shape: tap("btnPageUpgrade")},
    "pop_build_detail_productselect": {"upgrade": lambda shape: tap("btnPageUpgrade")},
    "pop_build_sporeling_production": {"upgrade": lambda shape: tap("btnPageUpgrade")},
    "pop_cook": {"add": lambda shape: tap("btnAdd"), "recipes": lambda shape: tap("btnClose") + tap("btnRecipe")},
    "pop_museum": {"previous": lambda shape: tap("btnPrev")},
    "scn_museum": {"previous": lambda shape: tap("btnPrev")},
    "scn_mushrooms": {"next": lambda shape: tap("btnNextItem")},
    "scn_match3": {"play": lambda shape: tap("btnOK") + tap("btnOK") + [f"wait {4 * SETTLE_MS}"]},
    "scn_match_duel": {"fight": lambda shape: tap("btnOK") + [f"wait {4 * SETTLE_MS}"]},
    "scn_beginning": {"later": lambda shape: [f"wait {8 * SETTLE_MS}"],
                      "guide": lambda shape: tap("btnSkip") + [f"wait {3 * SETTLE_MS}"]},
}


def tap(element):
    return [f"tap {element}", f"wait {SETTLE_MS}"]


class Drive:
    """One driver process, a command at a time."""

    def __init__(self, driver, locale, shape):
        self.data = tempfile.mkdtemp(prefix="shots-")
        self.process = subprocess.Popen(
            [driver, "--data", self.data, "--locale", locale, "--screen", shape],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def run(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer.get("ok"):
            raise RuntimeError(f"{command}: {answer.get('error')}")
        return answer

    def close(self):
        self.process.stdin.close()
        self.process.wait()
        shutil.rmtree(self.data, ignore_errors=True)


def content_size(shape):
    """The screen in content units: 384 wide on a tall screen, 666 high on a wide one."""
    width, height = map(int, shape.split("x"))
    if height / width >= 1.5:
        return 384, min(832, round(384 * height / width))
    return round(666 * width / height), 666


def drag(shape, start, end):
    """A drag up the middle of the screen between two fractions of its height."""
    width, height = content_size(shape)
    x, y0, y1 = width / 2, height * start, height * end
    steps = [f"touch moved {x} {y0 + (y1 - y0) * i / 4}" for i in range(1, 5)]
    return [f"touch began {x} {y0}", *steps, f"touch ended {x} {y1}", f"wait {SETTLE_MS}"]


def shoot(driver, out, locale, shape, name):
    """Shoots one screen, each in a game of its own so that no sample leaks into the next; returns what it missed."""
    folder = out / shape / locale
    folder.mkdir(parents=True, exist_ok=True)
    drive = Drive(driver, locale, shape)
    try:
        drive.run(f"open {name}")
        drive.run(f"wait {SETTLE_MS}")
        drive.run(f"shot {folder / name}.png")
        failed = []
        for step, commands in STEPS.get(name, {}).items():
            try:
                for command in commands(shape):
                    drive.run(command)
            except RuntimeError as error:
                failed.append(f"step {step}: {error}")
                break
            drive.run(f"shot {folder / name}-{step}.png")
        missing = drive.run("state").get("missing", []) + failed
    finally:
        drive.close()
    return [(f"{shape} {locale} {name}", entry) for entry in missing]


def contact_sheets(out, screens):
    """OUT/sheets/NAME.png: a row for each language, a column for each shape."""
    sheets = out / "sheets"
    sheets.mkdir(exist_ok=True)
    for name in screens:
        for shot in sorted({p.name for p in out.glob(f"*/*/{name}*.png") if p.parent.parent.name in SHAPES}):
            tiles = [out / shape / locale / shot for locale in LOCALES for shape in SHAPES]
            tiles = [tile for tile in tiles if tile.exists()]
            subprocess.run(["montage", *map(str, tiles), "-tile", f"{len(SHAPES)}x", "-geometry", "360x640+6+6",
                            "-background", "#2a1a2e", "-depth", "8", str(sheets / shot)], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--driver", default=str(ROOT / "build/release/velmora-drive"))
    parser.add_argument("--screens", nargs="*")
    parser.add_argument("--locales", nargs="*", default=list(LOCALES))
    parser.add_argument("--shapes", nargs="*", default=list(SHAPES))
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--no-sheets", action="store_true")
    args = parser.parse_args()

    screens = args.screens
    if not screens:
        lister = Drive(args.driver, "en", "720x1280")
        screens = lister.run("screens")["screens"]
        lister.close()
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = [pool.submit(shoot, args.driver, args.out, locale, shape, name)
                for locale in args.locales for shape in args.shapes for name in screens]
        faults = [fault for run in runs for fault in run.result()]
    if not args.no_sheets and shutil.which("montage"):
        contact_sheets(args.out, screens)
    (args.out / "missing.txt").write_text("".join(f"{where}: {entry}\n" for where, entry in faults))
    for where, entry in faults:
        print(f"missing: {where}: {entry}", file=sys.stderr)
    shots = sum(1 for _ in args.out.glob("*/*/*.png"))
    print(f"{shots} shots in {args.out}, {len(faults)} missing")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
