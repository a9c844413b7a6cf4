"""What the build relies on: only changes are redone, nothing stale stays, and faults are named."""

from fixture import BLUE, RED, BakeTest, art_module, pixel

SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="5" height="3"><rect width="5" height="3"/></svg>'
SPRITE = 'art.sprites("s").animation("a", lambda t: box("red", 8 * t, 0, 2 + 8 * t, 2), 4, (40, 40))'


def contents(folder):
    """Every file of a folder."""
    return {path.relative_to(folder): path.read_bytes() for path in folder.rglob("*") if path.is_file()}


class BuildTest(BakeTest):
    def test_a_module_runs_again_only_when_something_it_read_has_changed(self):
        module = """
            import pathlib, _colours
            print("drawing")
            width = int(pathlib.Path(__file__).with_name("width.txt").read_text())
            art.image("a", box(_colours.MAIN), (width, 1))
        """
        self.write({"content/art/_colours.py": 'MAIN = "#f00"', "content/art/width.txt": "1"})
        self.assertIn("drawing", self.bake({"content/art/a.py": art_module(module)}))
        self.assertEqual(pixel(self.baked_image("images/a.png"), 0, 0), RED)
        self.assertEqual(self.bake({"content/art/_unused.py": ""}), "")

        self.bake({"content/art/_colours.py": 'MAIN = "#00f"'})
        self.assertEqual(pixel(self.baked_image("images/a.png"), 0, 0), BLUE)
        self.bake({"content/art/width.txt": "3"})
        self.assertEqual(self.baked_image("images/a.png").width, 6)

    def test_the_output_mirrors_the_sources(self):
        self.bake({"res/dat/a.jsn": '\ufeff{ "a": 1 }', "content/art/deep/b.svg": SVG})
        image = self.baked_image("images/deep/b.png")
        self.assertEqual((image.width, image.height), (10, 6))

        (self.root / "content/art/deep/b.svg").unlink()
        (self.out / "dat/a.jsn").write_text("damaged")
        self.bake()
        self.assertFalse((self.out / "images").exists())
        self.assertEqual((self.out / "dat/a.jsn").read_bytes(), (self.root / "res/dat/a.jsn").read_bytes())

    def test_a_folder_of_other_files_is_not_emptied(self):
        self.write({"res/a.jsn": "{}", "notes/mine.txt": "keep"})
        self.finish(self.start(out=self.root / "notes"), status=1)
        self.assertEqual((self.root / "notes/mine.txt").read_text(), "keep")

    def test_bakes_at_once_give_the_same_bytes_with_a_shared_cache_or_their_own(self):
        self.write({"content/art/a.py": art_module(SPRITE), "content/audio/sounds/a.abc": "X:1\nK:C\nce|\n"})
        caches = {"one": "shared", "two": "shared", "three": "own"}
        for process in [self.start(self.folder / out, cache) for out, cache in caches.items()]:
            self.finish(process)
        one, two, three = (contents(self.folder / out) for out in caches)
        self.assertEqual(len(one), 4)
        self.assertTrue(one == two == three)

    def test_bad_sources_are_named(self):
        self.assert_refused(
            [
                ({"res/a.tui": '{\n"a": 1,}'}, "line 2"),
                ({"res/a.jsn": '{"a": NaN}'}, "NaN"),
                ({"content/art/a.svg": "<svg"}, "rsvg-convert"),
                ({"content/art/a.svg": SVG, "res/images/a.png": ""}, "already declared"),
                ({"content/art/a.py": art_module("1 / 0")}, "line 6"),
                ({"content/art/a.py": "def draw(art): pass"}, "no declare()"),
                ({"content/art/a.py": art_module('art.image("../a", "", (1, 1))')}, "not a name"),
            ]
        )
