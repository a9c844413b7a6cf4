"""Image sheets: named frames on one image, with their frame table."""

from . import atlas, pictures
from .cache import to_json
from .jobs import Job


def job(name, frames):
    """The job that bakes a sheet from its declared frames."""
    needs = [
        pictures.cutout_job(f"{frame['source']}: {frame['name']}", svg, trim=False)
        for frame in frames
        for svg in frame["svgs"].values()
    ]
    return Job(f"the sheet {name}", _bake, (name, {frame["name"]: frame["svgs"] for frame in frames}), needs)


def _bake(cache, name, frames):
    """A frame's place holds one picture for each language, so that one table serves every image."""
    languages = sorted(next(iter(frames.values())))
    places, sizes = {}, {}
    for frame, svgs in sorted(frames.items()):
        cutouts = [pictures.cutout(cache, svgs[language], trim=False) for language in languages]
        places[frame] = tuple(cutout.png for cutout in cutouts)
        sizes[places[frame]] = (cutouts[0].width, cutouts[0].height)
    page = atlas.pack_one_page(sizes)
    table = {
        "options": {"frames": [page.rects[place] for place in places.values()]},
        "names": {frame: index for index, frame in enumerate(places, start=1)},
    }
    files = {f"images/{name}.jsn": cache.put(to_json(table))}
    for index, language in enumerate(languages):
        files[f"images/{name}{language}.png"] = page.paint(cache, lambda place: place[index])
    return files
