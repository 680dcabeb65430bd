"""Her ten faces on the monitor (main atlas, 56x42: the monitor's screen).

One head drawn in amber tones, as an old amber screen shows it; each face
changes only the eyes, brows, mouth and the small marks around them.
"""
from svg import write

SCRIPT = "faces.py"
W, H = 56, 42
LINE = "#4a2a0c"      # dark amber lines
HAIR = "#a35f1c"
SKIN = "#ffe9b8"
DARK = "#2a1004"
MOUTH = "#a83a18"
TONGUE = "#ff8a5c"
SHINE = "#fffaf0"

SCREEN = """<defs>
<radialGradient id="scr" cx="50%" cy="45%" r="75%">
<stop offset="0" stop-color="#ffe2a0"/><stop offset="0.65" stop-color="#ffcf6b"/><stop offset="1" stop-color="#c98a2e"/>
</radialGradient>
</defs>
<rect width="56" height="42" rx="4" fill="url(#scr)"/>"""

SCANLINES = ('<path d="%s" stroke="#a86a1e" stroke-width="0.45" opacity="0.22"/>'
             % " ".join("M0 %.1fh56" % (1.5 + 3 * i) for i in range(14)))

HEAD_BACK = f"""<path d="M14 24C13 12 20 8.5 28 8.5S43 12 42 24L43.5 42H12.5Z" fill="{HAIR}" stroke="{LINE}" stroke-width="0.9"/>
<path d="M8 42C9 37.5 15 35.5 21 35H35C41 35.5 47 37.5 48 42Z" fill="#e8a24a" stroke="{LINE}" stroke-width="0.9"/>
<path d="M22 35.3L28 39.6L34 35.3" fill="none" stroke="{LINE}" stroke-width="0.8"/>
<path d="M24.6 31V36Q28 38 31.4 36V31Z" fill="#f6d08e" stroke="{LINE}" stroke-width="0.8"/>
<path d="M16.5 23C16.5 31 22 35.5 28 35.5S39.5 31 39.5 23C39.5 16 34.5 12.5 28 12.5S16.5 16 16.5 23Z" fill="{SKIN}" stroke="{LINE}" stroke-width="0.9"/>
<path d="M27.8 28.4l-0.5 0.9h0.9" fill="none" stroke="{LINE}" stroke-width="0.5" opacity="0.6"/>"""

HAIR_FRONT = f"""<path d="M16.8 18C14.4 24 14.8 31 17 37.5L19.6 33.4C18.6 28.4 18.4 23.4 19.6 19.2Z" fill="{HAIR}" stroke="{LINE}" stroke-width="0.8"/>
<path d="M39.2 18C41.6 24 41.2 31 39 37.5L36.4 33.4C37.4 28.4 37.6 23.4 36.4 19.2Z" fill="{HAIR}" stroke="{LINE}" stroke-width="0.8"/>
<path d="M16.3 22C15.8 13.5 21 9.8 28 9.8S40.2 13.5 39.7 22L37.6 18.2L35.8 21.2L33.6 16.8L31.2 20.5L28.6 16.2L26 20.4L23.6 16.8L21.6 21L19.8 17.6Z" fill="{HAIR}" stroke="{LINE}" stroke-width="0.9" stroke-linejoin="round"/>
<path d="M21 13.2Q28 10.6 35 13.2" fill="none" stroke="#e3a04e" stroke-width="1.1" stroke-linecap="round"/>
<path d="M34.6 12.2l3.2 1.6l-0.6 1.2l-3.2-1.6Z" fill="#fff2c8" stroke="{LINE}" stroke-width="0.5"/>"""


def blush(opacity=0.35, rx=2.3, ry=1.0):
    return "".join('<ellipse cx="%s" cy="29.6" rx="%s" ry="%s" fill="#ff8a5c" opacity="%s"/>' % (x, rx, ry, opacity)
                   for x in (19.8, 36.2))


def eye(cx, cy, dx=0.0, dy=0.0):
    """A big open eye; dx, dy move the pupil (looking aside)."""
    px, py = cx + dx, cy + dy
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="3" ry="3.9" fill="#4a2208"/>'
            f'<ellipse cx="{px:.1f}" cy="{py + 1.2:.1f}" rx="2.1" ry="2.2" fill="#a0521a"/>'
            f'<ellipse cx="{px:.1f}" cy="{py + 0.3:.1f}" rx="1.2" ry="1.6" fill="{DARK}"/>'
            f'<circle cx="{px - 1:.1f}" cy="{py - 1.5:.1f}" r="1.1" fill="{SHINE}"/>'
            f'<circle cx="{px + 1.1:.1f}" cy="{py + 1.5:.1f}" r="0.55" fill="{SHINE}"/>'
            f'<path d="M{cx - 3.6:.1f} {cy - 2.2:.1f}Q{cx} {cy - 5.4:.1f} {cx + 3.6:.1f} {cy - 2.2:.1f}" fill="none" stroke="{DARK}" stroke-width="1.3" stroke-linecap="round"/>')


LX, RX, EY = 22.6, 33.4, 25.2
BOTH_EYES = eye(LX, EY) + eye(RX, EY)


def brows(left, right, width=0.9):
    return (f'<path d="{left}" fill="none" stroke="#6a3a10" stroke-width="{width}" stroke-linecap="round"/>'
            f'<path d="{right}" fill="none" stroke="#6a3a10" stroke-width="{width}" stroke-linecap="round"/>')


SOFT_BROWS = brows("M19.8 20.9Q22.6 19.8 25.2 20.6", "M36.2 20.9Q33.4 19.8 30.8 20.6")
WORRIED_BROWS = brows("M19.6 22.2Q22 21.9 25 19.4", "M36.4 22.2Q34 21.9 31 19.4", 0.8)


def stroke(d, width=1.0, color=DARK):
    return f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>'


def drop(x, y, s=1.0):
    return (f'<path d="M{x} {y}Q{x + 2 * s:.1f} {y + 3.5 * s:.1f} {x} {y + 4.5 * s:.1f}Q{x - 2 * s:.1f} {y + 3.5 * s:.1f} {x} {y}Z" '
            f'fill="#fff3d0" stroke="{LINE}" stroke-width="0.6"/>')


FACES = {
    "Smile": blush() + BOTH_EYES + SOFT_BROWS
    + f'<path d="M24.8 30.8Q28 35.8 31.2 30.8Z" fill="{MOUTH}" stroke="{LINE}" stroke-width="0.7" stroke-linejoin="round"/>'
    + f'<path d="M26.4 33.1Q28 34.7 29.6 33.1Q28 32.3 26.4 33.1Z" fill="{TONGUE}"/>',

    "Angry": blush(0.5)
    + f'<path d="M19.7 23.6L25.5 25.4Q25.7 29.2 22.6 29.3Q19.5 29.2 19.7 23.6Z" fill="#4a2208"/>'
    + f'<path d="M36.3 23.6L30.5 25.4Q30.3 29.2 33.4 29.3Q36.5 29.2 36.3 23.6Z" fill="#4a2208"/>'
    + f'<circle cx="22.9" cy="27" r="1.2" fill="{DARK}"/><circle cx="33.1" cy="27" r="1.2" fill="{DARK}"/>'
    + f'<circle cx="22" cy="26.2" r="0.7" fill="{SHINE}"/><circle cx="32.2" cy="26.2" r="0.7" fill="{SHINE}"/>'
    + brows("M19.4 20L25.6 22.6", "M36.6 20L30.4 22.6", 1.5)
    + stroke("M25.4 32.8Q28 30.8 30.6 32.8", 1.1)
    + stroke("M36.6 12.4Q38.1 12.6 38.1 11M39.9 11Q39.9 12.6 41.4 12.4M41.4 14Q39.9 13.8 39.9 15.4M38.1 15.4Q38.1 13.8 36.6 14", 1.1, "#d2381a"),

    "Batten": blush(0.3)
    + stroke("M20 22.6L25.2 27.8M25.2 22.6L20 27.8M30.8 22.6L36 27.8M36 22.6L30.8 27.8", 1.5)
    + WORRIED_BROWS
    + f'<path d="M25 31.2Q26 30.2 27 31.2T29 31.2T31 31.2L31 32.6Q28 34.8 25 32.6Z" fill="{MOUTH}" stroke="{LINE}" stroke-width="0.7" stroke-linejoin="round"/>'
    + drop(41.2, 15.6, 1.1),

    "Komaru": blush(0.3) + eye(LX, EY, 0, 0.4) + eye(RX, EY, 0, 0.4) + WORRIED_BROWS
    + stroke("M25.8 32.2Q26.8 31.3 27.9 32.2T30.1 32.2", 1.0)
    + drop(41.4, 17.2),

    "Magao": blush(0.12)
    + eye(LX, EY + 0.4) + eye(RX, EY + 0.4)
    + f'<rect x="19" y="21.3" width="7.4" height="3.7" fill="{SKIN}"/><rect x="29.6" y="21.3" width="7.4" height="3.7" fill="{SKIN}"/>'
    + stroke("M19.2 25H26M30 25H36.8", 1.3)
    + brows("M19.8 21.2H25.2", "M30.8 21.2H36.2")
    + stroke("M26.3 32.1H29.7", 1.0),

    "Tehepero": blush(0.45)
    + stroke("M19.8 25.8Q22.6 22.8 25.4 25.8", 1.4) + eye(RX, EY) + SOFT_BROWS
    + stroke("M25.6 31Q28 33.2 30.8 31", 1.0)
    + f'<path d="M28.6 31.9Q29.2 35 30.8 34.5Q31.9 33.8 31 31.5Z" fill="{TONGUE}" stroke="{LINE}" stroke-width="0.6"/>'
    + f'<path d="M38.5 9.5L39.2 11.6L41.3 12.3L39.2 13L38.5 15.1L37.8 13L35.7 12.3L37.8 11.6Z" fill="#fff6d6" stroke="{LINE}" stroke-width="0.5"/>',

    "Teleru": blush(0.8, 3.3, 1.6)
    + stroke("M18.4 30.4l1-1.4M20.2 30.6l1-1.4M22 30.6l1-1.4M34 30.6l1-1.4M35.8 30.6l1-1.4M37.6 30.4l1-1.4", 0.6, "#d2381a")
    + eye(LX, EY + 0.3, -1.0, 0.6) + eye(RX, EY + 0.3, -1.0, 0.6) + WORRIED_BROWS
    + stroke("M26.4 32.3Q27.3 31.5 28.2 32.3T30 32.3", 0.9)
    + f'<path d="M40.2 14.2C38.6 12.6 38.8 10.8 40.2 11.4C41.6 10.8 41.8 12.6 40.2 14.2Z" fill="#ff8a5c" stroke="{LINE}" stroke-width="0.5"/>'
    + stroke("M15 13.5q1-1 0-2M13.2 15q1-1 0-2", 0.6, "#fff6d6"),

    "Bikkuri": blush(0.25)
    + f'<circle cx="{LX}" cy="{EY}" r="3.7" fill="{SHINE}" stroke="{DARK}" stroke-width="1.1"/>'
    + f'<circle cx="{RX}" cy="{EY}" r="3.7" fill="{SHINE}" stroke="{DARK}" stroke-width="1.1"/>'
    + f'<circle cx="{LX}" cy="{EY}" r="1.4" fill="{DARK}"/><circle cx="{RX}" cy="{EY}" r="1.4" fill="{DARK}"/>'
    + brows("M19.4 19.2Q22.6 17.6 25.6 19", "M36.6 19.2Q33.4 17.6 30.4 19", 1.0)
    + f'<ellipse cx="28" cy="32.4" rx="1.9" ry="2.3" fill="{MOUTH}" stroke="{LINE}" stroke-width="0.7"/>'
    + f'<path d="M41.6 8.6H43.2L42.7 15H42.1Z" fill="#fff6d6" stroke="{LINE}" stroke-width="0.5"/>'
    + f'<circle cx="42.4" cy="16.8" r="0.85" fill="#fff6d6" stroke="{LINE}" stroke-width="0.5"/>'
    + stroke("M12.6 12.4l2 1.4M11.8 16.2l2.2 0.4M14.4 9.6l1.4 1.8", 0.7, "#fff6d6"),

    "Cry": blush(0.45) + WORRIED_BROWS
    + stroke("M19.8 23.6L24.8 25.8L19.8 27.8M36.2 23.6L31.2 25.8L36.2 27.8", 1.4)
    + f'<path d="M21.2 27.6Q20.2 31.4 21.6 35.6Q23.2 31.4 23 27.9Z" fill="#fff6dc" opacity="0.9" stroke="#c98a2e" stroke-width="0.5"/>'
    + f'<path d="M34.8 27.6Q35.8 31.4 34.4 35.6Q32.8 31.4 33 27.9Z" fill="#fff6dc" opacity="0.9" stroke="#c98a2e" stroke-width="0.5"/>'
    + f'<path d="M24.6 31.2Q28 29.8 31.4 31.2Q30.6 35.2 28 35.2T24.6 31.2Z" fill="{MOUTH}" stroke="{LINE}" stroke-width="0.7"/>'
    + drop(15.4, 26.5, 0.7) + drop(40.6, 26.5, 0.7),
}


def error_face():
    """A broken picture: her face dimmed, a torn band, colour bars and noise."""
    base = ('<defs><linearGradient id="dim" x1="0%" y1="0%" x2="0%" y2="100%">'
            '<stop offset="0" stop-color="#8a5316"/><stop offset="1" stop-color="#3a2008"/></linearGradient></defs>'
            '<rect width="56" height="42" rx="4" fill="url(#dim)"/>')
    face = HEAD_BACK + HAIR_FRONT + stroke("M19.4 25.6H25.8M30.2 25.6H36.6", 1.4) + stroke("M25.6 32H30.4", 1.0)
    torn = ('<rect x="0" y="22.4" width="56" height="4.4" fill="#3a2008"/>'
            '<g transform="translate(4.5 0)">' + stroke("M19.4 25.6H25.8M30.2 25.6H36.6", 1.4)
            + '<rect x="16.5" y="22.4" width="23" height="4.4" fill="#ffe9b8" opacity="0.55"/></g>')
    bars = ('<rect x="0" y="13" width="56" height="2.4" fill="#39e0d0" opacity="0.75"/>'
            '<rect x="9" y="15.4" width="30" height="1" fill="#ff3b4e" opacity="0.8"/>'
            '<rect x="0" y="30.6" width="40" height="1.6" fill="#ff3b4e" opacity="0.75"/>'
            '<rect x="22" y="32.2" width="34" height="1.2" fill="#39e0d0" opacity="0.7"/>'
            '<rect x="3" y="36" width="14" height="3" fill="#fffaf0" opacity="0.5"/>')
    noise = "".join('<rect x="%s" y="%s" width="%s" height="1" fill="#fffaf0" opacity="%s"/>' % p
                    for p in [(5, 4, 3, .7), (44, 6, 5, .6), (12, 9, 2, .5), (48, 19, 4, .7), (2, 27, 5, .6),
                              (41, 38, 6, .5), (30, 3, 2, .6), (7, 40, 3, .4), (51, 28, 2, .6)])
    return base + face + torn + bars + noise + SCANLINES


def main():
    for name, expression in FACES.items():
        # The expression sits over the bangs: brows and marks stay readable.
        body = SCREEN + HEAD_BACK + HAIR_FRONT + expression + SCANLINES
        write("main", "Face_" + name, W, H, body, SCRIPT)
    write("main", "Face_Error", W, H, error_face(), SCRIPT)


if __name__ == "__main__":
    main()
