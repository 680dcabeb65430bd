"""Small helpers for the sprite families that are drawn once and reused.

SDL2_image's rasteriser has no <use>, so a family (her ten faces on one head,
colour variants of an enemy, pose frames, list pictures made from in-field
art) is written out by these scripts from hand-drawn parts. Each written file
says which script wrote it; edit the script and run it again.
"""
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "assets", "sprites"))

# Palette (see the art direction): outline, room navy, tank cyan, monitor amber,
# flesh pink, machine steel, alert red, bonus gold.
OUTLINE = "#10131f"
NAVY = "#141a2e"
NAVY2 = "#222b45"
CYAN = "#39e0d0"
AMBER = "#ffcf6b"
PINK = "#f29bb0"
STEEL = "#8fa3b8"
RED = "#ff3b4e"
GOLD = "#ffd23f"


def fmt(v):
    """Numbers without trailing zeros, so that files stay short."""
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


def svg(w, h, body, script):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n'
            '<!-- written by tools/svgsheet/art/%s; edit there -->\n%s\n</svg>\n'
            % (fmt(w), fmt(h), fmt(w), fmt(h), script, body.strip("\n")))


def write(atlas, name, w, h, body, script, sidecar=None):
    folder = os.path.join(ROOT, atlas)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(svg(w, h, body, script))
    side = os.path.join(folder, name + ".json")
    if sidecar:
        with open(side, "w") as f:
            f.write(sidecar + "\n")
    elif os.path.exists(side):
        os.remove(side)


def recolor(text, mapping):
    """Swaps palette colours (case-insensitive hex) in a drawn part."""
    out = text
    marks = {}
    for i, (a, b) in enumerate(mapping.items()):
        mark = "@@%d@@" % i
        out = out.replace(a, mark).replace(a.upper(), mark)
        marks[mark] = b
    for mark, b in marks.items():
        out = out.replace(mark, b)
    return out


def group(body, transform=None, **attrs):
    a = "".join(' %s="%s"' % (k.replace("_", "-"), v) for k, v in attrs.items())
    t = ' transform="%s"' % transform if transform else ""
    return "<g%s%s>\n%s\n</g>" % (t, a, body.strip("\n"))
