"""Drawn parts shared by several sprites: gears, the meat chunk, the heart,
the lightning bolt, the star. Each returns SVG text at a given place."""
import math

from svg import OUTLINE, fmt


def outlined(d, color, width, outline=1.6):
    """A stroked line with the dark outline around it (the outline drawn first, wider)."""
    common = 'fill="none" stroke-linecap="round" stroke-linejoin="round"'
    return (f'<path d="{d}" {common} stroke="{OUTLINE}" stroke-width="{fmt(round(width + outline, 2))}"/>'
            f'<path d="{d}" {common} stroke="{color}" stroke-width="{fmt(width)}"/>')


def gear_path(cx, cy, r_out, r_in, teeth, hole=0.0, turn=0.0):
    """A gear outline (and a round hole, drawn with the even-odd rule)."""
    pts = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = turn + i * step
        for da, r in ((-0.28, r_in), (-0.16, r_out), (0.16, r_out), (0.28, r_in)):
            pts.append((cx + r * math.cos(a + da * step * 1.6), cy + r * math.sin(a + da * step * 1.6)))
    d = "M" + "L".join("%s %s" % (fmt(round(x, 2)), fmt(round(y, 2))) for x, y in pts) + "Z"
    if hole:
        d += ("M%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0Z"
              % (fmt(round(cx - hole, 2)), fmt(cy), fmt(hole), fmt(hole), fmt(2 * hole), fmt(hole), fmt(hole), fmt(-2 * hole)))
    return d


def gear(cx, cy, r, teeth=8, fill="#8fa3b8", light="#c9d6e3", width=None, hole=True, turn=0.0):
    w = width if width is not None else max(0.8, r * 0.12)
    d = gear_path(cx, cy, r, r * 0.78, teeth, r * 0.3 if hole else 0, turn)
    return (f'<path d="{d}" fill="{fill}" fill-rule="evenodd" stroke="{OUTLINE}" stroke-width="{fmt(round(w, 2))}" stroke-linejoin="round"/>'
            f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(round(r * 0.55, 2))}" fill="none" stroke="{light}" stroke-width="{fmt(round(r * 0.1, 2))}" opacity="0.8"/>')


def meat(cx, cy, s=1.0, fill="#f29bb0", shade="#d46f8c"):
    """A cartoon chunk of pink meat with marbling, about 40 x 32 at s = 1."""
    t = f'transform="translate({fmt(cx)} {fmt(cy)}) scale({fmt(s)})"'
    return (f'<g {t}>'
            f'<path d="M-18 -4C-20 -14 -8 -18 2 -16C12 -18 20 -10 19 0C22 8 14 16 2 15C-8 17 -20 12 -18 -4Z" fill="{fill}" stroke="{OUTLINE}" stroke-width="2.4" stroke-linejoin="round"/>'
            f'<path d="M-15 4C-10 12 8 14 16 6C14 13 4 16 -4 14C-10 13 -15 10 -15 4Z" fill="{shade}"/>'
            f'<path d="M-10 -6C-4 -2 4 -10 10 -5M-6 4C0 6 4 2 9 5" fill="none" stroke="#ffe3ea" stroke-width="2.2" stroke-linecap="round"/>'
            f'<ellipse cx="-8" cy="-11" rx="5" ry="2.2" fill="#ffffff" opacity="0.6" transform="rotate(-15 -8 -11)"/>'
            f'</g>')


def heart(cx, cy, s=1.0, fill="#ff5c8a"):
    """A heart about 40 x 36 at s = 1."""
    t = f'transform="translate({fmt(cx)} {fmt(cy)}) scale({fmt(s)})"'
    return (f'<g {t}><path d="M0 16C-14 6 -20 -2 -20 -8C-20 -15 -14 -19 -9 -19C-4 -19 -1 -16 0 -13C1 -16 4 -19 9 -19C14 -19 20 -15 20 -8C20 -2 14 6 0 16Z" '
            f'fill="{fill}" stroke="{OUTLINE}" stroke-width="2.4" stroke-linejoin="round"/>'
            f'<path d="M-14 -9C-14 -13 -11 -15 -8 -15" fill="none" stroke="#ffffff" stroke-width="2.6" stroke-linecap="round" opacity="0.8"/></g>')


def bolt(cx, cy, s=1.0, fill="#ffd23f"):
    """A lightning bolt about 24 x 40 at s = 1."""
    t = f'transform="translate({fmt(cx)} {fmt(cy)}) scale({fmt(s)})"'
    return (f'<g {t}><path d="M4 -20L-10 2H0L-4 20L12 -4H2Z" fill="{fill}" stroke="{OUTLINE}" stroke-width="2.4" stroke-linejoin="round"/>'
            f'<path d="M2 -14L-5 -1" stroke="#ffffff" stroke-width="1.8" stroke-linecap="round" opacity="0.8"/></g>')


def star(cx, cy, r, fill="#ffd23f", points=5, inner=0.45, width=2.0):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        rr = r if i % 2 == 0 else r * inner
        pts.append("%s %s" % (fmt(round(cx + rr * math.cos(a), 2)), fmt(round(cy + rr * math.sin(a), 2))))
    return f'<path d="M{"L".join(pts)}Z" fill="{fill}" stroke="{OUTLINE}" stroke-width="{fmt(width)}" stroke-linejoin="round"/>'
