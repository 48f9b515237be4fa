"""Reads a floor's DXF export with a general DXF reader and finds the outline of every member.

Usage: dxf_members.py TESSAREL DESCRIPTION

Builds the described project in a scratch folder, exports its first floor as DXF, and checks,
through the reader's proxy graphics, that each column, wall, beam piece (an arc piece as a band
along its arc), slab, slab hole and opening of the description shows its outline, and that every
member entity shows something.
"""
import json
import math
import subprocess
import sys
import tempfile
from pathlib import Path

import ezdxf

# The DXF names of the member classes the description's lists are drawn as.
DXF_NAMES = {"columns": "KVACPOLE", "walls": "KVACWALL", "beams": "KVACLIANG", "slabs": "KVACBAN",
             "holes": "KVACBANHOLE", "door": "KVACDOOR", "window": "KVACWINDOW"}


def corners(points):
    return frozenset((round(x), round(y)) for x, y in points)


def band(start, end, width):
    """The four corners of a band of the width along a straight axis."""
    (x0, y0), (x1, y1) = start, end
    length = math.hypot(x1 - x0, y1 - y0)
    nx, ny = -(y1 - y0) / length * width / 2, (x1 - x0) / length * width / 2
    return corners([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])


def arc_of(start, end, bulge):
    """Centre and radius of the arc from start to end with the bulge (counter-clockwise when
    positive)."""
    (x0, y0), (x1, y1) = start, end
    chord = math.hypot(x1 - x0, y1 - y0)
    angle = 4 * math.atan(bulge)
    offset = chord / 2 / math.tan(angle / 2)  # the centre lies left of the chord for a positive bulge
    cx = (x0 + x1) / 2 - (y1 - y0) / chord * offset
    cy = (y0 + y1) / 2 + (x1 - x0) / chord * offset
    return (cx, cy), math.hypot(x0 - cx, y0 - cy)


def on_band(points, centre, radius, width):
    """Whether the points, an arc's band, lie within half the width of the arc, its middle included."""
    cx, cy = centre
    return len(points) > 8 and all(abs(math.hypot(x - cx, y - cy) - radius) <= width / 2 + 1 for x, y in points)


def expected_outlines(floor):
    """(DXF name, corners or a test of points, what) of every member of the floor."""
    wanted = []
    for i, c in enumerate(floor.get("columns", [])):
        (x, y), w, d = c["at"], c["width"] / 2, c["depth"] / 2
        wanted.append(("columns", corners([(x - w, y - d), (x + w, y - d), (x + w, y + d), (x - w, y + d)]), i))
    walls = floor.get("walls", [])
    for i, w in enumerate(walls):
        wanted.append(("walls", band(w["from"], w["to"], w["thickness"]), i))
    for i, b in enumerate(floor.get("beams", [])):
        course = b["course"]
        for k in range(len(course) - 1):
            bulge = course[k][2] if len(course[k]) > 2 else 0
            if bulge:
                centre, radius = arc_of(course[k][:2], course[k + 1][:2], bulge)
                outline = lambda points, c=centre, r=radius, w=b["width"]: on_band(points, c, r, w)
            else:
                outline = band(course[k][:2], course[k + 1][:2], b["width"])
            wanted.append(("beams", outline, f"{i} piece {k + 1}"))
    for i, s in enumerate(floor.get("slabs", [])):
        wanted.append(("slabs", corners(p[:2] for p in s["outline"]), i))
        for h in s.get("holes", []):
            wanted.append(("holes", corners(p[:2] for p in h), f"hole of {i}"))
    for i, o in enumerate(floor.get("openings", [])):
        wall = walls[o["wall"]]
        (x0, y0), (x1, y1) = wall["from"], wall["to"]
        length = math.hypot(x1 - x0, y1 - y0)
        ux, uy = (x1 - x0) / length, (y1 - y0) / length
        start = (x0 + ux * o["offset"], y0 + uy * o["offset"])
        end = (start[0] + ux * o["width"], start[1] + uy * o["width"])
        wanted.append((o["kind"], band(start, end, wall["thickness"]), i))
    return wanted


def drawn_outlines(path):
    """Per DXF name, the point lists its entities' proxy graphics draw; and the member entities
    that draw nothing."""
    doc = ezdxf.readfile(path)
    drawn, blank = {}, []
    for entity in doc.modelspace():
        name = entity.dxftype()
        if not name.startswith("KVAC"):
            continue
        shown = list(entity.virtual_entities())
        if not shown:
            blank.append(f"{name} {entity.dxf.handle}")
        for part in shown:
            if part.dxftype() in ("POLYLINE", "LWPOLYLINE"):
                drawn.setdefault(name, []).append([(p[0], p[1]) for p in part.points()])
    return drawn, blank


def main():
    host, description = sys.argv[1], Path(sys.argv[2])
    floor = json.loads(description.read_text(encoding="utf-8"))["floors"][0]
    with tempfile.TemporaryDirectory(prefix="dxf-members-") as scratch:
        project, script, dxf = Path(scratch) / "p", Path(scratch) / "none.scr", Path(scratch) / "floor.dxf"
        script.write_text("", encoding="utf-8")
        subprocess.run([host, "build", str(description), str(project)], check=True)
        subprocess.run([host, "run", str(project), "--floor", floor["name"], "--script", str(script),
                        "--dxf", str(dxf)], check=True, stdout=subprocess.DEVNULL)
        drawn, blank = drawn_outlines(dxf)
    def shown(kind, outline):
        found = drawn.get(DXF_NAMES[kind], [])
        if callable(outline):
            return any(outline(points) for points in found)
        return any(corners(points) == outline for points in found)

    missing = [f"member {what} of \"{kind}\"" for kind, outline, what in expected_outlines(floor)
               if not shown(kind, outline)]
    for entity in blank:
        print(f"{entity}: no proxy graphics", file=sys.stderr)
    for member in missing:
        print(f"{member}: its outline is not in the DXF", file=sys.stderr)
    return 1 if missing or blank else 0


if __name__ == "__main__":
    sys.exit(main())
