"""The whole bake: which source gives which files."""

from . import art, audio, maps, scripts, sources
from .errors import BakeError, blame
from .output import Outputs

JSON_SUFFIXES = (".jsn", ".tui")


def bake_project(root, cache, scrambler):
    """Bakes everything under `root` into the cache, the quick checks first."""
    if not (root / "res").is_dir() and not (root / "content").is_dir():
        raise BakeError(f"{root}: holds neither res/ nor content/")
    outputs = Outputs()
    _copy_resources(root, cache, outputs)
    events = scripts.read_scripts(root)
    if events:
        outputs.add("map/events.script", cache.put(scripts.event_table(events, scrambler)), scripts.FOLDER)
    for source, path in sources.find(root, maps.FOLDER, "*.map"):
        with blame(source):
            data = maps.compile_map(path.read_text(encoding="utf-8"), list(events))
        outputs.add(f"map/{path.stem}.dat", cache.put(data), source)
    outputs.add_results(cache, audio.jobs(root, cache) + art.jobs(root, cache))
    return outputs


def _copy_resources(root, cache, outputs):
    for source, path in sources.find(root, "res", "*"):
        data = path.read_bytes()
        if path.suffix in JSON_SUFFIXES:
            with blame(source):
                sources.parse_json(data)
        outputs.add(source.removeprefix("res/"), cache.put(data), source)
