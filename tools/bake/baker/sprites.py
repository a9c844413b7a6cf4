"""Sprite data: modules on atlas pages, frames made of modules, animations made of frames."""

from . import atlas, pictures
from .cache import to_json
from .errors import BakeError
from .jobs import Job


def job(name, modules, animations):
    """The job that bakes a sprite-data file from its declared modules and animations."""
    named = {module["name"]: {"svg": module["svg"], "origin": module["origin"]} for module in modules}
    needs = [pictures.cutout_job(f"{m['source']}: {m['name']}", m["svg"], trim=False) for m in modules]
    for animation in animations:
        source = f"{animation['source']}: {animation['name']}"
        for part in (part for step in animation["steps"] for part in step["parts"]):
            if "svg" in part:
                needs.append(pictures.cutout_job(source, part["svg"], trim=True))
            elif part["module"] not in named:
                raise BakeError(f'{source}: {name} has no module "{part["module"]}"')
    steps = {animation["name"]: animation["steps"] for animation in animations}
    return Job(f"the sprite data {name}", _bake, (name, named, steps), needs)


class _SpriteFile:
    """Numbers the modules and frames of one file, keeping equal ones once."""

    def __init__(self, cache, named):
        self._cache = cache
        self._named = named
        self._modules = {}  # (name or None, PNG): (id, cutout)
        self._frames = {}  # Parts as JSON: (id, parts)
        self._named_ids = {}
        for name, module in sorted(named.items()):
            cutout = pictures.cutout(cache, module["svg"], trim=False)
            self._named_ids[name] = (self._module_id(name, cutout), cutout)

    def step(self, declared):
        """The game's form of a declared step."""
        parts = [self._drawn(part) if "svg" in part else self._placed(part) for part in declared["parts"]]
        parts = [part for part in parts if part]
        frame_id, _ = self._frames.setdefault(to_json(parts), (str(len(self._frames) + 1), parts))
        return {"fid": frame_id, "t": declared["ticks"], "x": 0, "y": 0}

    def frames(self):
        """The frames of all steps so far, by id."""
        return dict(self._frames.values())

    def pack(self):
        """The pages, and the modules by id."""
        pages = atlas.pack({cut.png: (cut.width, cut.height) for _, cut in self._modules.values()})
        places = {
            png: {"imageId": number, **rect}
            for number, page in enumerate(pages, start=1)
            for png, rect in page.rects.items()
        }
        modules = {
            module_id: {"id": module_id, **places[png], **({"name": name} if name else {})}
            for (name, png), (module_id, _) in self._modules.items()
        }
        return pages, modules

    def _module_id(self, name, cutout):
        return self._modules.setdefault((name, cutout.png), (f"0x{len(self._modules) + 1:04X}", cutout))[0]

    def _drawn(self, part):
        cutout = pictures.cutout(self._cache, part["svg"], trim=True)
        if cutout.blank:
            return None
        x, y = part["origin"]
        return _part(self._module_id(None, cutout), cutout.left - x, cutout.top - y)

    def _placed(self, part):
        module_id, cutout = self._named_ids[part["module"]]
        x, y = self._named[part["module"]]["origin"]
        flags = []
        if part["flip_x"]:
            x = cutout.width - x
            flags.append("+FLIP_X")
        if part["flip_y"]:
            y = cutout.height - y
            flags.append("+FLIP_Y")
        if part["turned"]:
            x, y = cutout.height - y, x
            flags.append("+ROT_90")
        return _part(module_id, part["x"] - x, part["y"] - y, flags)


def _part(module_id, x, y, flags=()):
    numbered = {f"flag{number}": flag for number, flag in enumerate(flags, start=1)}
    return {"mid": module_id, "x": round(x, 2), "y": round(y, 2), **numbered}


def _bake(cache, name, named, animations):
    file = _SpriteFile(cache, named)
    anim = {animation: [file.step(step) for step in steps] for animation, steps in sorted(animations.items())}
    pages, modules = file.pack()
    files, images = {}, []
    for number, page in enumerate(pages, start=1):
        path = f"images/{name}_{number}.png"
        files[path] = page.paint(cache)
        images.append({"filename": f"res/{path}", "w": page.width, "h": page.height})
    data = {"images": images, "modules": modules, "frames": file.frames(), "anim": anim}
    return {f"dat/{name}.jsn": cache.put(to_json(data)), **files}
