"""Maps: a text grid with a legend into the game's map file. docs/content.md shows the form."""

import json

from .cache import to_json

FOLDER = "content/maps"
SECTIONS = ("[properties]", "[legend]", "[grid]")
FIELD_DIGITS = {"terrain": 3, "intensity": 1, "block": 1, "style": 2, "event": 3}
LAYER_DIGITS = 3


def compile_map(text, event_names):
    """The map file for a map source; `event_names` are the scripts in the order of their numbers."""
    properties, legend, rows = {}, {}, []
    section = None
    for number, line in enumerate(map(str.strip, text.splitlines()), start=1):
        try:
            if not line or line.startswith("//"):
                continue
            if line in SECTIONS:
                section = line
            elif section == "[properties]":
                _read_property(line, properties)
            elif section == "[legend]":
                _read_symbol(line, legend, event_names)
            elif section == "[grid]":
                _read_row(line, rows, legend)
            else:
                raise ValueError(f"expected one of {', '.join(SECTIONS)}")
        except ValueError as error:
            raise ValueError(f"line {number}: {error}") from error
    return _map_file(rows, properties)


def _read_property(line, properties):
    key, equals, value = (part.strip() for part in line.partition("="))
    if not equals or key in properties:
        raise ValueError("expected NAME = VALUE, each name once")
    try:
        properties[key] = json.loads(value)
    except ValueError:
        properties[key] = value


def _read_symbol(line, legend, event_names):
    """Adds a symbol to the legend as (digits of its fields, digits of each layer)."""
    symbol, *settings = line.split()
    if symbol in legend:
        raise ValueError(f'the symbol "{symbol}" is already in the legend')
    fields, layers = {}, []
    for key, _, value in (setting.partition("=") for setting in settings):
        if key == "layers":
            layers = [_digits(key, int(layer), LAYER_DIGITS) for layer in value.split(",")]
        elif key == "event":
            if value not in event_names:
                raise ValueError(f'there is no script "{value}"')
            fields[key] = event_names.index(value) + 1
        elif key in FIELD_DIGITS:
            fields[key] = int(value)
        else:
            raise ValueError(f'"{key}" is none of {", ".join(FIELD_DIGITS)}, layers')
    head = "".join(_digits(key, fields.get(key, 0), width) for key, width in FIELD_DIGITS.items())
    legend[symbol] = (head, layers)


def _read_row(line, rows, legend):
    symbols = line.split()
    if rows and len(symbols) != len(rows[0]):
        raise ValueError(f"this row has {len(symbols)} cells, the first has {len(rows[0])}")
    for symbol in symbols:
        if symbol not in legend:
            raise ValueError(f'the symbol "{symbol}" is not in the legend above')
    rows.append([legend[symbol] for symbol in symbols])


def _digits(key, value, width):
    if not 0 <= value < 16**width:
        raise ValueError(f"{key} must be from 0 to {16**width - 1}, not {value}")
    return f"{value:0{width}X}"


def _map_file(rows, properties):
    if not rows:
        raise ValueError("the map has no [grid]")
    cells = [cell for row in rows for cell in row]
    layer_count = max(1, *(len(layers) for _, layers in cells))
    data = "".join(head + "".join(layers).ljust(layer_count * LAYER_DIGITS, "0") for head, layers in cells)
    return to_json(
        {
            "width": len(rows[0]),
            "height": len(rows),
            "layerCount": layer_count,
            "data": data,
            "properties": to_json(properties).decode() if properties else "",
        }
    )
