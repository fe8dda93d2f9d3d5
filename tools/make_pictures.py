#!/usr/bin/env python3
"""Draws the pictures of the unit drawing into share/pictures/.

Every section picture is a side view of the section (air flowing from left to right): the casing
outline with its panels and the symbol of the component inside. The view box is as wide as the
kind's picture width in percent of the drawing height, so that a picture drawn to the section's
height keeps its proportions; the "vert" variant is the same section turned to let the air rise
(the column over a split fan). Beside them: the end panels of a run, the dampers, joints and
grilles of the mixing boxes, and the status marks (PNG).

Run from anywhere: python3 tools/make_pictures.py  (rewrites every file it owns, deletes none).
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "share", "pictures")

# One palette and one set of line widths for every picture.
CASING = "#2f3b45"      # casing outline and component outlines
PANEL = "#a9b4bc"       # inner panel line, secondary lines
FILL = "#f6f8f9"        # casing inside
METAL = "#dfe5e9"       # sheet-metal parts
COLD = "#2d6fb7"
HOT = "#c8402f"
ELECTRIC = "#e08a00"
RECOVERY = "#3c9a5f"
WATER = "#3a9ad9"
MEDIA = "#eadcae"       # filter media
MEDIA_LINE = "#8b7a3e"
UV = "#7b4bc4"
DAMPER = {"": "#3c8f5a", "BLU": COLD, "GIALLO": "#d9a400"}
W_CASING = 1.6
W_PART = 1.0
W_FINE = 0.6

# Section kinds: base picture name (FILEGEN of the demo catalogue) and picture width (percent of
# the drawing height). Kinds without a base name have no picture.
KINDS = [
    ("battdx", 60), ("battcond", 60), ("battfredda", 60), ("battcalda", 60), ("battelettrica", 60),
    ("camera1", 20), ("camera2", 20), ("camera3", 20),
    ("filtrocarbone", 50), ("filtrocelle", 20), ("filtrotasche", 50), ("filtrocelletasche", 50),
    ("filtroassoluto", 45), ("filtrorotativo", 50), ("multizona", 120), ("plenum", 40),
    ("umidvapore", 20), ("umidpacco", 20), ("umidugelli", 20), ("silenziatore", 40),
    ("ventilatore", 120), ("recstatico", 130), ("recrotativo", 100), ("plenumvent", 40),
    ("giunzione", 20), ("ispezione", 40), ("battrecupero", 60), ("filtroelettrostatico", 50),
    ("tunneluv", 60),
]

# Damper positions of the mixing boxes, as the picture parts name them: front (end face), top,
# side, opposite side, top at the rear. Slot 1 is the first damper, slot 2 the second.
POSITIONS = ["F", "S", "L", "O", "R"]
MIXING_SLOTS = {"camera1": [1], "camera2": [1, 2], "camera3": [2]}


def num(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def attrs(**kw):
    return " ".join('%s="%s"' % (k.replace("_", "-"), num(v) if isinstance(v, float) else v)
                    for k, v in kw.items())


def rect(x, y, w, h, fill="none", stroke=CASING, sw=W_PART, **kw):
    return "<rect %s/>" % attrs(x=float(x), y=float(y), width=float(w), height=float(h), fill=fill,
                                stroke=stroke, stroke_width=float(sw), **kw)


def line(x1, y1, x2, y2, stroke=CASING, sw=W_PART, **kw):
    return "<line %s/>" % attrs(x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2), stroke=stroke,
                                stroke_width=float(sw), stroke_linecap="round", **kw)


def poly(points, fill="none", stroke=CASING, sw=W_PART, closed=False, **kw):
    tag = "polygon" if closed else "polyline"
    pts = " ".join("%s,%s" % (num(float(x)), num(float(y))) for x, y in points)
    return "<%s %s/>" % (tag, attrs(points=pts, fill=fill, stroke=stroke, stroke_width=float(sw),
                                    stroke_linejoin="round", **kw))


def circle(cx, cy, r, fill="none", stroke=CASING, sw=W_PART, **kw):
    return "<circle %s/>" % attrs(cx=float(cx), cy=float(cy), r=float(r), fill=fill, stroke=stroke,
                                  stroke_width=float(sw), **kw)


def path(d, fill="none", stroke=CASING, sw=W_PART, **kw):
    return "<path %s/>" % attrs(d=d, fill=fill, stroke=stroke, stroke_width=float(sw),
                                stroke_linejoin="round", stroke_linecap="round", **kw)


def svg(width, height, body):
    head = ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            'width="%s" height="%s" viewBox="0 0 %s %s">' % (num(width), num(height), num(width), num(height)))
    return head + "\n" + "\n".join(body) + "\n</svg>\n"


# ---- the casing every section shares ------------------------------------------------------------

def casing(w):
    return [rect(0.8, 0.8, w - 1.6, 98.4, fill=FILL, sw=W_CASING),
            rect(3.5, 3.5, w - 7, 93, stroke=PANEL, sw=W_FINE)]


def drain_pan(x0, x1):
    return [poly([(x0, 90), (x0 + 1.5, 95), (x1 - 1.5, 95), (x1, 90)], fill=METAL, sw=W_FINE)]


def arrow(x0, x1, y, colour=PANEL):
    back = 3 if x1 > x0 else -3
    return [line(x0, y, x1, y, stroke=colour, sw=W_FINE),
            poly([(x1 - back, y - 1.8), (x1, y), (x1 - back, y + 1.8)], stroke=colour, sw=W_FINE)]


# ---- coils ----------------------------------------------------------------------------------------

def coil_block(w, header, x0=None, x1=None, y0=12, y1=86):
    x0 = w * 0.28 if x0 is None else x0
    x1 = w * 0.62 if x1 is None else x1
    body = [rect(x0, y0, x1 - x0, y1 - y0, fill=METAL)]
    n = max(4, int((x1 - x0) / 2.2))
    for i in range(1, n):
        x = x0 + (x1 - x0) * i / n
        body.append(line(x, y0 + 1, x, y1 - 1, stroke=PANEL, sw=W_FINE))
    for j in range(6):
        y = y0 + 6 + j * (y1 - y0 - 12) / 5
        body.append(circle((x0 + x1) / 2, y, 1.1, fill=header, stroke="none", sw=0.0))
    hx = x1 + 2
    body.append(rect(hx, y0 - 2, 5, y1 - y0 + 4, fill=header, stroke=CASING, sw=W_FINE, rx=1.5))
    body.append(line(hx + 5, y0 + 6, hx + 10, y0 + 6, stroke=header, sw=1.8))
    body.append(line(hx + 5, y1 - 6, hx + 10, y1 - 6, stroke=header, sw=1.8))
    return body


def battdx(w):
    body = casing(w) + coil_block(w, COLD)
    x = w * 0.62 + 4.5
    for j in range(5):   # distributor and its capillaries
        body.append(path("M %s 50 Q %s %s %s %s" % (num(x + 6), num(x + 3), num(20 + j * 15), num(x),
                                                 num(16 + j * 16)), stroke=COLD, sw=W_FINE))
    body.append(circle(x + 7, 50, 2, fill=COLD, sw=W_FINE))
    return body + drain_pan(w * 0.2, w * 0.78)


def battcond(w):
    return casing(w) + coil_block(w, HOT)


def battfredda(w):
    body = casing(w) + coil_block(w, COLD)
    for i in range(3):   # droplet eliminator behind the coil
        x = w * 0.82 + i * 2.2
        body.append(poly([(x, 14), (x + 1.6, 24), (x, 34), (x + 1.6, 44), (x, 54), (x + 1.6, 64), (x, 74),
                          (x + 1.6, 84)], stroke=PANEL, sw=W_FINE))
    return body + drain_pan(w * 0.2, w * 0.94)


def battcalda(w):
    return casing(w) + coil_block(w, HOT)


def battrecupero(w):
    body = casing(w) + coil_block(w, RECOVERY)
    return body + drain_pan(w * 0.2, w * 0.78)


def battelettrica(w):
    body = casing(w)
    x0, x1 = w * 0.3, w * 0.6
    body.append(rect(x0, 12, x1 - x0, 74, fill=METAL))
    for j in range(7):
        y = 17 + j * 10.5
        pts = [(x0 + 2 + k * (x1 - x0 - 4) / 8, y + (2 if k % 2 else -2)) for k in range(9)]
        body.append(poly(pts, stroke=ELECTRIC, sw=1.2))
    body.append(rect(x1 + 3, 36, 10, 28, fill=METAL, sw=W_PART, rx=1))          # terminal box
    body.append(path("M %s 44 l -3 6 h 4 l -3 7" % num(x1 + 9), stroke=ELECTRIC, sw=1.2))
    return body


# ---- mixing boxes ---------------------------------------------------------------------------------

def blades_v(x, y0, y1, colour, count):
    out = []
    step = (y1 - y0) / count
    for i in range(count):
        y = y0 + step * (i + 0.5)
        out.append(line(x - 2.2, y - step * 0.28, x + 2.2, y + step * 0.28, stroke=colour, sw=1.1))
    return out


def blades_h(y, x0, x1, colour, count):
    out = []
    step = (x1 - x0) / count
    for i in range(count):
        x = x0 + step * (i + 0.5)
        out.append(line(x - step * 0.28, y + 2.2, x + step * 0.28, y - 2.2, stroke=colour, sw=1.1))
    return out


def damper_at(w, position, colour, span):
    """A damper on one face of a box; span (a, b) is the share of the face it takes (0..1)."""
    a, b = span
    if position == "F":            # end face, on the inlet side
        y0, y1 = 8 + 84 * a, 8 + 84 * b
        return [rect(0.2, y0, 3.6, y1 - y0, fill=FILL, stroke=colour, sw=W_PART)] + \
            blades_v(2.0, y0, y1, colour, max(2, int((y1 - y0) / 7)))
    if position in ("S", "R"):     # roof; the rear one sits at the outlet end
        if position == "R":
            a, b = 0.5 + a * 0.5, 0.5 + b * 0.5
        x0, x1 = 2 + (w - 4) * a, 2 + (w - 4) * b
        return [rect(x0, 0.2, x1 - x0, 3.6, fill=FILL, stroke=colour, sw=W_PART)] + \
            blades_h(2.0, x0, x1, colour, max(1, int((x1 - x0) / 5)))
    y0, y1 = 12 + 76 * a, 12 + 76 * b   # a side wall: seen face-on, or hidden behind the box
    dash = {"stroke_dasharray": "2,1.5"} if position == "O" else {}
    out = [rect(4.5, y0 + 1, w - 9, y1 - y0 - 2, stroke=colour, sw=W_PART, **dash)]
    for k in range(1, int((y1 - y0) / 5)):
        y = y0 + 1 + k * 5
        if y < y1 - 2:
            out.append(line(5.5, y, w - 5.5, y, stroke=colour, sw=W_FINE, **dash))
    return out


def mixing(w, dampers):
    """dampers: list of (position, slot). With two dampers the first takes the upper or inlet
    half of its face and the second the other half, so that both show on a shared face."""
    body = casing(w)
    shared = len(dampers) > 1
    for position, slot in dampers:
        colour = DAMPER["GIALLO"] if slot == 2 else DAMPER[""]
        span = (0.0, 1.0) if not shared else ((0.0, 0.48) if slot == 1 else (0.52, 1.0))
        body += damper_at(w, position, colour, span)
    return body


def camera1(w, parts=()):
    return mixing(w, list(parts) or [("F", 1)])


def camera2(w, parts=()):
    return mixing(w, list(parts) or [("F", 1), ("S", 2)])


def camera3(w, parts=()):
    body = mixing(w, list(parts) or [("S", 2)])
    body.append(line(3.5, 50, w - 3.5, 50, stroke=PANEL, sw=W_PART))    # partition between the decks
    body += blades_v(w / 2, 44, 56, DAMPER["BLU"], 1)                    # the inner recirculation damper
    return body


# ---- filters --------------------------------------------------------------------------------------

def pleats(x0, x1, y0, y1, count):
    pts = []
    for i in range(count + 1):
        pts.append((x0 if i % 2 == 0 else x1, y0 + (y1 - y0) * i / count))
    return [rect(x0 - 0.5, y0, x1 - x0 + 1, y1 - y0, fill=MEDIA, stroke=MEDIA_LINE, sw=W_FINE),
            poly(pts, stroke=MEDIA_LINE, sw=W_FINE)]


def bags(x0, x1, y0, y1, count):
    out = [rect(x0 - 1.5, y0, 1.5, y1 - y0, fill=METAL, sw=W_FINE)]
    h = (y1 - y0) / count
    for i in range(count):
        t, b = y0 + i * h + 1, y0 + (i + 1) * h - 1
        out.append(path("M %s %s L %s %s Q %s %s %s %s L %s %s" % (
            num(x0), num(t), num(x1 - 3), num(t + 2), num(x1 + 1), num((t + b) / 2), num(x1 - 3), num(b - 2),
            num(x0), num(b)), fill=MEDIA, stroke=MEDIA_LINE, sw=W_FINE))
    return out


def filtrocelle(w):
    return casing(w) + pleats(w * 0.35, w * 0.65, 8, 92, 18)


def filtrotasche(w):
    return casing(w) + bags(w * 0.2, w * 0.85, 8, 92, 6)


def filtrocelletasche(w):
    return casing(w) + pleats(w * 0.14, w * 0.24, 8, 92, 18) + bags(w * 0.36, w * 0.88, 8, 92, 6)


def filtroassoluto(w):
    body = casing(w)
    body.append(rect(w * 0.3 - 1.5, 6, w * 0.4 + 3, 88, fill=METAL, sw=W_PART))
    return body + pleats(w * 0.3, w * 0.7, 8, 92, 34)


def filtrocarbone(w):
    body = casing(w)
    body.append(rect(w * 0.2 - 1.5, 8, 1.5, 84, fill=METAL, sw=W_FINE))
    for i in range(6):
        y = 10 + i * 14
        body.append(rect(w * 0.2, y, w * 0.6, 9, fill="#55606a", stroke=CASING, sw=W_FINE, rx=4.5))
        body.append(line(w * 0.2 + 4, y + 4.5, w * 0.8 - 4, y + 4.5, stroke="#8c98a2", sw=W_FINE))
    return body


def filtrorotativo(w):
    body = casing(w)
    cx = w / 2
    body.append(rect(cx - 2.5, 16, 5, 68, fill=MEDIA, stroke=MEDIA_LINE, sw=W_FINE))
    for cy in (11, 89):
        body.append(circle(cx, cy, 6, fill=MEDIA, stroke=MEDIA_LINE, sw=W_PART))
        body.append(circle(cx, cy, 1.5, fill=CASING, stroke="none", sw=0.0))
    body.append(rect(cx + 9, 80, 8, 8, fill=METAL, sw=W_FINE))       # roll drive
    return body


def filtroelettrostatico(w):
    body = casing(w)
    for i in range(6):   # ionising wires
        body.append(line(w * 0.2, 12 + i * 15, w * 0.2, 12 + i * 15 + 6, stroke=ELECTRIC, sw=1.1))
    for i in range(9):   # collector plates
        x = w * 0.35 + i * (w * 0.4 / 8)
        body.append(line(x, 10, x, 90, stroke=CASING, sw=W_FINE))
    body.append(rect(w * 0.35 - 1, 9, w * 0.4 + 2, 82, stroke=CASING, sw=W_PART))
    body.append(path("M %s 40 l -4 9 h 5 l -4 10" % num(w * 0.86), stroke=ELECTRIC, sw=1.2))
    return body


# ---- air treatment --------------------------------------------------------------------------------

def umidvapore(w):
    body = casing(w)
    x = w * 0.5
    body.append(rect(x - 1.6, 10, 3.2, 72, fill=METAL, sw=W_PART, rx=1.6))      # steam lance
    for j in range(8):
        y = 15 + j * 8.5
        body.append(path("M %s %s q 2 -1.5 4 0 q 2 1.5 4 0" % (num(x + 2), num(y)), stroke=PANEL, sw=W_FINE))
    body.append(path("M %s 10 V 5 H %s V 1" % (num(x), num(x)), stroke=CASING, sw=W_PART))
    return body + drain_pan(w * 0.15, w * 0.85)


def umidpacco(w):
    body = casing(w)
    x0, x1 = w * 0.3, w * 0.7
    body.append(rect(x0, 14, x1 - x0, 68, fill="#d8e9f3", stroke=CASING, sw=W_PART))
    for k in range(8):   # cross-fluted media
        y = 16 + k * 8
        body.append(line(x0, y, x1, y + 6, stroke=WATER, sw=W_FINE))
        body.append(line(x0, y + 6, x1, y, stroke=WATER, sw=W_FINE))
    body.append(rect(x0 - 1, 9, x1 - x0 + 2, 4, fill=WATER, stroke=CASING, sw=W_FINE))   # distributor
    body.append(rect(w * 0.15, 86, w * 0.7, 8, fill="#d8e9f3", stroke=CASING, sw=W_FINE))  # sump
    return body


def umidugelli(w):
    body = casing(w)
    x = w * 0.3
    body.append(line(x, 10, x, 84, stroke=WATER, sw=1.6))
    for j in range(7):
        y = 14 + j * 11
        body.append(poly([(x + 7, y - 3.5), (x + 1, y), (x + 7, y + 3.5)], stroke=WATER, sw=W_FINE))
    for i in range(2):   # eliminator
        xe = w * 0.78 + i * 2
        body.append(poly([(xe, 12), (xe + 1.4, 22), (xe, 32), (xe + 1.4, 42), (xe, 52), (xe + 1.4, 62),
                          (xe, 72), (xe + 1.4, 82)], stroke=PANEL, sw=W_FINE))
    body.append(rect(w * 0.12, 86, w * 0.76, 8, fill="#d8e9f3", stroke=CASING, sw=W_FINE))
    return body


def silenziatore(w):
    body = casing(w)
    for i in range(4):
        y = 9 + i * 22
        body.append(rect(w * 0.15, y, w * 0.7, 14, fill=METAL, stroke=CASING, sw=W_PART, rx=4))
        for k in range(5):
            body.append(circle(w * 0.25 + k * w * 0.125, y + 7, 0.7, fill=PANEL, stroke="none", sw=0.0))
    return body


def tunneluv(w):
    body = casing(w)
    for i in range(4):
        y = 16 + i * 21
        body.append(rect(w * 0.18, y - 2.5, w * 0.64, 5, fill="#ece3fa", stroke=UV, sw=W_PART, rx=2.5))
        for k in range(4):
            x = w * 0.26 + k * w * 0.16
            body.append(line(x, y + 4, x, y + 8, stroke=UV, sw=W_FINE))
    return body


def multizona(w):
    body = casing(w)
    body.append(line(3.5, 50, w * 0.62, 50, stroke=CASING, sw=W_PART))         # deck partition
    body += coil_block(w, HOT, x0=w * 0.18, x1=w * 0.34, y0=10, y1=44)
    body += coil_block(w, COLD, x0=w * 0.18, x1=w * 0.34, y0=56, y1=90)
    xz = w * 0.78
    body.append(rect(xz - 3, 6, 6, 88, fill=FILL, stroke=CASING, sw=W_PART))     # zone dampers
    for z in range(4):
        body += blades_v(xz, 8 + z * 21.5, 8 + (z + 1) * 21.5, DAMPER[""], 2)
        if z:
            body.append(line(xz - 3, 6 + z * 22, xz + 3, 6 + z * 22, stroke=CASING, sw=W_FINE))
    return body


# ---- fans, plenums and recovery -------------------------------------------------------------------

def ventilatore(w):
    body = casing(w)
    cx, cy, r = w * 0.42, 42, 24
    spiral = []
    for k in range(0, 331, 15):   # the scroll housing, opening upwards to the outlet
        a = math.radians(k - 90)
        rr = r + 8 * k / 330.0
        spiral.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    spiral.append((spiral[-1][0], 4))
    body.append(poly([(cx, cy - r)] + spiral, fill=METAL, sw=W_PART))
    body.append(line(cx, cy - r, cx, 4, stroke=CASING, sw=W_PART))
    body.append(circle(cx, cy, r * 0.72, fill=FILL, sw=W_PART))
    for k in range(16):   # forward-curved wheel blades
        a = math.radians(k * 22.5)
        body.append(line(cx + r * 0.5 * math.cos(a), cy + r * 0.5 * math.sin(a),
                         cx + r * 0.7 * math.cos(a + 0.35), cy + r * 0.7 * math.sin(a + 0.35), sw=W_FINE))
    body.append(circle(cx, cy, 3, fill=CASING, stroke="none", sw=0.0))
    mx, my = w * 0.8, 78     # motor on the common base, belt to the fan pulley
    body.append(rect(mx - 9, my - 8, 18, 14, fill=METAL, sw=W_PART, rx=2))
    for k in range(4):
        body.append(line(mx - 7 + k * 4.5, my - 8, mx - 7 + k * 4.5, my + 6, stroke=PANEL, sw=W_FINE))
    body.append(circle(mx, my - 1, 2.2, fill=CASING, stroke="none", sw=0.0))
    body.append(line(cx + 3, cy - 3, mx + 1.5, my - 3, stroke=CASING, sw=W_FINE))
    body.append(line(cx - 3, cy + 3, mx - 1.5, my + 1, stroke=CASING, sw=W_FINE))
    body.append(rect(w * 0.12, 88, w * 0.8, 3, fill=METAL, sw=W_FINE))          # base frame
    for x in (w * 0.18, w * 0.5, w * 0.84):   # anti-vibration mounts
        body.append(path("M %s 91 l 1.5 1.5 l -3 1 l 3 1 l -1.5 1.5" % num(x), stroke=CASING, sw=W_FINE))
    body.append(line(cx - 10, 68, cx - 10, 88, sw=W_PART))
    body.append(line(cx + 10, 68, cx + 10, 88, sw=W_PART))
    return body


def plenum(w):
    body = casing(w)
    body.append(circle(w * 0.5, 50, w * 0.28, stroke=PANEL, sw=W_PART, stroke_dasharray="3,2"))
    return body + arrow(w * 0.3, w * 0.7, 50)


def plenumvent(w):
    body = casing(w)
    body.append(rect(w * 0.25, 0.2, w * 0.5, 3.6, fill=FILL, stroke=CASING, sw=W_PART))   # outlet
    body.append(path("M %s 80 Q %s 50 %s 8" % (num(w * 0.25), num(w * 0.5), num(w * 0.5)),
                     stroke=PANEL, sw=W_FINE))
    body.append(poly([(w * 0.5 - 1.8, 11), (w * 0.5, 7), (w * 0.5 + 1.8, 11)], stroke=PANEL, sw=W_FINE))
    return body


def recstatico(w):
    body = casing(w)
    body.append(line(3.5, 50, w * 0.22, 50, stroke=CASING, sw=W_PART))
    body.append(line(w * 0.78, 50, w - 3.5, 50, stroke=CASING, sw=W_PART))
    cx, cy, h = w / 2, 50, 44
    body.append(poly([(cx - h, cy), (cx, cy - h), (cx + h, cy), (cx, cy + h)], fill=METAL, sw=W_PART, closed=True))
    for k in range(1, 10):   # plates
        t = k / 10.0
        body.append(line(cx - h + h * t, cy - h * t, cx + h * t, cy + h - h * t, stroke=PANEL, sw=W_FINE))
    body += arrow(6, 18, 25, COLD) + arrow(w - 18, w - 6, 25, COLD)
    body += arrow(18, 6, 75, HOT) + arrow(w - 6, w - 18, 75, HOT)
    return body + drain_pan(w * 0.3, w * 0.7)


def recrotativo(w):
    body = casing(w)
    body.append(line(3.5, 50, w - 3.5, 50, stroke=CASING, sw=W_PART))
    cx = w * 0.45
    body.append(rect(cx - 5, 4.5, 10, 91, fill=METAL, sw=W_PART, rx=2))        # wheel seen edge-on
    for k in range(1, 18):
        body.append(line(cx - 5, 4.5 + k * 5, cx + 5, 4.5 + k * 5, stroke=PANEL, sw=W_FINE))
    body.append(line(cx, 2, cx, 98, stroke=CASING, sw=W_FINE, stroke_dasharray="4,1.5,1,1.5"))
    body.append(rect(cx + 12, 56, 10, 8, fill=METAL, sw=W_FINE, rx=1))          # drive motor
    body.append(line(cx + 5, 60, cx + 12, 60, sw=W_FINE))
    body += arrow(8, cx - 10, 25, COLD) + arrow(cx + 10, w - 8, 25, COLD)
    body += arrow(w - 8, cx + 28, 75, HOT) + arrow(cx - 10, 8, 75, HOT)
    return body


def giunzione(w):
    body = casing(w)
    body.append(line(3.5, 50, w - 3.5, 50, stroke=CASING, sw=W_PART))
    body.append(path("M %s 28 H %s V 72 H %s" % (num(w * 0.2), num(w * 0.7), num(w * 0.2)),
                     stroke=PANEL, sw=W_FINE))
    body.append(poly([(w * 0.2 + 3, 70.2), (w * 0.2, 72), (w * 0.2 + 3, 73.8)], stroke=PANEL, sw=W_FINE))
    return body


def ispezione(w):
    body = casing(w)
    body.append(rect(w * 0.18, 10, w * 0.64, 80, fill=METAL, sw=W_PART, rx=1.5))     # door
    for y in (18, 82):
        body.append(rect(w * 0.18 - 2, y - 3, 3, 6, fill=CASING, stroke="none", sw=0.0))
    body.append(rect(w * 0.72, 44, 2.5, 12, fill=CASING, stroke="none", sw=0.0, rx=1.2))
    body.append(circle(w * 0.5, 22, 3.5, fill="#fff6c8", stroke=CASING, sw=W_FINE))   # porthole lamp
    return body


DRAWERS = {name: globals()[name] for name, _ in KINDS}


# ---- pictures around the sections -----------------------------------------------------------------

def end_panel(opening):
    w = 8
    body = [rect(0.8, 0.8, w - 1.6, 98.4, fill=METAL, sw=W_CASING)]
    if opening:   # the air inlet: a collar through the panel
        body += [rect(0.8, 22, w - 1.6, 56, fill=FILL, stroke=CASING, sw=W_PART),
                 line(0.8, 22, 0.8, 78, stroke=FILL, sw=2.0)]
        body += [line(0.3, 22, w - 0.8, 22, sw=W_PART), line(0.3, 78, w - 0.8, 78, sw=W_PART)]
    else:
        for k in range(1, 12):
            y = k * 8.3
            body.append(line(1.6, y + 2, w - 1.6, y - 2, stroke=PANEL, sw=W_FINE))
    return w, 100, body


def rotate(w, h, body):
    """The same drawing turned a quarter counter-clockwise: left becomes bottom."""
    return h, w, ['<g transform="translate(0,%s) rotate(-90)">' % num(w)] + body + ["</g>"]


def top_damper(colour, full):
    w, h = 100, 22
    x0, x1 = (1, 99) if full else (12, 88)
    body = [rect(x0, 2, x1 - x0, h - 4, fill=FILL, stroke=CASING, sw=W_CASING)]
    n = int((x1 - x0) / 9)
    for i in range(n):
        x = x0 + (x1 - x0) * (i + 0.5) / n
        body.append(line(x - 3, h - 5, x + 3, 5, stroke=colour, sw=1.3))
    body.append(line(x0, h - 2, x1, h - 2, stroke=colour, sw=W_PART))
    return w, h, body


def side_damper(colour, full):
    w, h, body = top_damper(colour, full)
    return rotate(w, h, body)


def recovery_hole(side=None):
    w, h = 100, 20
    body = [rect(1, 2, 98, h - 4, fill=FILL, stroke=CASING, sw=W_CASING),
            rect(20, 5, 60, h - 10, fill=METAL, stroke=PANEL, sw=W_PART, stroke_dasharray="3,2")]
    for i in range(4):
        x = 6 + i * 3
        body.append(line(x - 1.5, h - 5, x + 1.5, 5, stroke=DAMPER[""], sw=1.1))
    if side is None:
        return w, h, body
    w, h, body = rotate(w, h, body)
    if side == "Dx":
        body = ['<g transform="translate(%s,0) scale(-1,1)">' % num(w)] + body + ["</g>"]
    return w, h, body


def joint(full):
    w, h = 100, 12
    x0, x1 = (1, 99) if full else (12, 88)
    body = [rect(x0, 0.8, x1 - x0, 2.4, fill=METAL, sw=W_PART),
            rect(x0, h - 3.2, x1 - x0, 2.4, fill=METAL, sw=W_PART)]
    pts = [(x0 + 1 + k * 2.5, 4.2 if k % 2 == 0 else h - 4.2) for k in range(int((x1 - x0 - 2) / 2.5) + 1)]
    body.append(poly(pts, stroke="#55606a", sw=W_PART))
    body.append(line(x0 + 1, 4.2, x0 + 1, h - 4.2, stroke="#55606a", sw=W_FINE))
    body.append(line(pts[-1][0], 4.2, pts[-1][0], h - 4.2, stroke="#55606a", sw=W_FINE))
    return w, h, body


def side_joint(full):
    return rotate(*joint(full))


def grille(full):
    w, h = 14, 100
    y0, y1 = (1, 99) if full else (12, 88)
    body = [rect(1, y0, w - 2, y1 - y0, fill=FILL, stroke=CASING, sw=W_CASING)]
    for k in range(int((y1 - y0 - 4) / 5)):
        y = y0 + 4 + k * 5
        body.append(line(w - 2, y, 3, y + 3.5, stroke=CASING, sw=W_PART))     # louvres, sloping outwards
    body.append(line(1, y0, 0.2, y0 + 3, sw=W_PART))
    return w, h, body


def fixed_pictures():
    pics = {"apre": end_panel(True), "chiude": end_panel(False)}
    pics["chiudeVert"] = rotate(*end_panel(False))
    for colour in ("", "BLU", "GIALLO"):
        pics["salverticale" + colour] = top_damper(DAMPER[colour], False)
        pics["salverticaleTOT" + colour] = top_damper(DAMPER[colour], True)
    for colour in ("", "BLU"):
        pics["salorizzontale" + colour] = side_damper(DAMPER[colour], False)
        pics["salorizzontaletot" + colour] = side_damper(DAMPER[colour], True)
    pics["serrsupRecForo"] = recovery_hole()
    pics["serrsupRecForoVertSx"] = recovery_hole("Sx")
    pics["serrsupRecForoVertDx"] = recovery_hole("Dx")
    pics["giunto"], pics["giuntoTOT"] = joint(False), joint(True)
    pics["giuntov"], pics["giuntovTOT"] = side_joint(False), side_joint(True)
    pics["grigliap"], pics["grigliapTOT"] = grille(False), grille(True)
    return pics


def section_pictures():
    pics = {}
    for name, width in KINDS:
        variants = {name: DRAWERS[name](width)}
        slots = MIXING_SLOTS.get(name)
        if slots:
            combos = [[]]
            for slot in slots:
                combos = [c + [(p, slot)] for c in combos for p in POSITIONS]
            for combo in combos:
                variants[name + "".join(p for p, _ in combo)] = DRAWERS[name](width, combo)
        for vname, body in variants.items():
            pics[vname] = (width, 100, body)
            pics[vname + "vert"] = rotate(width, 100, body)
    return pics


# ---- status marks (PNG) ---------------------------------------------------------------------------

def png(width, height, pixels):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def segment_distance(px, py, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def mark(colour, strokes, lock):
    size, sub = 16, 4
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(sub):
                for sx in range(sub):
                    px, py = x + (sx + 0.5) / sub, y + (sy + 0.5) / sub
                    rgba = (0, 0, 0, 0)
                    if math.hypot(px - 8, py - 8) <= 7.5:
                        rgba = colour + (255,)
                    if any(segment_distance(px, py, a, b) <= 1.1 for a, b in strokes):
                        rgba = (255, 255, 255, 255)
                    if lock and 9.5 <= px <= 15.5 and 10.5 <= py <= 15.5:
                        rgba = (47, 59, 69, 255)
                    elif lock and abs(math.hypot(px - 12.5, py - 10.5) - 2.2) <= 0.6 and py <= 10.5:
                        rgba = (47, 59, 69, 255)
                    for i in range(4):
                        acc[i] += rgba[i] * (rgba[3] / 255.0 if i < 3 else 1.0)
            alpha = acc[3] / (sub * sub)
            if alpha == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(int(round(acc[i] / (sub * sub) * 255.0 / alpha)) for i in range(3))
                           + (int(round(alpha)),))
        rows.append(row)
    return png(size, size, rows)


def marks():
    check = [((4.5, 8.5), (7, 11)), ((7, 11), (11.5, 5))]
    cross = [((5, 5), (11, 11)), ((11, 5), (5, 11))]
    return {"sectok": mark((60, 154, 95), check, False),
            "sectko": mark((200, 64, 47), cross, False),
            "sectkol": mark((200, 64, 47), [((4, 4), (9, 9)), ((9, 4), (4, 9))], True)}


def main():
    os.makedirs(OUT, exist_ok=True)
    pics = section_pictures()
    pics.update(fixed_pictures())
    for name, (w, h, body) in sorted(pics.items()):
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg(w, h, body))
    for name, data in marks().items():
        with open(os.path.join(OUT, name + ".png"), "wb") as f:
            f.write(data)
    print("%d pictures and %d marks in %s" % (len(pics), 3, os.path.normpath(OUT)))


if __name__ == "__main__":
    main()
