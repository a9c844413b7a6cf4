"""Gathers everything under content/art/ into one job for each baked file."""

from collections import defaultdict

from . import fonts, modules, pictures, sheets, sources, sprites
from .errors import Names
from .jobs import Job

FOLDER = "content/art"


def jobs(root, cache):
    """The jobs that bake the art."""
    records = _plain_images(root, cache) + modules.declarations(root, FOLDER, cache)
    by_kind = _grouped(records)
    result = [
        Job(image["source"], pictures.bake_image, (stem, image["svg"]))
        for stem, (image,) in by_kind["image"].items()
    ]
    result += [fonts.job(cache, font) for (font,) in by_kind["font"].values()]
    result += [sheets.job(name, frames) for name, frames in by_kind["frame"].items()]
    for name in sorted({*by_kind["module"], *by_kind["animation"]}):
        result.append(sprites.job(name, by_kind["module"][name], by_kind["animation"][name]))
    return result


def _plain_images(root, cache):
    records = []
    for source, path in sources.find(root, FOLDER, "*.svg"):
        name = source.removeprefix(f"{FOLDER}/").removesuffix(".svg")
        svg = cache.put(path.read_bytes())
        target = f"images/{name}"
        records.append({"kind": "image", "target": target, "name": name, "source": source, "svg": svg})
    return records


def _grouped(records):
    """{kind: {target: records by name}}; a name is declared once for its kind and target."""
    groups = defaultdict(lambda: defaultdict(list))
    names = {}
    for record in sorted(records, key=lambda record: record["name"]):
        kind, target = record["kind"], record["target"]
        names.setdefault((kind, target), Names(f"the {kind}")).claim(record["name"], record["source"])
        groups[kind][target].append(record)
    return groups
