"""The other bosses (enemies atlas, facing left): Big Jaw the crocodile
(150x70) with its acid and inferno versions, the type 997 tank (140x80) and
the Black Tiger, and the wing man (80x90) with his passionate red and
curry-loving yellow versions. Frames _01 and _02 are the idle and attack
poses (jaw shut/open, cannon at rest/recoiling, wings up/down), _03 the wing
man's dive, _Down the fallen boss (knocked out, smoking, never torn)."""
from shapes import outlined, star
from svg import OUTLINE as O, write
from robots import smoke

SCRIPT = "bosses.py"

# ---- Big Jaw --------------------------------------------------------------------
CROC = {"hide": "#7a8a5a", "shade": "#56663c", "belly": "#c9c08a", "plate": "#8fa3b8", "eye": "#ffd23f", "spike": "#5f7389"}
CROC_VARIANTS = {
    "Crocodile": (CROC, ""),
    "Crocodile_Green": ({"hide": "#6ad83a", "shade": "#3a9a1e", "belly": "#d8f08a", "plate": "#8fa3b8", "eye": "#ff3b4e", "spike": "#3a9a1e"},
                        '<path d="M30 46Q31 52 29 55Q27 52 30 46ZM40 46Q41.4 53 39 57Q37 53 40 46Z" fill="#b8ff5a" stroke="#10131f" stroke-width="0.8"/>'
                        '<circle cx="60" cy="8" r="3" fill="#b8ff5a" opacity="0.5"/><circle cx="70" cy="4" r="2" fill="#b8ff5a" opacity="0.5"/>'),
    "Crocodile_Red": ({"hide": "#d8402e", "shade": "#8a2414", "belly": "#ffb060", "plate": "#5f5050", "eye": "#ffd23f", "spike": "#ff8a3a"},
                      '<path d="M70 20C68 12 74 8 74 2C78 8 80 14 76 20ZM92 22C90 14 96 10 96 4C100 10 102 16 98 22ZM114 26C112 20 116 16 117 12C120 17 121 22 118 26Z" '
                      'fill="#ffd23f" stroke="#ff3b4e" stroke-width="1" stroke-linejoin="round"/>'),
}


def croc(c, extra, open_jaw):
    upper = ("rotate(-22 52 32)" if open_jaw else "")
    lower = ("rotate(10 50 36)" if open_jaw else "")
    teeth_up = "M10 33L12 37L14 33L16 37L18 33L20 37L22 33L24 37L26 33L28 37L30 33L32 37L34 33L36 37L38 33"
    teeth_dn = "M12 36L14 32L16 36L18 32L20 36L22 32L24 36L26 32L28 36L30 32L32 36L34 32L36 36"
    return (
        # back legs and tail
        f'<path d="M92 52L88 66H98L100 52Z" fill="{c["shade"]}" stroke="{O}" stroke-width="1.4" stroke-linejoin="round"/>'
        f'<path d="M58 52L54 66H64L66 52Z" fill="{c["shade"]}" stroke="{O}" stroke-width="1.4" stroke-linejoin="round"/>'
        f'<path d="M110 34C124 34 136 40 148 50C136 50 124 52 110 54Z" fill="{c["hide"]}" stroke="{O}" stroke-width="1.6" stroke-linejoin="round"/>'
        # body
        f'<path d="M44 30C60 20 96 20 112 30C118 36 118 50 110 56C94 60 62 60 50 56C42 50 40 36 44 30Z" fill="{c["hide"]}" stroke="{O}" stroke-width="1.8" stroke-linejoin="round"/>'
        f'<path d="M48 48C64 54 96 54 112 48C110 54 108 56 104 57C90 60 64 60 52 57Z" fill="{c["belly"]}"/>'
        f'<path d="M58 26L62 20L66 25L70 19L74 24L78 18L82 24L86 19L90 25L94 20L98 26L102 22L106 28" fill="{c["spike"]}" stroke="{O}" stroke-width="1.2" stroke-linejoin="round"/>'
        f'<path d="M60 32Q66 36 72 32M78 32Q84 36 90 32M96 34Q101 38 106 35" fill="none" stroke="{c["shade"]}" stroke-width="1.6" stroke-linecap="round"/>'
        + extra +
        # front legs
        f'<path d="M100 54L104 68H114L110 54Z" fill="{c["hide"]}" stroke="{O}" stroke-width="1.4" stroke-linejoin="round"/>'
        f'<path d="M66 54L70 68H80L76 54Z" fill="{c["hide"]}" stroke="{O}" stroke-width="1.4" stroke-linejoin="round"/>'
        f'<path d="M70 68H80M104 68H114" stroke="#dfe8f0" stroke-width="1.2"/>'
        # lower jaw (steel)
        f'<g transform="{lower}"><path d="M50 36H8C4 36 4 44 10 44C24 46 40 46 52 44Z" fill="{c["plate"]}" stroke="{O}" stroke-width="1.6" stroke-linejoin="round"/>'
        f'<path d="{teeth_dn}" fill="#ffffff" stroke="{O}" stroke-width="0.6" stroke-linejoin="round"/>'
        f'<g fill="#dfe8f0" stroke="#3d4b5c" stroke-width="0.5"><circle cx="20" cy="41" r="1"/><circle cx="34" cy="42" r="1"/></g></g>'
        # upper jaw and head
        f'<g transform="{upper}">'
        f'<path d="M56 28C50 20 40 20 34 22C24 24 12 26 6 28C2 30 2 34 6 34H54Z" fill="{c["hide"]}" stroke="{O}" stroke-width="1.8" stroke-linejoin="round"/>'
        f'<path d="M6 34H54V37H8Z" fill="{c["plate"]}" stroke="{O}" stroke-width="1.2" stroke-linejoin="round"/>'
        f'<path d="{teeth_up}" fill="#ffffff" stroke="{O}" stroke-width="0.6" stroke-linejoin="round"/>'
        f'<circle cx="8" cy="26.4" r="1.4" fill="{c["shade"]}" stroke="{O}" stroke-width="0.6"/>'
        f'<path d="M40 22C40 14 50 12 52 20Z" fill="{c["hide"]}" stroke="{O}" stroke-width="1.4" stroke-linejoin="round"/>'
        f'<circle cx="46" cy="19" r="3.4" fill="{c["eye"]}" stroke="{O}" stroke-width="1"/>'
        f'<path d="M46 16V22" stroke="{O}" stroke-width="1.4" stroke-linecap="round"/>'
        f'<path d="M16 26Q26 23 34 24" fill="none" stroke="#ffffff" stroke-width="1.2" stroke-linecap="round" opacity="0.5"/>'
        f'</g>')


def croc_down(c, extra):
    return (f'<g transform="translate(0 -2) rotate(180 76 40)">{croc(c, extra, False)}</g>'
            f'<path d="M103 57L109 63M109 57L103 63" stroke="#ffffff" stroke-width="1.4" stroke-linecap="round"/>'
            + star(90, 40, 3, "#fff6d6", 5, 0.45, 0.7) + star(100, 34, 2.2, "#fff6d6", 5, 0.45, 0.5) + smoke(60, 36, 1.3))


# ---- type 997 tank ------------------------------------------------------------------
TANK = {"hull": "#8a8a4a", "shade": "#5a5a2e", "light": "#b8b870", "track": "#2a2f45", "wheel": "#5f7389"}
TANK_VARIANTS = {
    "Tank": (TANK, '<path d="M94 44H106V50H94Z" fill="#5a5a2e"/><path d="M96 46H104" stroke="#b8b870" stroke-width="1"/>'),
    "Tank_Black": ({"hull": "#2a2a30", "shade": "#17171c", "light": "#4a4a56", "track": "#101014", "wheel": "#3d4458"},
                   '<path d="M30 42L36 50L33 56M56 40L62 50L58 56M86 40L92 50L89 56M108 42L114 50L110 56M62 24L68 32L64 38M84 22L88 30L86 38" '
                   'fill="none" stroke="#ff8a3a" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>'),
}


def tank(c, extra, recoil):
    dx = 6 if recoil else 0
    wheels = "".join(f'<circle cx="{x}" cy="66" r="5" fill="{c["wheel"]}" stroke="{O}" stroke-width="1.2"/><circle cx="{x}" cy="66" r="1.6" fill="{O}"/>'
                     for x in (24, 40, 56, 72, 88, 104, 118))
    flash = ('<path d="M4 24L-2 18L0 26L-6 30L0 32L-2 40L4 34Z" transform="translate(6 0)" fill="#ffd23f" stroke="#ff8a3a" stroke-width="1" stroke-linejoin="round"/>'
             + smoke(12, 22, 1.3)) if recoil else ""
    return (
        f'<path d="M14 58H126C134 58 136 74 126 76H14C4 74 6 58 14 58Z" fill="{c["track"]}" stroke="{O}" stroke-width="1.8"/>'
        f'<path d="M16 60H124M16 74H124" stroke="#5f7389" stroke-width="1" stroke-dasharray="3 3"/>' + wheels +
        f'<path d="M12 58L20 42H124L130 58Z" fill="{c["hull"]}" stroke="{O}" stroke-width="1.8" stroke-linejoin="round"/>'
        f'<path d="M20 44H122" stroke="{c["light"]}" stroke-width="1.6"/>'
        f'<path d="M14 56H128" stroke="{c["shade"]}" stroke-width="2.4"/>'
        f'<g transform="translate({dx} 0)">'
        f'<rect x="6" y="26" width="50" height="7" rx="2" fill="{c["shade"]}" stroke="{O}" stroke-width="1.6"/>'
        f'<rect x="2" y="24.6" width="8" height="10" rx="2" fill="{c["hull"]}" stroke="{O}" stroke-width="1.4"/>'
        f'<path d="M12 28H52" stroke="{c["light"]}" stroke-width="1" stroke-linecap="round"/></g>'
        f'<path d="M48 42C48 26 60 18 76 18C92 18 104 26 104 42Z" fill="{c["hull"]}" stroke="{O}" stroke-width="1.8" stroke-linejoin="round"/>'
        f'<path d="M90 22C98 26 102 32 102 40H92Z" fill="{c["shade"]}"/>'
        f'<rect x="68" y="12" width="16" height="7" rx="2" fill="{c["shade"]}" stroke="{O}" stroke-width="1.4"/>'
        f'<path d="M80 12V4H86" fill="none" stroke="{O}" stroke-width="2"/>'
        f'<path d="M56 26Q66 20 78 21" fill="none" stroke="{c["light"]}" stroke-width="1.6" stroke-linecap="round"/>'
        f'<g fill="#dfe8f0" stroke="#3d4b5c" stroke-width="0.5"><circle cx="26" cy="50" r="1.2"/><circle cx="116" cy="50" r="1.2"/><circle cx="60" cy="36" r="1.2"/><circle cx="94" cy="36" r="1.2"/></g>'
        + extra + flash)


def tank_down(c, extra):
    # smoking, its barrel drooping, a white flag out of the hatch
    body = tank(c, extra, False).replace('<g transform="translate(0 0)">', '<g transform="rotate(-16 56 29)">')
    return (body
            + '<path d="M76 12V-0.6" transform="translate(0 6)" stroke="#10131f" stroke-width="1.4"/>'
            + '<path d="M76 6L90 8L76 13Z" fill="#ffffff" stroke="#10131f" stroke-width="1" stroke-linejoin="round"/>'
            + smoke(96, 16, 1.6) + smoke(110, 30, 1.2) + star(60, 10, 3, "#fff6d6", 5, 0.45, 0.7))


# ---- the wing man ---------------------------------------------------------------------
WING = {"suit": "#f4f1e8", "trim": "#4a6ab8", "wing": "#ffffff", "feather": "#c9d6e3", "hair": "#3a2a20", "belt": "#ffd23f"}
WING_VARIANTS = {
    "WingMan": (WING, ""),
    "WingMan_Red": ({"suit": "#e0402a", "trim": "#ffd23f", "wing": "#ff8a3a", "feather": "#d8402e", "hair": "#ff3b4e", "belt": "#ffd23f"},
                    '<path d="M30 4C28 0 32 -2 34 -4C34 0 38 0 37 4ZM38 3C37 -1 41 -3 43 -4C42 0 46 1 44 5Z" transform="translate(0 4)" fill="#ffd23f" stroke="#ff3b4e" stroke-width="0.8" stroke-linejoin="round"/>'),
    "WingMan_Yellow": ({"suit": "#ffd23f", "trim": "#a8601c", "wing": "#f0c060", "feather": "#c9902a", "hair": "#5a3a20", "belt": "#a8601c"},
                       # a spoon, ready for curry
                       '<path d="M10 40L3 31" stroke="#10131f" stroke-width="2.8" stroke-linecap="round"/><path d="M10 40L3 31" stroke="#dfe8f0" stroke-width="1.3" stroke-linecap="round"/>'
                       '<ellipse cx="2.4" cy="29.6" rx="2.6" ry="1.8" transform="rotate(52 2.4 29.6)" fill="#dfe8f0" stroke="#10131f" stroke-width="0.9"/>'),
}


def wings(c, up):
    if up:
        d = "M44 30C46 12 60 0 79 0C74 6 79 9 73 14C80 17 73 23 68 24C74 28 66 33 58 34C62 38 54 40 48 40Z"
        lines = "M52 28L72 8M54 32L74 18M54 36L66 30"
    else:
        d = "M44 36C52 48 62 64 79 72C72 64 77 60 70 56C77 52 70 46 64 46C70 42 62 38 56 38C58 36 52 34 48 34Z"
        lines = "M52 40L72 64M56 40L74 52M56 38L66 44"
    return (f'<path d="{d}" fill="{c["wing"]}" stroke="{O}" stroke-width="1.8" stroke-linejoin="round"/>'
            f'<path d="{lines}" stroke="{c["feather"]}" stroke-width="1.6" stroke-linecap="round"/>')


def wingman(c, extra, frame):
    up = frame != 2
    dive = frame == 3
    legs = ("M44 60L54 74L50 86M38 60L32 74L22 80" if dive else "M44 60L52 74L60 84M38 60L40 76L44 88")
    arms = ("M28 38L16 50M28 38L18 30" if dive else "M28 38L16 46L10 40M28 38L22 50")
    fist = (16, 50) if dive else (10, 40)
    return (
        f'<g transform="{"rotate(-18 40 44)" if dive else ""}">'
        + wings(c, up)
        + outlined(legs, c["suit"], 8, 3) +
        f'<path d="M24 32C24 25 32 22 40 22C48 22 52 26 52 33L50 62H28Z" fill="{c["suit"]}" stroke="{O}" stroke-width="1.8" stroke-linejoin="round"/>'
        f'<path d="M32 28L38 46L44 28" fill="none" stroke="{c["trim"]}" stroke-width="3" stroke-linejoin="round"/>'
        f'<rect x="27" y="52" width="24" height="5" fill="{c["belt"]}" stroke="{O}" stroke-width="1.1"/>'
        f'<path d="M46 26C50 30 50 40 48 58" fill="none" stroke="#10131f" stroke-width="1" opacity="0.25"/>'
        + outlined(arms, c["suit"], 7, 3) +
        f'<circle cx="{fist[0]}" cy="{fist[1]}" r="4.2" fill="#f2c7a5" stroke="{O}" stroke-width="1.2"/>'
        f'<circle cx="36" cy="13" r="10.4" fill="#f2c7a5" stroke="{O}" stroke-width="1.8"/>'
        f'<path d="M26 11C26 2 34 0 38 1C45 1 48 6 46.6 13C43 8.6 39 7 34 7C30 9 28 11 26 11Z" fill="{c["hair"]}" stroke="{O}" stroke-width="1.4" stroke-linejoin="round"/>'
        f'<rect x="25.4" y="10" width="14" height="6" rx="3" fill="{c["trim"]}" stroke="{O}" stroke-width="1.2"/>'
        f'<rect x="27.2" y="11.4" width="4.8" height="3.2" rx="1.4" fill="#a8fff6"/>'
        f'<path d="M27.6 19.4Q30 22 33.4 20" fill="none" stroke="{O}" stroke-width="1.1" stroke-linecap="round"/>'
        + extra + '</g>')


def wingman_down(c, extra):
    return (f'<g transform="translate(40 48) scale(0.9) rotate(100) translate(-40 -44)">{wingman(c, extra, 2)}</g>'
            f'<path d="M18 8C20 6 23 7 22 9.6C21 11 18.6 10.4 18 8ZM64 76C66 74 69 75 68 77.6C67 79 64.6 78.4 64 76Z" fill="{c["wing"]}" stroke="{O}" stroke-width="0.8"/>'
            + star(24, 58, 3, "#fff6d6", 5, 0.45, 0.7) + star(16, 50, 2.2, "#fff6d6", 5, 0.45, 0.5))


def main():
    for name, (c, extra) in CROC_VARIANTS.items():
        write("enemies", name + "_01", 150, 70, croc(c, extra, False), SCRIPT)
        write("enemies", name + "_02", 150, 70, croc(c, extra, True), SCRIPT)
        write("enemies", name + "_Down", 150, 70, croc_down(c, extra), SCRIPT)
    for name, (c, extra) in TANK_VARIANTS.items():
        write("enemies", name + "_01", 140, 80, tank(c, extra, False), SCRIPT)
        write("enemies", name + "_02", 140, 80, tank(c, extra, True), SCRIPT)
        write("enemies", name + "_Down", 140, 80, tank_down(c, extra), SCRIPT)
    for name, (c, extra) in WING_VARIANTS.items():
        for i in (1, 2, 3):
            write("enemies", f"{name}_{i:02d}", 80, 90, wingman(c, extra, i), SCRIPT)
        write("enemies", name + "_Down", 80, 90, wingman_down(c, extra), SCRIPT)


if __name__ == "__main__":
    main()
