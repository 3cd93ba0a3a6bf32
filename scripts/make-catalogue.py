#!/usr/bin/python3
"""Writes the parts catalogue the program ships: data/datalib/scene/scene.idx,
one DXF plan symbol per part, and the cell library data/celldata.cdt, whose
entry n is the plan symbol that the index's symbol number n points to (entry 0
is a plain square, for parts the index does not know).

Run it from the repository root after changing a part; the files it writes are
committed. Symbols are drawn in millimetres at the part's default size,
centred on the origin, x along the width and y along the depth. Fittings put
the room side (where doors swing) at +y; fixtures put their back, the wall, at
+y. Layers carry meaning for the program:
  1  outlines; closed loops are filled white and hide the floor below
  3  detail lines drawn over the fills
  6  lines and arcs outside the wall band (swings, bay projections): they keep
     their proportions and do not count for the symbol's extent
  7  small solid marks, filled dark
"""

import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENE = os.path.join(ROOT, "data", "datalib", "scene")


class Symbol:
    def __init__(self):
        self.entities = []
        self.layers = set()

    def _add(self, name, layer, pairs):
        self.layers.add(layer)
        self.entities.append((name, layer, pairs))

    def line(self, layer, x1, y1, x2, y2):
        self._add("LINE", layer, [(10, x1), (20, y1), (30, 0), (11, x2), (21, y2), (31, 0)])

    def chain(self, layer, points, closed=True):
        """Lines each starting where the last ended; on layer 1 a closed chain
        becomes one filled polygon."""
        pts = list(points) + ([points[0]] if closed else [])
        for a, b in zip(pts, pts[1:]):
            self.line(layer, a[0], a[1], b[0], b[1])

    def rect(self, layer, x1, y1, x2, y2):
        self.chain(layer, [(x1, y1), (x2, y1), (x2, y2), (x1, y2)])

    def circle(self, layer, x, y, r):
        self._add("CIRCLE", layer, [(10, x), (20, y), (30, 0), (40, r)])

    def arc(self, layer, x, y, r, a1, a2):
        self._add("ARC", layer, [(10, x), (20, y), (30, 0), (40, r), (50, a1), (51, a2)])

    def polygon(self, layer, points):
        """A closed polyline (last vertex repeats the first): one filled polygon."""
        self._add("POLYLINE", layer, list(points) + [points[0]])

    def text(self):
        out = []

        def pair(code, value):
            if isinstance(value, float):
                value = ("%.3f" % value).rstrip("0").rstrip(".")
                if value == "-0":
                    value = "0"
            out.append("%3d" % code)
            out.append(str(value))

        pair(0, "SECTION"); pair(2, "HEADER"); pair(9, "$ACADVER"); pair(1, "AC1009"); pair(0, "ENDSEC")
        pair(0, "SECTION"); pair(2, "TABLES")
        pair(0, "TABLE"); pair(2, "LAYER"); pair(70, len(self.layers))
        for layer in sorted(self.layers):
            pair(0, "LAYER"); pair(2, layer); pair(70, 0); pair(62, 7); pair(6, "CONTINUOUS")
        pair(0, "ENDTAB"); pair(0, "ENDSEC")
        pair(0, "SECTION"); pair(2, "ENTITIES")
        for name, layer, data in self.entities:
            if name == "POLYLINE":
                pair(0, "POLYLINE"); pair(8, layer); pair(66, 1)
                pair(10, 0.0); pair(20, 0.0); pair(30, 0.0); pair(70, 0)
                for x, y in data:
                    pair(0, "VERTEX"); pair(8, layer)
                    pair(10, float(x)); pair(20, float(y)); pair(30, 0.0)
                pair(0, "SEQEND"); pair(8, layer)
            else:
                pair(0, name); pair(8, layer)
                for code, value in data:
                    pair(code, float(value))
        pair(0, "ENDSEC"); pair(0, "EOF")
        return "\r\n".join(out) + "\r\n"


def ellipse(cx, cy, rx, ry, a0, a1, steps=16):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def rounded_rect(x1, y1, x2, y2, r, steps=4):
    pts = []
    for cx, cy, a in ((x2 - r, y1 + r, 270), (x2 - r, y2 - r, 0), (x1 + r, y2 - r, 90), (x1 + r, y1 + r, 180)):
        pts += ellipse(cx, cy, r, r, a, a + 90, steps)
    return pts


# ---- fittings -------------------------------------------------------------

def opening(s, w, d):
    """The opening in the wall: a white rectangle that hides the wall's fill."""
    s.rect("1", -w / 2, -d / 2, w / 2, d / 2)


def hinged_leaf(s, d, hinge_x, length, towards):
    """A door leaf standing open at 90 degrees on the room side, with its swing."""
    y = d / 2
    s.line("6", hinge_x, y, hinge_x, y + length)
    s.line("6", hinge_x + 35 * towards, y, hinge_x + 35 * towards, y + length)
    s.line("6", hinge_x, y + length, hinge_x + 35 * towards, y + length)
    if towards > 0:
        s.arc("6", hinge_x, y, length, 0, 90)
    else:
        s.arc("6", hinge_x, y, length, 90, 180)


def hinged_door(w, d, leaves):
    """leaves: (hinge side -1 left / +1 right, leaf length)."""
    s = Symbol()
    opening(s, w, d)
    for side, length in leaves:
        hinge = side * w / 2
        hinged_leaf(s, d, hinge, length, -side)
    return s


def sliding_panels(s, w, d, count, track_gap=30, overlap=40, thickness=20, same_track=False):
    pitch = w / count
    for i in range(count):
        x1 = -w / 2 + i * pitch - (overlap / 2 if i > 0 else 0)
        x2 = -w / 2 + (i + 1) * pitch + (overlap / 2 if i < count - 1 else 0)
        if same_track:
            x1, x2 = -w / 2 + i * pitch, -w / 2 + (i + 1) * pitch
            y = 0
        else:
            y = track_gap / 2 if i % 2 == 0 else -track_gap / 2
        s.rect("3", x1, y - thickness / 2, x2, y + thickness / 2)


def arrow(s, x_from, x_to, y):
    s.line("3", x_from, y, x_to, y)
    head = 50 if x_to > x_from else -50
    s.line("3", x_to, y, x_to - head, y + 15)
    s.line("3", x_to, y, x_to - head, y - 15)


def sliding_window(w, d, panes):
    s = Symbol()
    opening(s, w, d)
    sliding_panels(s, w, d, panes)
    return s


def fixed_window(w, d):
    s = Symbol()
    opening(s, w, d)
    s.rect("3", -w / 2 + 20, -8, w / 2 - 20, 8)
    return s


def jalousie(w, d):
    s = Symbol()
    opening(s, w, d)
    blades = 6
    for i in range(blades):
        x = -w / 2 + (i + 0.5) * w / blades
        s.line("3", x - 40, -d / 4, x + 40, d / 4)
    s.line("3", -w / 2, 0, w / 2, 0)
    return s


def sliding_door(w, d, panels, direction):
    """direction -1: the panels open to the left, +1 to the right."""
    s = Symbol()
    opening(s, w, d)
    sliding_panels(s, w, d, panels, track_gap=40, overlap=30, thickness=30)
    arrow(s, -direction * w / 6, direction * w / 6, -d / 2 + 20)
    return s


def double_sliding_door(w, d):
    s = Symbol()
    opening(s, w, d)
    sliding_panels(s, w, d, 2, thickness=30, same_track=True)
    arrow(s, -w / 8, -w / 3, -d / 2 + 20)
    arrow(s, w / 8, w / 3, -d / 2 + 20)
    return s


def shuttered_window(w, d, panes, box_side):
    """A sliding window with a storm shutter on the outer face and its box beside the opening."""
    s = sliding_window(w, d, panes)
    y = -d / 2
    s.line("6", -w / 2, y - 25, w / 2, y - 25)
    box = w / panes
    x_in = box_side * w / 2
    x_out = x_in + box_side * box
    s.chain("6", [(x_in, y), (x_in, y - 70), (x_out, y - 70), (x_out, y)], closed=False)
    return s


def folding_door(w, d, sides):
    s = Symbol()
    opening(s, w, d)
    leaf_span = w / len(sides)
    for side in sides:
        hinge = side * w / 2
        tip = hinge - side * leaf_span
        mid = (hinge + tip) / 2
        s.chain("6", [(hinge, d / 2), (mid, d / 2 + leaf_span * 0.4), (tip, d / 2)], closed=False)
    return s


def accordion(w, d):
    s = Symbol()
    opening(s, w, d)
    folds = 12
    pts = [(-w / 2 + i * w / folds, (d / 4 if i % 2 else -d / 4)) for i in range(folds + 1)]
    s.chain("3", pts, closed=False)
    return s


def bay_window(w, d, projection, inset_left, inset_right, lattice=False):
    s = sliding_window(w, d, 2)
    y0 = -d / 2
    y1 = y0 - projection
    outline = [(-w / 2, y0), (-w / 2 + inset_left, y1), (w / 2 - inset_right, y1), (w / 2, y0)]
    s.chain("6", outline, closed=False)
    glass = [(x, y + (60 if y == y1 else 0)) for x, y in outline[1:3]]
    s.line("6", glass[0][0], glass[0][1], glass[1][0], glass[1][1])
    if lattice:
        for i in range(1, 8):
            x = -w / 2 + inset_left + i * (w - inset_left - inset_right) / 8
            s.line("6", x, y1, x, y1 + 60)
    return s


def bow_window(w, d, projection):
    s = sliding_window(w, d, 2)
    y0 = -d / 2
    radius = (w * w / 4 + projection * projection) / (2 * projection)
    cy = y0 - projection + radius
    half = math.degrees(math.asin(w / 2 / radius))
    s.arc("6", 0, cy, radius, 270 - half, 270 + half)
    s.arc("6", 0, cy, radius - 60, 270 - half * 0.9, 270 + half * 0.9)
    return s


# ---- fixtures -------------------------------------------------------------

def body(w, d):
    s = Symbol()
    s.rect("1", -w / 2, -d / 2, w / 2, d / 2)
    return s


def worktop(w, d):
    """A kitchen counter: its body and the line of the top's front edge."""
    s = body(w, d)
    s.line("3", -w / 2, -d / 2 + 30, w / 2, -d / 2 + 30)
    return s


def sink_bowl(s, cx, cy, w, d):
    s.polygon("3", rounded_rect(cx - w / 2, cy - d / 2, cx + w / 2, cy + d / 2, 60))
    s.circle("7", cx, cy, 30)


def gas_burner(s, x, y, r=90):
    s.circle("3", x, y, r)
    for a in (0, 90, 180, 270):
        s.line("3", x + r * 0.3 * math.cos(math.radians(a)), y + r * 0.3 * math.sin(math.radians(a)),
               x + r * 0.8 * math.cos(math.radians(a)), y + r * 0.8 * math.sin(math.radians(a)))


def electric_burner(s, x, y, r=90):
    s.circle("3", x, y, r)
    s.circle("3", x, y, r * 0.55)


def burner_layout(count, cx, cy, pitch_x, pitch_y):
    return {1: [(cx, cy)],
            2: [(cx - pitch_x, cy), (cx + pitch_x, cy)],
            3: [(cx - pitch_x, cy - pitch_y), (cx + pitch_x, cy - pitch_y), (cx, cy + pitch_y)],
            4: [(cx - pitch_x, cy - pitch_y), (cx + pitch_x, cy - pitch_y), (cx + pitch_x, cy + pitch_y),
                (cx - pitch_x, cy + pitch_y)]}[count]


def stove_top(w, d, count, burner):
    s = body(w, d)
    for x, y in burner_layout(count, 0, 0, w / 4, d / 5):
        burner(s, x, y, min(w, d) * 0.16)
    return s


def kitchen_unit(w, d, burners, stove_side, burner):
    """A counter of width w with a sink and, when burners > 0, a stove at one side."""
    s = worktop(w, d)
    sink_x = -stove_side * (w / 2 - 480) if burners else 0
    sink_bowl(s, sink_x, 0, 760, 420)
    if burners:
        cx = stove_side * (w / 2 - 330)
        for x, y in burner_layout(burners, cx, 0, 140 if burners > 1 else 0, 120):
            burner(s, x, y, 85)
    return s


def sink(w, d):
    s = body(w, d)
    sink_bowl(s, 0, 0, w - 80, d - 80)
    return s


def square_basin(w, d):
    s = body(w, d)
    s.polygon("3", rounded_rect(-w / 2 + 90, -d / 2 + 70, w / 2 - 90, d / 2 - 140, 80))
    s.circle("7", 0, 0, 20)
    return s


def round_basin(w, d):
    s = body(w, d)
    s.polygon("3", ellipse(0, -20, w * 0.33, d * 0.33, 0, 360, 24)[:-1])
    s.circle("7", 0, -20, 20)
    return s


def bath_tub(w, d):
    s = Symbol()
    s.polygon("1", rounded_rect(-w / 2, -d / 2, w / 2, d / 2, 40))
    s.polygon("3", rounded_rect(-w / 2 + 80, -d / 2 + 80, w / 2 - 80, d / 2 - 80, 120))
    s.circle("7", -w / 2 + 200, 0, 30)
    return s


def washer_pan(w, d):
    s = Symbol()
    s.polygon("1", rounded_rect(-w / 2, -d / 2, w / 2, d / 2, 40))
    s.polygon("3", rounded_rect(-w / 2 + 40, -d / 2 + 40, w / 2 - 40, d / 2 - 40, 40))
    s.circle("7", w / 2 - 110, d / 2 - 110, 35)
    return s


def western_toilet(w, d):
    s = Symbol()
    tank = 180
    s.polygon("1", rounded_rect(-w / 2, d / 2 - tank, w / 2, d / 2, 30))
    bowl_ry = (d - tank) / 2
    s.polygon("1", ellipse(0, -d / 2 + bowl_ry, w * 0.45, bowl_ry, 0, 360, 24)[:-1])
    s.polygon("3", ellipse(0, -d / 2 + bowl_ry + 20, w * 0.3, bowl_ry * 0.65, 0, 360, 24)[:-1])
    return s


def japanese_toilet(w, d):
    s = Symbol()
    s.polygon("1", rounded_rect(-w / 2, -d / 2, w / 2, d / 2, w / 2 - 1))
    s.polygon("3", rounded_rect(-w / 2 + 50, -d / 2 + 60, w / 2 - 50, d / 2 - 200, w / 2 - 51))
    s.arc("3", 0, -d / 2 + w / 2, w / 2 - 20, 180, 360)
    return s


def urinal(w, d):
    s = Symbol()
    s.polygon("1", [(-w / 2, d / 2)] + ellipse(0, d / 2, w / 2, d, 180, 360, 16)[1:-1] + [(w / 2, d / 2)])
    s.circle("7", 0, d / 2 - d * 0.45, 20)
    return s


def hand_basin(w, d):
    s = body(w, d)
    s.polygon("3", ellipse(0, -10, w * 0.35, d * 0.3, 0, 360, 20)[:-1])
    s.circle("7", 0, -10, 15)
    return s


def car(w, d):
    s = Symbol()
    s.polygon("1", rounded_rect(-w / 2 + 40, -d / 2, w / 2 - 40, d / 2, 300, 6))
    for sx in (-1, 1):
        for sy in (-1, 1):
            # the tyres stand out of the body by 40 mm and mark the car's full width
            x = sx * w / 2
            y = sy * (d / 2 - 800)
            s.rect("7", min(x, x - sx * 120), y - 320, max(x, x - sx * 120), y + 320)
    # windscreen, roof and rear window
    s.chain("3", [(-w / 2 + 200, d / 2 - 1300), (-w / 2 + 320, d / 2 - 900),
                  (w / 2 - 320, d / 2 - 900), (w / 2 - 200, d / 2 - 1300)], closed=False)
    s.rect("3", -w / 2 + 220, -d / 2 + 1100, w / 2 - 220, d / 2 - 1350)
    s.chain("3", [(-w / 2 + 220, -d / 2 + 1100), (-w / 2 + 320, -d / 2 + 800),
                  (w / 2 - 320, -d / 2 + 800), (w / 2 - 220, -d / 2 + 1100)], closed=False)
    return s


def plant(w, d, lobes):
    """A shrub seen from above; an even number of lobes reaches the full width."""
    s = Symbol()
    r = min(w, d) / 2
    pts = []
    steps = lobes * 6
    for i in range(steps):
        a = 2 * math.pi * i / steps
        rr = r * (0.85 + 0.15 * math.cos(lobes * a))
        pts.append((rr * math.cos(a) * w / (2 * r), rr * math.sin(a) * d / (2 * r)))
    s.polygon("1", pts)
    for i in range(lobes):
        a = 2 * math.pi * i / lobes
        s.line("3", 0, 0, r * 0.6 * math.cos(a) * w / (2 * r), r * 0.6 * math.sin(a) * d / (2 * r))
    s.circle("7", 0, 0, r * 0.08)
    return s


def refrigerator(w, d):
    s = body(w, d)
    s.line("3", -w / 2, -d / 2 + 60, w / 2, -d / 2 + 60)
    s.line("3", -w / 2, -d / 2 + 60, w / 2, d / 2)
    s.line("3", w / 2, -d / 2 + 60, -w / 2, d / 2)
    return s


def shoe_cabinet(w, d):
    s = body(w, d)
    s.line("3", -w / 2, -d / 2, w / 2, d / 2)
    s.line("3", w / 2, -d / 2, -w / 2, d / 2)
    return s


def air_conditioner(w, d):
    s = body(w, d)
    for i in range(1, 4):
        y = -d / 2 + i * d / 8
        s.line("3", -w / 2 + 40, y, w / 2 - 40, y)
    return s


def board(w, d):
    return body(w, d)


def half_disc(w, d, flat_at_back):
    s = Symbol()
    if flat_at_back:
        pts = ellipse(0, d / 2, w / 2, d, 180, 360, 24)
    else:
        pts = ellipse(0, -d / 2, w / 2, d, 0, 180, 24)
    s.polygon("1", pts[:-1] + [pts[-1]])
    return s


def quarter_disc(w, d, corner_side):
    """A quarter disc whose square corner is at the back on the given side."""
    s = Symbol()
    cx = corner_side * w / 2
    start = 180 if corner_side > 0 else 270
    pts = [(cx, d / 2)] + ellipse(cx, d / 2, w, d, start, start + 90, 16)
    s.polygon("1", pts)
    return s


def rounded_board(w, d, round_front):
    s = Symbol()
    if round_front:
        pts = [(-w / 2, d / 2)] + ellipse(0, d / 2, w / 2, d, 180, 360, 24)[1:-1] + [(w / 2, d / 2)]
        s.polygon("1", pts)
        s.line("3", -w / 2, d / 2 - 30, w / 2, d / 2 - 30)
    else:
        s.polygon("1", rounded_rect(-w / 2, -d / 2, w / 2, d / 2, d / 2 - 1, 8))
    return s


# ---- tatami ---------------------------------------------------------------

UNIT = 910

# Mats of each layout as (x1, y1, x2, y2) in grid units of 910 mm.
TATAMI = {
    0xA000: (1, 1, [(0, 0, 1, 1)]),
    0xA001: (2, 1, [(0, 0, 2, 1)]),
    0xA002: (3, 1, [(0, 0, 2, 1), (2, 0, 3, 1)]),
    0xA003: (3, 2, [(0, 0, 1, 2), (1, 0, 3, 1), (1, 1, 3, 2)]),
    0xA004: (3, 3, [(0, 0, 1, 2), (1, 0, 2, 2), (2, 0, 3, 2), (0, 2, 2, 3), (2, 2, 3, 3)]),
    0xA005: (3, 3, [(0, 0, 2, 1), (2, 0, 3, 2), (1, 2, 3, 3), (0, 1, 1, 3), (1, 1, 2, 2)]),
    0xA006: (4, 3, [(0, 0, 2, 1), (2, 0, 4, 1), (0, 1, 1, 3), (1, 1, 3, 2), (1, 2, 3, 3), (3, 1, 4, 3)]),
    0xA007: (5, 3, [(0, 0, 2, 1), (2, 0, 4, 1), (0, 1, 1, 3), (1, 1, 3, 2), (1, 2, 3, 3), (3, 1, 4, 3),
                    (4, 0, 5, 2), (4, 2, 5, 3)]),
    0xA008: (4, 4, [(0, 0, 2, 1), (2, 0, 4, 1), (0, 3, 2, 4), (2, 3, 4, 4), (0, 1, 1, 3), (3, 1, 4, 3),
                    (1, 1, 3, 2), (1, 2, 3, 3)]),
    0xA009: (5, 4, [(0, 0, 2, 1), (2, 0, 4, 1), (0, 3, 2, 4), (2, 3, 4, 4), (0, 1, 1, 3), (3, 1, 4, 3),
                    (1, 1, 3, 2), (1, 2, 3, 3), (4, 0, 5, 2), (4, 2, 5, 4)]),
    0xA00A: (6, 4, [(0, 0, 2, 1), (2, 0, 4, 1), (0, 3, 2, 4), (2, 3, 4, 4), (0, 1, 1, 3), (3, 1, 4, 3),
                    (1, 1, 3, 2), (1, 2, 3, 3), (4, 0, 5, 2), (4, 2, 5, 4), (5, 0, 6, 2), (5, 2, 6, 4)]),
    0xA00B: (4, 1, [(0, 0, 2, 1), (2, 0, 4, 1)]),
    0xA00C: (2, 2, [(0, 0, 2, 1), (0, 1, 2, 2)]),
    0xA00D: (4, 2, [(0, 0, 1, 2), (1, 0, 3, 1), (1, 1, 3, 2), (3, 0, 4, 2)]),
}

TATAMI_NAMES = {0xA000: "半畳", 0xA001: "畳１帖", 0xA002: "畳１．５帖", 0xA003: "畳３帖", 0xA004: "畳４．５帖 並べ敷き",
                0xA005: "畳４．５帖", 0xA006: "畳６帖", 0xA007: "畳７．５帖", 0xA008: "畳８帖", 0xA009: "畳１０帖",
                0xA00A: "畳１２帖", 0xA00B: "畳２帖 縦", 0xA00C: "畳２帖", 0xA00D: "畳４帖"}


def tatami(code):
    cols, rows, mats = TATAMI[code]
    s = Symbol()
    ox, oy = cols * UNIT / 2, rows * UNIT / 2
    for x1, y1, x2, y2 in mats:
        s.rect("1", x1 * UNIT - ox, y1 * UNIT - oy, x2 * UNIT - ox, y2 * UNIT - oy)
    return s, cols * UNIT, rows * UNIT


# ---- the cell library -----------------------------------------------------

def cell_record(origin, size, brush, pen):
    """The base record every cell ends with."""
    return ("Cell\n"
            "\tOrigin\t%.6f\t%.6f\n" % origin +
            "\tSize\t%.6f\t%.6f\n" % size +
            "\tSizeMax\t100000.000000\t100000.000000\n"
            "\tSizeMin\t0.000000\t0.000000\n"
            "\tbrush\t0\t%x\t4\n" % brush +
            "\tpen\t0\t1\t1\t%x\n" % pen +
            "\trop\t13\n\tvisible\t1\n\ttransform\t0\n\trotate\t0.000000\n"
            "Cell_end\r\n")


def poly_record(points, close, fill, brush):
    out = "CellPoly\r\n\tClose\t%d\r\n\tFill\t%d\r\npoints {\r\n" % (close, fill)
    out += "".join("\t%.6f\t%.6f\r\n" % p for p in points)
    out += "} // end_points\r\n" + cell_record((0, 0), (1, 1), brush, 0) + "CellPoly_end\r\n"
    return out


def arc_record(points, start, end, close, fill, brush):
    return ("CellArc\r\n\tStart\t%.6f\r\n\tEnd\t%.6f\r\n" % (start, end) +
            poly_record(points, close, fill, brush) + "CellArc_end\r\n")


def symbol_cells(symbol, w, d):
    """The symbol's entities as cell records in the unit box of a w x d part."""
    unit = lambda x, y: (x / w, y / d)
    fill_of = lambda layer: 0x0A0A0A if layer == "7" else 0xFFFFFF
    records = []
    chain = []  # consecutive layer-1 and layer-7 lines that close into a filled polygon

    def flush():
        for a, b in chain:
            records.append(poly_record([unit(*a), unit(*b)], 0, 0, 0xFFFFFF))
        chain.clear()

    # The fills first, as the program copies the DXF layers, then the details.
    for pass_layers in (("1", "7"), ("3", "6")):
        for name, layer, data in symbol.entities:
            if layer not in pass_layers:
                continue
            if name == "LINE":
                values = dict(data)
                a, b = (values[10], values[20]), (values[11], values[21])
                if layer in ("1", "7"):
                    if chain and chain[-1][1] != a:
                        flush()
                    chain.append((a, b))
                    if b == chain[0][0]:
                        points = [unit(*p) for p, _ in chain] + [unit(*chain[0][0])]
                        records.append(poly_record(points, 1, 1, fill_of(layer)))
                        chain.clear()
                    continue
                flush()
                records.append(poly_record([unit(*a), unit(*b)], 0, 0, 0xFFFFFF))
            elif name in ("CIRCLE", "ARC"):
                flush()
                values = dict(data)
                cx, cy, r = values[10], values[20], values[40]
                start, end = (0.0, 360.0) if name == "CIRCLE" else (values[50], values[51])
                if end < start:
                    end += 360
                points = [unit(*p) for p in ellipse(cx, cy, r, r, start, end, 24)]
                filled = 1 if name == "CIRCLE" and layer in ("1", "7") else 0
                records.append(arc_record(points, start, end, filled, filled, fill_of(layer)))
            elif name == "POLYLINE":
                flush()
                records.append(poly_record([unit(*p) for p in data], 1, 1, fill_of(layer)))
        flush()
    return records


def compound_record(number, about, children):
    return ("CellCompoEx\r\n\tNumber\t%d\t0\r\n\tAbout\t%s\r\n" % (number, about) +
            "CellCompo\r\n\tCompoType\t3\r\nCellArray {\r\n" + "".join(children) + "} //CellArray\r\n" +
            cell_record((0, 0), (1, 1), 0xFFFFFF, 0) + "CellCompo_end\r\nCellCompoEx_end\n")


def cell_library(parts):
    square = Symbol()
    square.rect("1", -0.5, -0.5, 0.5, 0.5)
    entries = [compound_record(0, "square", symbol_cells(square, 1, 1))]
    for number, (code, name, path, ptype, flag, w, d, h, symbol) in enumerate(parts, start=1):
        entries.append(compound_record(number, name, symbol_cells(symbol, w, d)))
    return "CellLib\na_CellLib\n" + "".join(entries) + "a_CellLib_end\n"


# ---- the catalogue --------------------------------------------------------

# (code, file, catalogue path, part type, placement flag, width, depth, height, symbol)
PARTS = []


def part(code, name, path, ptype, flag, w, d, h, symbol):
    PARTS.append((code, name, path, ptype, flag, w, d, h, symbol))


def fittings():
    D = 150
    part(0x9500, "door_hinged_l", "建具\\ドア\\開き戸 左", 1, 0, 780, D, 2000, hinged_door(780, D, [(-1, 780)]))
    part(0x9502, "door_hinged_r", "建具\\ドア\\開き戸 右", 1, 0, 780, D, 2000, hinged_door(780, D, [(1, 780)]))
    part(0x940B, "door_unequal_l", "建具\\ドア\\親子ドア 左", 1, 0, 1200, D, 2000,
         hinged_door(1200, D, [(-1, 800), (1, 400)]))
    part(0x940D, "door_unequal_r", "建具\\ドア\\親子ドア 右", 1, 0, 1200, D, 2000,
         hinged_door(1200, D, [(1, 800), (-1, 400)]))
    part(0x940F, "door_double", "建具\\ドア\\両開き", 1, 0, 1600, D, 2000,
         hinged_door(1600, D, [(-1, 800), (1, 800)]))
    part(0x9706, "window_2", "建具\\窓\\引違い窓 ２枚", 6, 0, 1690, D, 1100, sliding_window(1690, D, 2))
    part(0x9708, "window_3", "建具\\窓\\引違い窓 ３枚", 6, 0, 2550, D, 1100, sliding_window(2550, D, 3))
    part(0x9704, "window_4", "建具\\窓\\引違い窓 ４枚", 6, 0, 3400, D, 1100, sliding_window(3400, D, 4))
    part(0x961A, "window_fixed", "建具\\窓\\はめ殺し窓", 7, 0, 780, D, 600, fixed_window(780, D))
    part(0x9620, "window_jalousie", "建具\\窓\\ジャロジー窓", 7, 0, 640, D, 900, jalousie(640, D))
    part(0xA130, "slide_1_l", "建具\\片引き戸\\片引き戸 １枚 左", 1, 0, 820, D, 2000, sliding_door(820, D, 1, -1))
    part(0xA131, "slide_1_r", "建具\\片引き戸\\片引き戸 １枚 右", 1, 0, 820, D, 2000, sliding_door(820, D, 1, 1))
    part(0xA140, "slide_2_l", "建具\\片引き戸\\片引き戸 ２枚 左", 1, 0, 1640, D, 2000, sliding_door(1640, D, 2, -1))
    part(0xA141, "slide_2_r", "建具\\片引き戸\\片引き戸 ２枚 右", 1, 0, 1640, D, 2000, sliding_door(1640, D, 2, 1))
    part(0xA142, "slide_3_l", "建具\\片引き戸\\片引き戸 ３枚 左", 1, 0, 2550, D, 2000, sliding_door(2550, D, 3, -1))
    part(0xA143, "slide_3_r", "建具\\片引き戸\\片引き戸 ３枚 右", 1, 0, 2550, D, 2000, sliding_door(2550, D, 3, 1))
    part(0xA144, "slide_double", "建具\\片引き戸\\両引き戸", 1, 0, 1820, D, 2000, double_sliding_door(1820, D))
    part(0x9739, "shutter_2_l", "建具\\雨戸付き\\雨戸付き窓 ２枚 左", 6, 0, 1690, D, 1100,
         shuttered_window(1690, D, 2, -1))
    part(0x9738, "shutter_2_r", "建具\\雨戸付き\\雨戸付き窓 ２枚 右", 6, 0, 1690, D, 1100,
         shuttered_window(1690, D, 2, 1))
    part(0x973F, "shutter_3_l", "建具\\雨戸付き\\雨戸付き窓 ３枚 左", 6, 0, 2550, D, 1100,
         shuttered_window(2550, D, 3, -1))
    part(0x973E, "shutter_3_r", "建具\\雨戸付き\\雨戸付き窓 ３枚 右", 6, 0, 2550, D, 1100,
         shuttered_window(2550, D, 3, 1))
    part(0x920E, "shutter_4_l", "建具\\雨戸付き\\雨戸付き掃出し窓 ４枚 左", 1, 0, 3400, D, 1800,
         shuttered_window(3400, D, 4, -1))
    part(0x930E, "shutter_4_r", "建具\\雨戸付き\\雨戸付き掃出し窓 ４枚 右", 1, 0, 3400, D, 1800,
         shuttered_window(3400, D, 4, 1))
    part(0xA360, "fold_single_l", "建具\\折れ戸\\片折れ戸 左", 1, 0, 780, D, 2000, folding_door(780, D, [-1]))
    part(0xA341, "fold_single_r", "建具\\折れ戸\\片折れ戸 右", 1, 0, 780, D, 2000, folding_door(780, D, [1]))
    part(0xA344, "fold_double", "建具\\折れ戸\\折れ戸", 1, 0, 1640, D, 2000, folding_door(1640, D, [-1, 1]))
    part(0x9100, "accordion", "建具\\折れ戸\\アコーディオンドア", 1, 0, 1640, D, 2000, accordion(1640, D))
    part(0x9617, "bay", "建具\\出窓\\出窓", 3, 0, 1690, D, 1100, bay_window(1690, D, 450, 300, 300))
    part(0x960F, "bay_lattice", "建具\\出窓\\格子出窓", 3, 0, 1690, D, 1100,
         bay_window(1690, D, 450, 300, 300, lattice=True))
    part(0x9640, "bay_square_l", "建具\\出窓\\角出窓 左", 3, 0, 1690, D, 1100, bay_window(1690, D, 450, 0, 300))
    part(0x9619, "bay_square_r", "建具\\出窓\\角出窓 右", 3, 0, 1690, D, 1100, bay_window(1690, D, 450, 300, 0))
    part(0xA325, "bow", "建具\\出窓\\ボーウインドウ", 3, 0, 2550, D, 1100, bow_window(2550, D, 500))


def fixtures():
    K = "備品\\キッチン\\"
    part(0x9C05, "kitchen_worktop", K + "調理台", 2, 0, 900, 650, 850, worktop(900, 650))
    part(0x9C49, "kitchen_counter", K + "流し台", 2, 0, 1800, 650, 850, worktop(1800, 650))
    part(0xC000, "kitchen_counter_free", K + "流し台 多角形", 2, 0, 1800, 650, 850, worktop(1800, 650))
    part(0x9C51, "kitchen_sink", K + "シンク", 2, 0, 800, 450, 200, sink(800, 450))
    part(0x9D47, "kitchen_stove", K + "コンロ", 2, 0, 600, 500, 100, stove_top(600, 500, 2, gas_burner))
    part(0xFFE0, "kitchen_stove_electric", K + "電気コンロ", 2, 0, 600, 500, 100,
         stove_top(600, 500, 2, electric_burner))
    part(0x9C40, "kitchen_unit_150", K + "流し台 150", 2, 0, 1500, 650, 850, kitchen_unit(1500, 650, 0, 0, None))
    part(0x9C19, "kitchen_unit_180", K + "流し台 180", 2, 0, 1800, 650, 850, kitchen_unit(1800, 650, 0, 0, None))
    part(0x9C41, "kitchen_unit_240", K + "流し台 240", 2, 0, 2400, 650, 850, kitchen_unit(2400, 650, 0, 0, None))

    for kind, burner, folder, codes in (
            ("gas", gas_burner, "備品\\コンロ\\", {(1, -1): 0x9C43, (1, 1): 0x9C52, (2, -1): 0x9C45, (2, 1): 0x9C53,
                                                  (3, -1): 0x9C48, (3, 1): 0x9C46, (4, -1): 0x9C47, (4, 1): 0x9C54}),
            ("electric", electric_burner, "備品\\電気コンロ\\",
             {(1, -1): 0x9C50, (1, 1): 0x9C5B, (2, -1): 0x9C59, (2, 1): 0x9C5A,
              (3, -1): 0x9C55, (3, 1): 0x9C58, (4, -1): 0x9C56, (4, 1): 0x9C57})):
        for (count, side), code in codes.items():
            width = {1: 1500, 2: 1800, 3: 2400, 4: 2400}[count]
            label = ("%d%s%d口%s" % (width // 10, "ｶﾞｽｺﾝﾛ" if kind == "gas" else "電気ｺﾝﾛ", count,
                                     "左" if side < 0 else "右"))
            name = "%s_%d_%d_%s" % (kind, width // 10, count, "l" if side < 0 else "r")
            part(code, name, folder + label, 2, 0, width, 650, 850, kitchen_unit(width, 650, count, side, burner))

    B = "備品\\浴室洗面トイレ\\"
    part(0x9825, "basin_square", B + "角型洗面台", 2, 0, 750, 550, 1900, square_basin(750, 550))
    part(0x9830, "basin_round", B + "丸型洗面台", 2, 0, 600, 500, 850, round_basin(600, 500))
    part(0x9810, "bath_tub", B + "浴槽", 2, 0, 1600, 800, 550, bath_tub(1600, 800))
    part(0x9818, "washer_pan", B + "洗濯パン", 2, 0, 640, 640, 100, washer_pan(640, 640))
    part(0x9F04, "toilet_western", B + "洋式便器", 2, 0, 400, 700, 750, western_toilet(400, 700))
    part(0x9F01, "toilet_japanese", B + "和式便器", 2, 0, 400, 750, 200, japanese_toilet(400, 750))
    part(0x9F05, "urinal", B + "小便器", 2, 0, 350, 350, 600, urinal(350, 350))
    part(0x9F00, "hand_basin", B + "手洗い器", 2, 0, 400, 250, 800, hand_basin(400, 250))

    C = "備品\\車・植栽\\"
    part(0x9C90, "car", C + "車", 2, 0, 1700, 4500, 1500, car(1700, 4500))
    part(0x9C91, "plant_1", C + "植栽1", 2, 0, 1000, 1000, 2000, plant(1000, 1000, 8))
    part(0x9C92, "plant_2", C + "植栽2", 2, 0, 600, 600, 1000, plant(600, 600, 6))

    O = "備品\\その他\\"
    part(0x9C1C, "refrigerator", O + "冷蔵庫", 2, 0, 650, 650, 1800, refrigerator(650, 650))
    part(0x9A02, "shoe_cabinet", O + "下駄箱", 2, 0, 900, 400, 1000, shoe_cabinet(900, 400))
    part(0xA019, "air_conditioner", O + "壁掛けクーラー", 11, 0, 800, 250, 280, air_conditioner(800, 250))
    part(0xA020, "board", O + "板", 5, 0, 900, 300, 20, board(900, 300))
    part(0xA025, "half_disc_back", O + "半円板", 5, 0, 900, 450, 20, half_disc(900, 450, True))
    part(0xA021, "half_disc_front", O + "半円板 前", 5, 0, 900, 450, 20, half_disc(900, 450, False))
    part(0xA022, "quarter_disc_l", O + "半円板1", 5, 0, 450, 450, 20, quarter_disc(450, 450, -1))
    part(0xA023, "quarter_disc_r", O + "半円板2", 5, 0, 450, 450, 20, quarter_disc(450, 450, 1))
    part(0xA026, "round_board_front", O + "半円板3", 5, 0, 900, 450, 20, rounded_board(900, 450, True))
    part(0xA024, "round_board", O + "半円板3 両端", 5, 0, 900, 300, 20, rounded_board(900, 300, False))

    for code in sorted(TATAMI):
        symbol, w, d = tatami(code)
        part(code, "tatami_%02d" % (code - 0xA000), "備品\\畳\\" + TATAMI_NAMES[code], 2, 0, w, d, 60, symbol)


def main():
    fittings()
    fixtures()
    os.makedirs(SCENE, exist_ok=True)
    for old in os.listdir(SCENE):
        if old.lower().endswith(".dxf"):
            os.remove(os.path.join(SCENE, old))
    lines = ["#", "# 部品ライブラリ インデックス",
             "# ＜番号＞,＜ファイル名＞,＜分類＼名称＞,＜種類＞,＜配置＞,＜幅＞,＜奥行き＞,＜高さ＞,＜図形番号＞", "#"]
    for number, (code, name, path, ptype, flag, w, d, h, symbol) in enumerate(PARTS, start=1):
        lines.append("0x%04X,%s,%s,%d,%d,%g,%g,%g,%d" % (code, name, path, ptype, flag, w, d, h, number))
        with open(os.path.join(SCENE, name + ".dxf"), "w", encoding="ascii", newline="") as f:
            f.write(symbol.text())
    with open(os.path.join(SCENE, "scene.idx"), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp932"))
    with open(os.path.join(ROOT, "data", "celldata.cdt"), "w", encoding="ascii", newline="") as f:
        f.write(cell_library(PARTS))
    print("%d parts" % len(PARTS), file=sys.stderr)


if __name__ == "__main__":
    main()
