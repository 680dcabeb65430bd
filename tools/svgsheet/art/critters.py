"""Mice and crows (enemies atlas). Each kind is one drawing; the colour
variants keep its silhouette and change palette and a detail or two. Enemies
face left. Frames: _01 resting or wings up, _02 hopping or wings down, _Down
knocked out (stunned, never hurt)."""
from shapes import gear, star
from svg import OUTLINE as O, recolor, write

SCRIPT = "critters.py"

# ---- wireless mice: a computer-mouse shell with ears and an antenna tail (26x20)
MOUSE = {"shell": "#e8ecf4", "shade": "#b4bccb", "groove": "#8fa3b8", "light": "#39e0d0", "ear": "#f29bb0"}
MOUSE_VARIANTS = {
    "Normal": ("Normal-01", "Normal-02", "Normal-Down", MOUSE, ""),
    "Red": ("Red_Mouse_01", "Red_Mouse_02", "Red_Mouse_Down",
            {"shell": "#ff3b4e", "shade": "#b8203a", "groove": "#7a1224", "light": "#ffd23f", "ear": "#ffb0b8"},
            # red paint: a drip and a painted stripe
            '<path d="M15 5.2C15.4 7.6 14.8 9 15.6 10.4C16.4 9 16 7.4 16.6 5.2Z" fill="#ffb0b8" opacity="0.7"/>'),
    "Black": ("Mouse_Black_01", "Mouse_Black_02", "Mouse_Black_Down",
              {"shell": "#2a2f45", "shade": "#161a2a", "groove": "#4a5270", "light": "#ffd23f", "ear": "#8a6aa0"},
              '<path d="M20 6.6L16.6 11.2H19L15.4 16.6L21.4 10.4H18.8L21.6 7.2Z" fill="#ffd23f" stroke="#10131f" stroke-width="0.5" stroke-linejoin="round"/>'),
    "Gold": ("WirelessMouse_Gold_01", "WirelessMouse_Gold_02", "WirelessMouse_Gold_Down",
             {"shell": "#ffd23f", "shade": "#d19a1c", "groove": "#a8760c", "light": "#ffffff", "ear": "#ffb0b8"},
             star(18.6, 9.4, 1.6, "#fff6d6", 4, 0.35, 0.4) + star(11, 14.6, 1.1, "#fff6d6", 4, 0.35, 0.3)),
}


def mouse_body(p, extra):
    return (f'<path d="M21.6 12.6C25 11.6 25.2 7.4 24 4.2" fill="none" stroke="{O}" stroke-width="1.7" stroke-linecap="round"/>'
            f'<path d="M21.6 12.6C25 11.6 25.2 7.4 24 4.2" fill="none" stroke="{p["groove"]}" stroke-width="0.7" stroke-linecap="round"/>'
            f'<circle cx="23.8" cy="3.4" r="1.4" fill="{p["light"]}" stroke="{O}" stroke-width="0.6"/>'
            f'<circle cx="16.4" cy="4.4" r="2.2" fill="{p["shade"]}" stroke="{O}" stroke-width="0.8"/>'
            f'<path d="M3 14C2 9 6 5.5 12 5C18 4.6 23 7.6 23 12.4C23 16.4 20 18.4 13 18.4C7 18.4 3.6 17 3 14Z" fill="{p["shell"]}" stroke="{O}" stroke-width="1"/>'
            f'<path d="M4 15C8 17.6 18 18 22.6 13.6C22 16.8 19 18.4 13 18.4C7.6 18.4 4.4 17.2 4 15Z" fill="{p["shade"]}"/>'
            f'<path d="M4.2 10.4Q8 8.6 12.6 9.4M12.6 9.4L12 5.2" fill="none" stroke="{p["groove"]}" stroke-width="0.6"/>'
            f'<rect x="9.2" y="4.6" width="2.4" height="1.5" rx="0.7" fill="{O}"/>'
            + extra +
            f'<circle cx="13.4" cy="4.8" r="2.6" fill="{p["shell"]}" stroke="{O}" stroke-width="0.8"/>'
            f'<circle cx="13.4" cy="4.8" r="1.3" fill="{p["ear"]}"/>'
            f'<path d="M15 7.4Q18 6.6 20.6 8.2" fill="none" stroke="#ffffff" stroke-width="0.7" stroke-linecap="round" opacity="0.7"/>'
            f'<circle cx="2.9" cy="13.4" r="0.95" fill="#ff7f9a" stroke="{O}" stroke-width="0.4"/>'
            f'<path d="M3.2 13.8L0.4 12.8M3.2 14.2L0.4 15" stroke="{O}" stroke-width="0.4"/>')


MOUSE_EYE = f'<circle cx="7" cy="10.6" r="1.15" fill="{O}"/><circle cx="6.6" cy="10.2" r="0.45" fill="#ffffff"/>'


def mouse_frames(p, extra):
    feet = lambda pts: "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="1" fill="{p["ear"]}" stroke="{O}" stroke-width="0.5"/>' for x, y, rx in pts)
    sit = feet([(8, 18.7, 2), (16, 18.7, 2)]) + mouse_body(p, extra) + MOUSE_EYE
    hop = (feet([(15.6, 18.6, 2.4), (20.4, 17.8, 2.4)])
           + f'<g transform="translate(-1 -1.2) rotate(12 13 12)">{mouse_body(p, extra)}{MOUSE_EYE}</g>'
           + f'<path d="M1.4 19L4 17.6M3.6 19.4L6 18.4" stroke="#c9d6e3" stroke-width="0.5" stroke-linecap="round" opacity="0.8"/>')
    down = (f'<g transform="translate(13 11.5) scale(0.9) rotate(180) translate(-13 -11.5)">{mouse_body(p, extra)}</g>'
            + f'<path d="M17.4 11.3L19.4 13.3M19.4 11.3L17.4 13.3" stroke="{O}" stroke-width="0.7" stroke-linecap="round"/>'
            + feet([(10, 4.6, 1.6), (17, 4.6, 1.6)])
            + star(5, 3, 1.6, "#fff6d6", 5, 0.45, 0.4) + star(9.4, 1.6, 1.2, "#fff6d6", 5, 0.45, 0.35) + star(2.4, 6.4, 1.1, "#fff6d6", 5, 0.45, 0.3))
    return sit, hop, down


# ---- gear crows: a mechanical crow with a gear at the wing joint (30x24)
CROW = {"body": "#333a55", "shade": "#232842", "wing": "#4a5270", "edge": "#8fa3b8", "eye": "#ffcf6b"}
CROW_VARIANTS = {
    "Crow": (CROW, ""),
    "Crow_Black": ({"body": "#17171f", "shade": "#0b0b12", "wing": "#262636", "edge": "#5a4a7a", "eye": "#b06aff"},
                   '<circle cx="8.4" cy="7.8" r="2.6" fill="#b06aff" opacity="0.3"/>'),
    "Crow_Red": ({"body": "#c2361f", "shade": "#7a1e12", "wing": "#e06a2a", "edge": "#ffd23f", "eye": "#ffd23f"},
                 '<path d="M11 12L14 14L13 16M20 11L22.6 12.4" fill="none" stroke="#ffd23f" stroke-width="0.7" stroke-linecap="round"/>'),
}


def crow_body(p, extra, wing):
    return (f'<path d="M14 17L13 19.8L11.6 20.4M16.6 17L16 19.8L14.6 20.4" fill="none" stroke="{O}" stroke-width="1.4" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M14 17L13 19.8L11.6 20.4M16.6 17L16 19.8L14.6 20.4" fill="none" stroke="{p["edge"]}" stroke-width="0.6" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M5 9C5 5 9 3.6 12 4.4C16 5.4 18 8 22 9.4L29 8L26 12.6L29.4 15L22 15C18 18 12 18 9 15.6C6 14 5 12 5 9Z" fill="{p["body"]}" stroke="{O}" stroke-width="1" stroke-linejoin="round"/>'
            f'<path d="M8 14.6C12 17 18 17 22 14.6L22 15C18 18 12 18 9 15.6Z" fill="{p["shade"]}"/>'
            + extra +
            f'<path d="M5.4 8.2L0.6 10.2L5.6 11.4Z" fill="#c9d6e3" stroke="{O}" stroke-width="0.8" stroke-linejoin="round"/>'
            f'<path d="M1.6 10.1H5.2" stroke="{O}" stroke-width="0.4"/>'
            f'<circle cx="8.4" cy="7.8" r="1.5" fill="{p["eye"]}" stroke="{O}" stroke-width="0.6"/><circle cx="8.2" cy="7.7" r="0.55" fill="{O}"/>'
            + wing + gear(15.4, 10.4, 3.2, 7, "#8fa3b8", "#dfe8f0", 0.6))


def crow_frames(p, extra):
    up = (f'<path d="M15 10C13.6 4 17 0.6 22.4 0.8C21.4 3 24.4 3.6 22.8 5.8C24.6 6.6 22.6 8.8 20.8 8.8Z" fill="{p["wing"]}" stroke="{O}" stroke-width="0.9" stroke-linejoin="round"/>'
          f'<path d="M16.6 7.4L21.6 2.4M17.8 8.4L22.4 5.6" stroke="{p["edge"]}" stroke-width="0.5"/>')
    down = (f'<path d="M15 10.6C14 16 17 21 22.4 22.4C21.8 19.8 24.4 19.2 22.8 17C24.4 15.8 22.4 13.6 20.6 13.2Z" fill="{p["wing"]}" stroke="{O}" stroke-width="0.9" stroke-linejoin="round"/>'
            f'<path d="M16.6 13.6L21.6 20.6M17.8 12.8L22.4 16.8" stroke="{p["edge"]}" stroke-width="0.5"/>')
    ko = (f'<g transform="rotate(150 15 12)">{crow_body(p, extra, up)}</g>'
          f'<path d="M21.8 11.3L23.8 13.3M23.8 11.3L21.8 13.3" stroke="#ffffff" stroke-width="0.7" stroke-linecap="round"/>'
          f'<path d="M4 3C5 2 6.6 2.4 6.4 3.6C6.2 4.6 4.8 4.6 4 3Z M25 21C26 20.2 27.4 20.6 27.2 21.6C27 22.4 25.8 22.4 25 21Z" fill="{p["wing"]}" stroke="{O}" stroke-width="0.4"/>'
          + star(9, 2.4, 1.6, "#fff6d6", 5, 0.45, 0.4) + star(13, 1.4, 1.1, "#fff6d6", 5, 0.45, 0.3))
    return crow_body(p, extra, up), crow_body(p, extra, down), ko


def main():
    for name, (a, b, d, palette, extra) in MOUSE_VARIANTS.items():
        sit, hop, down = mouse_frames(palette, extra)
        write("enemies", a, 26, 20, sit, SCRIPT)
        write("enemies", b, 26, 20, hop, SCRIPT)
        write("enemies", d, 26, 20, down, SCRIPT)
    for name, (palette, extra) in CROW_VARIANTS.items():
        up, down, ko = crow_frames(palette, extra)
        write("enemies", name + "_01", 30, 24, up, SCRIPT)
        write("enemies", name + "_02", 30, 24, down, SCRIPT)
        write("enemies", name + "_Down", 30, 24, ko, SCRIPT)


if __name__ == "__main__":
    main()
