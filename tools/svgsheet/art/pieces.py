"""Gear-shaped pieces of the collect scene: the launcher's wheels, the bonus
parts, the scrap a fallen boss breaks into, and the gears robot bosses throw."""
from shapes import gear, star
from svg import OUTLINE as O, write

SCRIPT = "pieces.py"


def glow(cx, cy, r, color):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{color}" opacity="0.25"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.8:.2f}" fill="{color}" opacity="0.25"/>')


def bonus(color, light, shade):
    # A glowing nut: hexagon with a hole, in the part's colour.
    return (glow(7, 7, 7, color)
            + f'<path d="M7 1.6L11.7 4.3V9.7L7 12.4L2.3 9.7V4.3ZM5 7a2 2 0 1 0 4 0a2 2 0 1 0 -4 0Z" fill="{color}" fill-rule="evenodd" '
              f'stroke="{O}" stroke-width="0.9" stroke-linejoin="round"/>'
            + f'<path d="M7 1.6L11.7 4.3V9.7L7 12.4Z" fill="{shade}" opacity="0.5"/>'
            + f'<path d="M3.6 5L6.4 3.2" stroke="{light}" stroke-width="0.8" stroke-linecap="round"/>')


SCRAP = {
    # 10: a bolt and a nut
    "Destroyed_10_01": (12, 10, f'<path d="M2 3.4L7.4 6.6" stroke="{O}" stroke-width="2.6" stroke-linecap="round"/>'
                               f'<path d="M2 3.4L7.4 6.6" stroke="#8fa3b8" stroke-width="1.3" stroke-linecap="round"/>'
                               f'<path d="M7 4.6L10.6 5.4L10 8.8L6.4 8Z" fill="#5f7389" stroke="{O}" stroke-width="0.7" stroke-linejoin="round"/>'),
    "Destroyed_10_02": (12, 10, f'<path d="M6 1.4L10 3.7V8.3L6 8.6L2 8.3V3.7Z" fill="#8fa3b8" stroke="{O}" stroke-width="0.8" stroke-linejoin="round"/>'
                               f'<circle cx="6" cy="5.6" r="1.5" fill="#3d4b5c"/>'),
    # 100: a bent plate with rivets, a small gear
    "Destroyed_100_01": (18, 14, f'<path d="M1.6 9L5 2.4L12 1.6L16.4 6L13 12.4L4 12.6Z" fill="#8fa3b8" stroke="{O}" stroke-width="0.9" stroke-linejoin="round"/>'
                                f'<path d="M5 2.4L8.4 7.6L13 12.4" fill="none" stroke="#5f7389" stroke-width="0.8"/>'
                                f'<circle cx="5" cy="9" r="0.8" fill="#dfe8f0"/><circle cx="12.4" cy="5" r="0.8" fill="#dfe8f0"/>'),
    "Destroyed_100_02": (18, 14, gear(9, 7, 6.2, 8, "#8fa3b8", "#c9d6e3", 0.9)),
    # 500: a motor with a copper coil, a cracked lens unit
    "Destroyed_500_01": (22, 18, f'<rect x="2" y="4" width="14" height="11" rx="2" fill="#5f7389" stroke="{O}" stroke-width="1"/>'
                                f'<path d="M4.6 4V15M7.2 4V15M9.8 4V15M12.4 4V15" stroke="#d08a3a" stroke-width="1.6"/>'
                                f'<rect x="16" y="7.4" width="4.6" height="4" rx="1" fill="#c9d6e3" stroke="{O}" stroke-width="0.8"/>'
                                f'<path d="M6 15.4L4 17.4M12 15.4L14 17.4" stroke="{O}" stroke-width="1"/>'),
    "Destroyed_500_02": (22, 18, gear(8, 10, 7, 9, "#5f7389", "#c9d6e3", 1)
                                + f'<circle cx="16" cy="6" r="4.4" fill="#3d4b5c" stroke="{O}" stroke-width="1"/>'
                                f'<circle cx="16" cy="6" r="2.4" fill="#39e0d0"/><path d="M14.6 4.8L17 7.4" stroke="#10131f" stroke-width="0.6"/>'),
    # 1000: a glowing core in a cage, a gold-plated gear
    "Destroyed_1000_01": (26, 22, glow(13, 11, 11, "#39e0d0")
                                 + f'<circle cx="13" cy="11" r="6.6" fill="#39e0d0" stroke="{O}" stroke-width="1.1"/>'
                                 f'<circle cx="11" cy="9" r="2" fill="#e6fffb"/>'
                                 f'<path d="M13 3V19M6 7L20 15M6 15L20 7" stroke="#5f7389" stroke-width="1.6" stroke-linecap="round"/>'
                                 f'<circle cx="13" cy="11" r="8" fill="none" stroke="{O}" stroke-width="1.1"/>'),
    "Destroyed_1000_02": (26, 22, glow(13, 11, 11, "#ffd23f") + gear(13, 11, 9, 10, "#ffd23f", "#fff0a8", 1.1)
                                 + star(13, 11, 2.6, "#fff6d6", width=0.6)),
}


def main():
    write("collect", "Thunder_Gear_L", 14, 14, gear(7, 7, 6.2, 8, "#8fa3b8", "#c9d6e3", 0.9), SCRIPT)
    write("collect", "Thunder_Gear_S", 10, 10, gear(5, 5, 4.4, 7, "#8fa3b8", "#c9d6e3", 0.8), SCRIPT)
    write("collect", "BonusParts_Red", 14, 14, bonus("#ff3b4e", "#ffb0b8", "#b8203a"), SCRIPT)
    write("collect", "BonusParts_Blue", 14, 14, bonus("#4aa8ff", "#c0e2ff", "#1f5fb0"), SCRIPT)
    write("collect", "BonusParts_Yellow", 14, 14, bonus("#ffd23f", "#fff6c0", "#c9960e"), SCRIPT)
    for name, (w, h, body) in SCRAP.items():
        write("collect", name, w, h, body, SCRIPT)
    # The gears robot bosses throw at the door (the unlock panel shows Gear_Big for them).
    write("enemies", "Gear_Small", 16, 16, gear(8, 8, 7.2, 8, "#8fa3b8", "#c9d6e3", 0.9), SCRIPT)
    write("enemies", "Gear_Middle", 24, 24, gear(12, 12, 11, 10, "#ff6b5a", "#ffc0b8", 1.1), SCRIPT)
    write("enemies", "Gear_Big", 34, 34, gear(17, 17, 16, 12, "#3d4b5c", "#8fa3b8", 1.4) + star(17, 17, 3, "#ff3b4e", width=0.8), SCRIPT)


if __name__ == "__main__":
    main()
