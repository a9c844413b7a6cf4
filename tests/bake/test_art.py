"""Sheets, sprite data and fonts, read back as the game reads them."""

import base64
import random
import subprocess
import sys
import unittest

from fixture import BLUE, RED, TOOLS, BakeTest, art_module, pixel

from baker import atlas
from baker.bitmap import Bitmap
from baker.pictures import document, rasterise


class ArtTest(BakeTest):
    def colours_in(self, image, rect, margin=0):
        """Every colour within `margin` pixels of a rectangle given in units."""
        bitmap = self.baked_image(image.removeprefix("res/"))
        columns = range(2 * rect["x"] - margin, 2 * (rect["x"] + rect["width"]) + margin)
        rows = range(2 * rect["y"] - margin, 2 * (rect["y"] + rect["height"]) + margin)
        return {pixel(bitmap, x, y) for x in columns for y in rows}

    def covered(self, data, part, colour):
        """The box around the pixels of one colour that a part shows, in units from the sprite's origin."""
        module = data["modules"][part["mid"]]
        page = self.baked_image(data["images"][module["imageId"] - 1]["filename"].removeprefix("res/"))
        width, height = 2 * module["width"], 2 * module["height"]
        points = [
            (width - 1 - x if part.get("flag1") == "+FLIP_X" else x, y)
            for x in range(width)
            for y in range(height)
            if pixel(page, 2 * module["x"] + x, 2 * module["y"] + y) == colour
        ]
        if "+ROT_90" in part.values():
            points = [(height - 1 - y, x) for x, y in points]
        xs, ys = [part["x"] + x / 2 for x, _ in points], [part["y"] + y / 2 for _, y in points]
        return min(xs), min(ys), max(xs) + 0.5, max(ys) + 0.5

    def test_two_modules_share_a_sheet_whose_frames_do_not_bleed(self):
        self.bake(
            {
                "content/art/a.py": art_module('art.sheet().frame("red", box("red"), (6, 4))'),
                "content/art/more/b.py": art_module('art.sheet().frame("blue", box("blue"), (3, 5))'),
            }
        )
        table = self.baked_json("images/texture_items.jsn")
        for name, size, colour in (("red", (6, 4), RED), ("blue", (3, 5), BLUE)):
            rect = table["options"]["frames"][table["names"][name] - 1]
            self.assertEqual((rect["width"], rect["height"]), size)
            self.assertEqual(self.colours_in("images/texture_items.png", rect, margin=2), {colour})

    def test_images_of_one_name_go_to_their_own_folders(self):
        self.bake(
            {
                "content/art/a.py": art_module('art.image("1", box("red"), (6, 4))'),
                "content/art/b.py": art_module('art.image("1", box("blue"), (6, 4), folder="opening")'),
            }
        )
        self.assertEqual(pixel(self.baked_image("images/1.png"), 6, 4), RED)
        self.assertEqual(pixel(self.baked_image("opening/1.png"), 6, 4), BLUE)

    def test_a_translated_sheet_has_one_table_and_an_image_for_each_language(self):
        module = 'art.sheet("t_").frame("a", {"en": box("red"), "zh": box("blue"), "zh_t": ""}, (4, 4))'
        self.bake({"content/art/a.py": art_module(module)})
        (rect,) = self.baked_json("images/t_.jsn")["options"]["frames"]
        for language, colour in (("en", RED), ("zh", BLUE), ("zh_t", (0, 0, 0, 0))):
            self.assertEqual(self.colours_in(f"images/t_{language}.png", rect), {colour})

    def test_trimmed_frames_stay_in_place_and_equal_pictures_are_kept_once(self):
        module = """
            draw = lambda t: box("red", 10 * t, -7, 4, 3) if t < 1 else ""
            art.sprites("s").animation("slide", draw, 3, (60, 60), (20, 45), ticks=[1, 2, 3], loop=False)
        """
        self.bake({"content/art/a.py": art_module(module)})
        data = self.baked_json("dat/s.jsn")
        steps = data["anim"]["slide"]
        self.assertEqual([step["t"] for step in steps], [1, 2, 3])
        (first,), (second,), last = (data["frames"][step["fid"]] for step in steps)
        self.assertEqual(self.covered(data, first, RED), (0, -7, 4, -4))
        self.assertEqual(self.covered(data, second, RED), (5, -7, 9, -4))
        self.assertEqual(last, [])
        (picture,) = data["modules"].values()
        self.assertEqual((picture["width"], picture["height"]), (6, 5))

    def test_named_modules_swap_mirror_and_turn_about_their_origin(self):
        parts = """
            art.sprites("s").module("hat", box("red", 0, 0, 2, 2), (12, 12), origin=(3, 8))
            art.sprites("s").module("hat_2", box("blue", -1, -5, 6, 2), (12, 12), origin=(3, 8))
        """
        poses = """
            s = art.sprites("s")
            s.still("stand", [s.part("hat", 10, 20, **how) for how in ({}, {"flip_x": 1}, {"turned": 1})])
        """
        self.bake({"content/art/parts.py": art_module(parts), "content/art/poses.py": art_module(poses)})
        data = self.baked_json("dat/s.jsn")
        plain, flipped, turned = data["frames"][data["anim"]["stand"][0]["fid"]]
        other = next(module["id"] for module in data["modules"].values() if module["name"] == "hat_2")
        self.assertEqual(self.covered(data, plain, RED), (10, 20, 12, 22))
        self.assertEqual(self.covered(data, flipped, RED), (8, 20, 10, 22))
        self.assertEqual(self.covered(data, {**plain, "mid": other}, BLUE), (9, 15, 15, 17))
        self.assertEqual(self.covered(data, {**turned, "mid": other}, BLUE), (13, 19, 15, 25))

        sheet = self.folder / "sheet.png"
        command = [sys.executable, TOOLS / "contact_sheet.py", "--source", self.root, "-o", sheet]
        subprocess.run([*command, "--cache", self.folder / "cache", "--swap=hat=hat_2", "s:st*"], check=True)
        image = Bitmap.from_png(sheet.read_bytes())
        shown = {pixel(image, x, y) for x in range(image.width) for y in range(image.height)}
        self.assertEqual(shown & {RED, BLUE}, {BLUE})

    def test_sprite_data_spans_pages(self):
        module = 'art.sprites("s").animation("a", lambda t: box("blue" if t else "red"), 2, (520, 520))'
        self.bake({"content/art/a.py": art_module(module)})
        data = self.baked_json("dat/s.jsn")
        self.assertEqual(len(data["images"]), 2)
        for step, colour in zip(data["anim"]["a"], (RED, BLUE)):
            module = data["modules"][data["frames"][step["fid"]][0]["mid"]]
            image = data["images"][module["imageId"] - 1]
            self.assertTrue(image["filename"].startswith("res/"))
            self.assertEqual((image["w"], image["h"]), (522, 522))
            self.assertEqual(self.colours_in(image["filename"], {**module, "height": 1}), {colour})

    def test_a_font_has_printable_ascii_with_its_own_metrics(self):
        self.bake({"content/art/a.py": art_module('art.font("f", "red", outline="blue")')})
        font = self.baked_json("fonts/f.fnt")
        glyphs = font["glyphs"]
        self.assertEqual(sorted(map(ord, glyphs)), list(range(32, 127)))
        self.assertLess({RED, BLUE}, self.colours_in(f"fonts/{font['image']}", glyphs["<"]))
        self.assertGreater(glyphs["."]["yoffset"], glyphs["A"]["yoffset"] + 8)
        for character in "iW0m":
            self.assertAlmostEqual(glyphs[character]["advance"], glyphs[character]["width"] - 2, delta=3)

    def test_bad_art_is_named(self):
        still = art_module('art.sprites("s").still("twice", "", (4, 4))')
        unknown = art_module('s = art.sprites("s"); s.still("a", [s.part("leg")])')
        self.assert_refused(
            [
                ({"content/art/a.py": still, "content/art/b.py": still}, '"twice" is already declared'),
                ({"content/art/a.py": unknown}, 'no module "leg"'),
                ({"content/art/a.py": art_module('art.sheet().frame("torn", "<g>", (4, 4))')}, "torn"),
                ({"content/art/a.py": art_module('art.sheet().frame("a", "", (4.5, 4))')}, "whole numbers"),
                ({"content/art/a.py": art_module('art.sheet().frame("a", "", (1023, 4))')}, "too large"),
            ]
        )


class PixelTest(unittest.TestCase):
    def test_packed_pictures_keep_their_padding_and_stay_on_the_page(self):
        chance = random.Random(1)
        sizes = {key: (chance.randint(1, 250), chance.randint(1, 250)) for key in range(200)}
        pages = atlas.pack(sizes)
        self.assertEqual(sorted(key for page in pages for key in page.rects), list(sizes))
        for page in pages:
            self.assertLessEqual(max(page.width, page.height), 1024)
            taken = [0] * page.height
            for rect in page.rects.values():
                span = (1 << rect["width"] + 2) - 1 << rect["x"] - 1
                for y in range(rect["y"] - 1, rect["y"] + rect["height"] + 1):
                    self.assertFalse(taken[y] & span or span >> page.width)
                    taken[y] |= span
        self.assertRaisesRegex(ValueError, "do not fit", atlas.pack_one_page, sizes)

    def test_a_busy_picture_is_decoded_exactly(self):
        chance = random.Random(2)
        rows = [
            bytes(
                value
                for x in range(64)
                for value in (x * y % 256, 3 * x + chance.randrange(y + 1), x + y + chance.randrange(4), 255)
            )
            for y in range(64)
        ]
        address = "data:image/png;base64," + base64.b64encode(Bitmap(rows).to_png()).decode()
        svg = document(f'<image width="64" height="64" href="{address}"/>', (64, 64), (0, 0))
        self.assertTrue(Bitmap.from_png(rasterise(svg, zoom=1)).rows == rows)

    def test_transparent_pixels_take_the_colour_beside_them(self):
        bitmap = Bitmap.blank(5, 5)
        bitmap.paste(Bitmap([bytes((250, 240, 9, 128))]), 2, 2)
        result = bitmap.defringed()
        self.assertEqual(pixel(result, 2, 2), (250, 240, 9, 128))
        self.assertEqual({pixel(result, x, y) for x, y in ((1, 1), (3, 2), (2, 3))}, {(250, 240, 9, 0)})
