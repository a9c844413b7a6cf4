"""Maps and the script table."""

import json

from fixture import ADDEND, KEY, BakeTest

from baker.scramble import Scrambler

MAP = """
// Two rows of three.
[properties]
initX = 2
region = old wood

[legend]
.  terrain=1
#  terrain=171 intensity=15 block=1 style=200 event=tree layers=16,4095

[grid]
. . .
 . # .
"""


def unscramble(data):
    """Undoes the scrambler by subtracting what it adds to zeros."""
    offsets = Scrambler(KEY.encode(), ADDEND).encode(bytes(len(data)))
    return bytes((byte - offset) % 256 for byte, offset in zip(data, offsets))


class MapTest(BakeTest):
    def test_the_key_skips_a_place_after_each_round(self):
        scrambled = Scrambler(bytes(range(1, 15)), 250).encode(bytes([6] * 29))
        self.assertEqual(list(scrambled), [*range(1, 14), *range(1, 15), 2, 3])

    def test_a_map_finds_its_scripts_by_their_place_in_the_table(self):
        tree = {"inherit": "base", "onInit": ["showHint:蘑菇"]}
        self.bake(
            {
                "content/maps/land.map": MAP,
                "content/scripts/a.json": '{"base": {}}',
                "content/scripts/b.json": json.dumps({"tree": tree}, ensure_ascii=False),
            }
        )
        grass = "0010000000000000"
        land = self.baked_json("map/land.dat")
        self.assertEqual(json.loads(land.pop("properties")), {"initX": 2, "region": "old wood"})
        data = grass * 4 + "0ABF1C8002010FFF" + grass
        self.assertEqual(land, {"width": 3, "height": 2, "layerCount": 2, "data": data})

        stored = (self.out / "map/events.script").read_bytes()
        self.assertEqual(stored[:2], b"nz")
        table = json.loads(unscramble(stored[2:]))
        self.assertEqual([event["name"] for event in table], ["base", "tree"])
        self.assertEqual(json.loads(unscramble(table[1]["script"].encode("latin-1"))), tree)

    def test_bad_maps_and_scripts_are_named(self):
        land, first, second = "content/maps/a.map", "content/scripts/a.json", "content/scripts/b.json"
        self.assert_refused(
            [
                ({land: MAP}, 'line 9: there is no script "tree"'),
                ({land: "[legend]\n. terrain=4096"}, "from 0 to 4095"),
                ({land: "[legend]\n. terain=1"}, '"terain"'),
                ({land: "[legend]\n.\n[grid]\n. .\n."}, "line 5: this row has 1 cells"),
                ({land: "[grid]\nx"}, '"x" is not in the legend'),
                ({first: '{"a": {}}', second: '{"a": {}}'}, "already declared"),
                ({first: '{"a": {}, "a": {}}'}, "appears twice"),
                ({first: '{"a": {"include": "b"}}'}, 'no script "b"'),
                ({first: '{"a": {"include": "b"}, "b": {"inherit": "a"}}'}, "circle"),
            ]
        )
