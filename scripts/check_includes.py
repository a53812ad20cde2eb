"""Checks that a layer includes only itself and the layers it is built on, and that third-party
headers stay inside the engine. Run from the project's root."""

import functools
import re
import sys
from pathlib import Path

SOURCE = Path("src")
LAYERS = ["engine", "ecs", "lib", "scene", "game/plugins", "game/common", "game/play",
          "game/shell", "game/instances", "app"]
# The engine's public headers are written in terms of these.
SHOWN_LIBRARIES = ("glm/", "boost/")
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])(.+?)[>"]')


def layer_of(path):
    """The layer's place in LAYERS, or None."""
    return next((i for i, layer in enumerate(LAYERS) if path.startswith(layer + "/")), None)


def includes_of(path):
    """Yields (line number, header, whether it is one of the project's own)."""
    for number, line in enumerate((SOURCE / path).read_text("utf-8").splitlines(), 1):
        if match := INCLUDE.match(line):
            yield number, match[2], match[1] == '"'


def is_standard(header):
    return re.fullmatch(r"[a-z_]+", header) is not None


@functools.cache
def backend_shown_by(engine_header):
    """A header of SDL, GL, a physics or the JSON library that this one brings along, or None."""
    for _, header, is_own in includes_of(engine_header):
        if is_own and (backend := backend_shown_by(header)):
            return backend
        if not is_own and not is_standard(header) and not header.startswith(SHOWN_LIBRARIES):
            return header
    return None


def fault_in(layer, header, is_own):
    in_engine = LAYERS[layer] == "engine"
    if not is_own:
        return None if in_engine or is_standard(header) else "only the engine may include it"
    other = layer_of(header)
    if other is None or not (SOURCE / header).is_file():
        return "is not a path from src/"
    if other > layer:
        return f"{LAYERS[layer]} may not depend on {LAYERS[other]}"
    if not in_engine and LAYERS[other] == "engine" and (backend := backend_shown_by(header)):
        return f"is private to the engine: it brings in <{backend}>"
    return None


def faults():
    for file in sorted([*SOURCE.rglob("*.h"), *SOURCE.rglob("*.cpp")]):
        path = file.relative_to(SOURCE).as_posix()
        layer = layer_of(path)
        if layer is None:
            yield f"{file}: belongs to no layer"
            continue
        for number, header, is_own in includes_of(path):
            if fault := fault_in(layer, header, is_own):
                yield f"{file}:{number}: {header}: {fault}"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or None)
