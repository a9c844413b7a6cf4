#!/usr/bin/env python3
"""Assembles the game's res/ folder from the repository's res/ and content/."""

import argparse
import sys
from pathlib import Path

from baker.cache import Cache
from baker.errors import BakeError
from baker.output import synchronise
from baker.project import bake_project
from baker.scramble import Scrambler


def parse_arguments():
    """Reads the command line."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, required=True, help="the folder that holds res/ and content/")
    parser.add_argument("--out", type=Path, required=True, help="the res/ folder to assemble")
    parser.add_argument("--cache", type=Path, required=True, help="finished work; builds may share it")
    parser.add_argument("--scramble-key", required=True, help="the key that the game unscrambles with")
    parser.add_argument("--scramble-addend", type=int, required=True, help="the addend that goes with it")
    arguments = parser.parse_args()
    if not arguments.scramble_key:
        parser.error("--scramble-key must not be empty")
    return arguments


def main():
    """Bakes, and returns the exit status."""
    arguments = parse_arguments()
    scrambler = Scrambler(arguments.scramble_key.encode(), arguments.scramble_addend)
    try:
        cache = Cache(arguments.cache)
        outputs = bake_project(arguments.source.resolve(), cache, scrambler)
        written, removed = synchronise(arguments.out, outputs, cache)
    except (BakeError, OSError) as error:
        print(f"bake: {error}", file=sys.stderr)
        return 1
    if written or removed:
        print(f"bake: {written} written, {removed} removed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
