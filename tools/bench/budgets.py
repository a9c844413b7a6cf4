#!/usr/bin/env python3
"""Measures the release build against its budgets and prints one table; exits with 1 when one is missed.

The frame, settings and driver figures come from velmora-bench, run several times (the median counts). The window
figures come from the real game in a real window under Xvfb: the first frame against a bare SDL window started in
turn with it, the memory at the hub once it has settled, and the processor while the window is minimised.
"""

import argparse
import json
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

SCREEN = "1920x1080x24"
START_LIMIT = 30  # seconds for a program to present its first frame
SETTLE_STEP = 1  # seconds between two readings of the memory
SETTLE_LEAST, SETTLE_MOST = 5, 40  # seconds that the hub is given to settle
SETTLE_CHANGE_KB = 1024  # the memory is settled when it moves less than this in three steps
IDLE_SPAN = 10  # seconds over which the processor is read
HIDE_WAIT = 2  # seconds for the game to notice that it is minimised


@dataclass
class Figure:
    name: str
    budget: str
    measured: str
    passed: bool | None  # None: reported only


def log(text):
    print(text, file=sys.stderr, flush=True)


# velmora-bench


def run_benchmarks(build, runs):
    """Each benchmark's entries of every run, by name."""
    results = {}
    for run in range(runs):
        log(f"velmora-bench, run {run + 1} of {runs}")
        with tempfile.NamedTemporaryFile(suffix=".json") as out:
            subprocess.run(
                [build / "velmora-bench", f"--benchmark_out={out.name}", "--benchmark_out_format=json"],
                check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for entry in json.load(open(out.name))["benchmarks"]:
                if "error_occurred" in entry and entry["error_occurred"]:
                    raise SystemExit(f"{entry['name']}: {entry.get('error_message')}")
                results.setdefault(entry["name"], []).append(entry)
    return results


def median(results, name, field):
    return statistics.median(entry[field] for entry in results[name])


def to_ms(entry_time, unit):
    return entry_time * {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[unit]


def benchmark_figures(results, runs):
    figures = []
    note = f"median of {runs}"

    def frame(label, name):
        # The budget is the game's own work; the real time also holds what a busy machine gave to others.
        cpu = median(results, name, "cpu_p99_ms")
        real = median(results, name, "p99_ms")
        figures.append(Figure(f"{label}: frame at p99", "< 1 ms",
                              f"processor {cpu:.3f} ms, real {real:.3f} ms ({note})", cpu < 1))
        return name

    def mean_time(label, name):
        unit = results[name][0]["time_unit"]
        real = statistics.median(to_ms(entry["real_time"], unit) for entry in results[name])
        cpu = statistics.median(to_ms(entry["cpu_time"], unit) for entry in results[name])
        figures.append(Figure(label, "< 1 ms", f"{real:.3f} ms, processor {cpu:.3f} ms ({note})", real < 1))

    mean_time("settings: one set with its save, 10 KB", "settingsSet/real_time")
    for state in ("working", "ready"):
        name = frame(f"hub, every cell built, {state}", f"hubFrame/{state}/iterations:7200")
        calls = max(entry["draw_calls"] for entry in results[name])
        figures.append(Figure(f"hub, every cell built, {state}: draw calls", "<= 60", f"{calls:.0f}", calls <= 60))
    frame("cross-bomb cascade, largest board", "crossBombCascade/iterations:50")
    frame("duel, played by the game", "duelFrame/iterations:3")
    frame("battle, sample stage", "battleFrame/iterations:3")
    mean_time("150 sporelings playing: a frame", "frameWithAnimations/150")
    mean_time("200 moving sprites: a frame and its draw list", "frameWithSprites/200")
    for label, name in (("hub", "driverOnHub/iterations:3"), ("board", "driverOnBoard/iterations:3")):
        speed = median(results, name, "times_real")
        figures.append(Figure(f"driver on the {label}: game time per real time", ">= 50x",
                              f"{speed:.0f}x ({note})", speed >= 50))
    return figures


# The window


class Display:
    """An Xvfb server for as long as this lives."""

    def __enter__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", SCREEN, "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            number = answer.readline().strip()
        if not number:
            raise SystemExit("Xvfb did not start")
        self.name = f":{number}"
        return self

    def __exit__(self, *_):
        self.server.terminate()
        self.server.wait()


def stop(process):
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=START_LIMIT)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def frame_times_ms(command, env, frames):
    """From the start of the program to each of its first frames presented, up to two."""
    start = time.monotonic_ns()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                               errors="replace")
    times = []
    try:
        for line in process.stderr:
            if line.startswith(("first frame ", "second frame ")):
                times.append((int(line.split()[2]) - start) / 1e6)
                if len(times) == frames:
                    return times
        raise SystemExit(f"{command[0]} ended before presenting {frames} frames")
    finally:
        stop(process)


def median_of(times):
    each = " ".join(f"{time:.0f}" for time in times)
    return f"{statistics.median(times):.0f} ms (median of {len(times)}: {each})"


def first_frames(build, display, runs, scratch):
    env = dict(os.environ, DISPLAY=display.name, LD_PRELOAD=str(build / "tools/libvelmora-first-frame.so"))
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("SDL_VIDEODRIVER", None)
    game = [str(build / "velmora"), "--data", str(scratch / "returning")]
    bare = [str(build / "velmora-bare-window")]
    # Once each unmeasured: the game's first start writes its save, and both fill the disk cache.
    frame_times_ms(game, env, 2)
    frame_times_ms(bare, env, 1)
    games, drawings, bares = [], [], []
    for run in range(runs):
        log(f"first frame, run {run + 1} of {runs}")
        bares += frame_times_ms(bare, env, 1)
        shown, drawn = frame_times_ms(game, env, 2)
        games.append(shown)
        drawings.append(drawn)
    return games, drawings, bares


def read_status(pid):
    fields = {}
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        key, _, value = line.partition(":")
        fields[key] = value.strip()
    return {key: int(fields[key].split()[0]) for key in ("VmRSS", "VmHWM")}


def processor_ticks(pid):
    # The fields after the parenthesised name; utime and stime are the 14th and 15th of the whole line.
    after_name = Path(f"/proc/{pid}/stat").read_text().rpartition(")")[2].split()
    return int(after_name[11]) + int(after_name[12])


def processor_share(pid):
    """The share of one core that the process used over IDLE_SPAN seconds."""
    ticks = processor_ticks(pid)
    start = time.monotonic()
    time.sleep(IDLE_SPAN)
    used = (processor_ticks(pid) - ticks) / os.sysconf("SC_CLK_TCK")
    return used / (time.monotonic() - start)


def settle(pid):
    """Waits until the resident memory stops growing, and gives it."""
    readings = []
    start = time.monotonic()
    while True:
        time.sleep(SETTLE_STEP)
        readings.append(read_status(pid))
        waited = time.monotonic() - start
        steady = len(readings) > 3 and abs(readings[-1]["VmRSS"] - readings[-4]["VmRSS"]) < SETTLE_CHANGE_KB
        if (steady and waited >= SETTLE_LEAST) or waited >= SETTLE_MOST:
            return readings[-1], waited


def xdotool(display, *arguments):
    """The words that it printed; none when it took too long, as a search for a window that never comes does."""
    try:
        return subprocess.run(["xdotool", *arguments], env=dict(os.environ, DISPLAY=display.name),
                              capture_output=True, text=True, timeout=START_LIMIT).stdout.split()
    except subprocess.TimeoutExpired:
        return []


def minimise(display, pid):
    """Iconifies the game's window; without a window manager to do it, takes the window off the screen as one
    would, which the game hears as its window being minimised."""
    windows = xdotool(display, "search", "--sync", "--onlyvisible", "--pid", str(pid))
    for window in windows:
        xdotool(display, "windowminimize", window)
    time.sleep(HIDE_WAIT / 2)
    for window in xdotool(display, "search", "--onlyvisible", "--pid", str(pid)):
        xdotool(display, "windowunmap", window)
    time.sleep(HIDE_WAIT / 2)
    return bool(windows) and not xdotool(display, "search", "--onlyvisible", "--pid", str(pid))


def hub_figures(build, display, scratch):
    env = dict(os.environ, DISPLAY=display.name)
    with open(scratch / "hub.log", "w") as console:
        process = subprocess.Popen([build / "velmora", "--data", scratch / "hub", "--open", "scn_map"], env=env,
                                   stdout=console, stderr=console)
    try:
        log("the hub, settling")
        memory, waited = settle(process.pid)
        log("the hub, shown")
        shown = processor_share(process.pid)
        hidden = minimise(display, process.pid)
        log("the hub, minimised")
        minimised = processor_share(process.pid)
    finally:
        stop(process)
    settled = f"after {waited:.0f} s"
    figures = [
        Figure("hub: resident memory (VmRSS)", "< 200 MB", f"{memory['VmRSS'] / 1024:.0f} MB {settled}",
               memory["VmRSS"] < 200 * 1024),
        Figure("hub: peak resident memory (VmHWM)", "< 200 MB", f"{memory['VmHWM'] / 1024:.0f} MB",
               memory["VmHWM"] < 200 * 1024),
        Figure("hub: processor while shown", "-", f"{shown:.1%} of a core over {IDLE_SPAN} s", None),
    ]
    if hidden:
        figures.append(Figure("hub: processor while minimised", "< 1% of a core",
                              f"{minimised:.2%} of a core over {IDLE_SPAN} s", minimised < 0.01))
    else:
        figures.append(Figure("hub: processor while minimised", "< 1% of a core", "the window stayed shown", False))
    return figures


def window_figures(build, runs):
    figures = []
    with Display() as display, tempfile.TemporaryDirectory(prefix="velmora-bench-") as folder:
        scratch = Path(folder)
        games, drawings, bares = first_frames(build, display, runs, scratch)
        game, bare = statistics.median(games), statistics.median(bares)
        ratio = game / bare
        figures.append(Figure("first frame: the game's window", "-", median_of(games), None))
        figures.append(Figure("first frame: a bare SDL window", "-", median_of(bares), None))
        figures.append(Figure("first frame that the game draws", "-", median_of(drawings), None))
        figures.append(Figure("first frame: the game against the bare window", "<= 1.5x", f"{ratio:.2f}x",
                              ratio <= 1.5))
        figures += hub_figures(build, display, scratch)
    return figures


# The table


def machine():
    load = Path("/proc/loadavg").read_text().split()[:3]
    return f"{os.cpu_count()} cores, load average {' '.join(load)}"


def print_table(figures):
    rows = [("figure", "budget", "measured", "")]
    rows += [(f.name, f.budget, f.measured, "" if f.passed is None else "pass" if f.passed else "FAIL")
             for f in figures]
    widths = [max(len(row[column]) for row in rows) for column in range(3)]
    for number, row in enumerate(rows):
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)) + "  " + row[3])
        if number == 0:
            print("  ".join("-" * width for width in widths) + "  ----")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path, help="the release build's folder")
    parser.add_argument("--bench-runs", type=int, default=3, help="runs of velmora-bench (3)")
    parser.add_argument("--window-runs", type=int, default=9, help="starts of each window (9)")
    parser.add_argument("--no-window", action="store_true", help="leave out the measurements under Xvfb")
    arguments = parser.parse_args()
    build = arguments.build.resolve()

    before = machine()
    figures = benchmark_figures(run_benchmarks(build, arguments.bench_runs), arguments.bench_runs)
    if not arguments.no_window:
        figures += window_figures(build, arguments.window_runs)
    print(f"Machine: {before} at the start, {machine()} at the end.")
    print_table(figures)
    return 1 if any(figure.passed is False for figure in figures) else 0


if __name__ == "__main__":
    sys.exit(main())
