"""The enemy list's boss pictures (list atlas, interface pixels), made from
the bosses' in-field art: an entry picture (160x160) on a round backdrop and
a larger description picture (360x240) on a lit stage."""
import os
import re

from svg import ROOT, write

SCRIPT = "listpics.py"
BOSSES = {  # kind: in-field sprite, size
    "Robot": ("Robot_01", 100, 120), "Robot_Red": ("Robot_Red_01", 100, 120), "Robot_Black": ("Robot_Black_01", 100, 120),
    "Crocodile": ("Crocodile_01", 150, 70), "Crocodile_Green": ("Crocodile_Green_01", 150, 70),
    "Crocodile_Red": ("Crocodile_Red_01", 150, 70),
    "Tank": ("Tank_01", 140, 80), "Tank_Black": ("Tank_Black_01", 140, 80),
}


def art(sprite):
    text = open(os.path.join(ROOT, "enemies", sprite + ".svg")).read()
    body = re.sub(r"^<svg[^>]*>\n(<!--.*?-->\n)?", "", text, flags=re.S)
    return body.rsplit("</svg>", 1)[0].strip()


def fitted(sprite, w, h, box_w, box_h, cx, cy):
    s = min(box_w / w, box_h / h)
    body = art(sprite)
    if sprite.startswith("Robot"):  # in the field its eyes are their own sprite, set in the visor
        body += f'\n<g transform="translate(34 20.5)">{art("Robot_Eye_01")}</g>'
    return f'<g transform="translate({cx - w * s / 2:.1f} {cy - h * s / 2:.1f}) scale({s:.3f})">\n{body}\n</g>'


ENTRY_BACK = """<circle cx="80" cy="80" r="74" fill="#141a2e" stroke="#39e0d0" stroke-width="3"/>
<circle cx="80" cy="80" r="64" fill="#222b45"/>
<ellipse cx="80" cy="132" rx="54" ry="8" fill="#10131f" opacity="0.6"/>"""

STAGE = """<defs><radialGradient id="spot" cx="50%" cy="35%" r="65%">
<stop offset="0" stop-color="#39e0d0" stop-opacity="0.35"/><stop offset="1" stop-color="#39e0d0" stop-opacity="0"/>
</radialGradient></defs>
<rect x="2" y="2" width="356" height="236" rx="16" fill="#141a2e" stroke="#39e0d0" stroke-width="3"/>
<path d="M20 2V238M60 2V238M100 2V238M140 2V238M180 2V238M220 2V238M260 2V238M300 2V238M340 2V238M2 40H358M2 80H358M2 120H358M2 160H358M2 200H358" stroke="#222b45" stroke-width="1.5"/>
<rect x="2" y="2" width="356" height="236" rx="16" fill="url(#spot)"/>
<ellipse cx="180" cy="212" rx="150" ry="14" fill="#10131f" opacity="0.7"/>"""


def main():
    for kind, (sprite, w, h) in BOSSES.items():
        write("list", "List_" + kind, 160, 160, ENTRY_BACK + fitted(sprite, w, h, 128, 118, 80, 82), SCRIPT)
        write("list", "List_Description_" + kind, 360, 240, STAGE + fitted(sprite, w, h, 320, 196, 180, 118), SCRIPT)


if __name__ == "__main__":
    main()
