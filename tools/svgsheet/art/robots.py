"""Robots (enemies atlas, facing left): the cheap mass-produced robot and its
heavy black version (32x36), and the robot bosses GROG-17R TypeG, TypeR and
TypeB (100x120), whose eyes are a separate sprite (Robot_Eye_01 open,
Robot_Eye_02 blinking) set in the visor at local (-0.01, 0.355)."""
from shapes import gear, outlined, star
from svg import OUTLINE as O, recolor, write

SCRIPT = "robots.py"
SMOKE = "#c9d6e3"


def smoke(x, y, s=1.0):
    return (f'<path d="M{x} {y}c-2.4 0-3-3.2-0.8-3.8c-0.2-3 3.4-4 4.6-2c1.6-2 5-0.8 4.4 2c2 0.6 1.6 3.8-0.6 3.8Z" '
            f'transform="translate({x} {y}) scale({s}) translate({-x} {-y})" fill="{SMOKE}" fill-opacity="0.85" stroke="#5f7389" stroke-width="0.6"/>')


# ---- cheap robot (32x36) ----------------------------------------------------
CHEAP = {"body": "#d9b070", "shade": "#a8804a", "light": "#f4d8a0", "eye": "#ffcf6b", "tread": "#3d4b5c"}
CHEAP_BLACK = {"body": "#2f3548", "shade": "#1a1e2c", "light": "#5a6480", "eye": "#ff3b4e", "tread": "#14161e"}


def cheap_robot(c, frame, heavy):
    marks = "M7 30.4V33.6M12 30.4V33.6M17 30.4V33.6M22 30.4V33.6M27 30.4V33.6" if frame == 1 else \
            "M9.5 30.4V33.6M14.5 30.4V33.6M19.5 30.4V33.6M24.5 30.4V33.6"
    claw_y = 19 if frame == 1 else 16.6
    armour = ""
    if heavy:
        armour = (f'<path d="M20 11.6L24 8.4L28 11.8L26.6 14H21Z" fill="{c["light"]}" stroke="{O}" stroke-width="0.8" stroke-linejoin="round"/>'
                  f'<path d="M9 21H25V24H9Z" fill="{c["light"]}" stroke="{O}" stroke-width="0.6"/>'
                  f'<path d="M25.4 14L30 12.6L27 17Z M25.4 20L30.4 19.4L27 23Z" fill="#8fa3b8" stroke="{O}" stroke-width="0.6" stroke-linejoin="round"/>')
    rust = '' if heavy else '<circle cx="22" cy="25" r="1.3" fill="#b8603a" opacity="0.7"/><circle cx="11" cy="15" r="0.9" fill="#b8603a" opacity="0.7"/>'
    return (f'<rect x="4" y="28.4" width="25" height="7" rx="3.5" fill="{c["tread"]}" stroke="{O}" stroke-width="1"/>'
            f'<path d="{marks}" stroke="#8fa3b8" stroke-width="0.8"/>'
            f'<g fill="#5f7389" stroke="{O}" stroke-width="0.6"><circle cx="7.6" cy="31.9" r="1.6"/><circle cx="25.4" cy="31.9" r="1.6"/></g>'
            f'<path d="M8 28.6L8.6 12.4H25.6L26.4 28.6Z" fill="{c["body"]}" stroke="{O}" stroke-width="1" stroke-linejoin="round"/>'
            f'<path d="M20.6 12.6L21 28.4H26.4L25.6 12.4Z" fill="{c["shade"]}"/>'
            f'<path d="M10 14.4H20" stroke="{c["light"]}" stroke-width="1" stroke-linecap="round"/>'
            + rust + armour +
            f'<g fill="#dfe8f0" stroke="#3d4b5c" stroke-width="0.3"><circle cx="10.4" cy="26.6" r="0.6"/><circle cx="18.4" cy="26.6" r="0.6"/></g>'
            + outlined(f"M9 18L4 {claw_y}", "#8fa3b8", 1.5, 1.5) +
            f'<path d="M4.4 {claw_y - 1.6}L1 {claw_y - 2.4}L2.2 {claw_y}L0.8 {claw_y + 2.2}L4.4 {claw_y + 1.6}Z" fill="#5f7389" stroke="{O}" stroke-width="0.7" stroke-linejoin="round"/>'
            f'<rect x="11" y="3.6" width="12.6" height="9.4" rx="2" fill="{c["body"]}" stroke="{O}" stroke-width="1"/>'
            f'<path d="M17 3.6C17 1.6 19 2 18.4 0.6" fill="none" stroke="{O}" stroke-width="0.9"/>'
            f'<circle cx="18.6" cy="0.9" r="0.9" fill="#ff3b4e"/>'
            f'<circle cx="14.4" cy="8.2" r="2.9" fill="#3d4b5c" stroke="{O}" stroke-width="0.8"/>'
            f'<circle cx="14" cy="8.2" r="1.7" fill="{c["eye"]}"/><circle cx="13.4" cy="7.6" r="0.6" fill="#ffffff"/>'
            f'<path d="M19.4 7H22.4M19.4 9.2H22.4" stroke="{c["shade"]}" stroke-width="0.8"/>')


def cheap_down(c, heavy):
    body = cheap_robot(c, 1, heavy)
    return (f'<g transform="rotate(-18 16 34)">{body}</g>'
            f'<path d="M11.6 5.4L14.6 8.4M14.6 5.4L11.6 8.4" stroke="#ffffff" stroke-width="0.9" stroke-linecap="round"/>'
            + smoke(24, 8, 0.8) + f'<path d="M22 14L24.4 12.4L23.4 15L26 14" fill="none" stroke="#ffd23f" stroke-width="0.7"/>')


# ---- robot bosses (100x120) ---------------------------------------------------
ROBOT_G = {"plate": "#8fa3b8", "shade": "#5f7389", "light": "#c9d6e3", "accent": "#4fbf7a", "accent2": "#2f8a52", "joint": "#3d4b5c"}
ROBOT_VARIANTS = {
    "Robot": (ROBOT_G, ""),
    "Robot_Red": ({"plate": "#b8aaa8", "shade": "#7e706e", "light": "#e0d4d2", "accent": "#e0402a", "accent2": "#9a2414", "joint": "#4a3a3a"},
                  '<path d="M30 46L40 58M70 46L60 58" stroke="#ffd23f" stroke-width="2"/>'),
    "Robot_Black": ({"plate": "#3d4458", "shade": "#262b3a", "light": "#6a7490", "accent": "#ffd23f", "accent2": "#b8900e", "joint": "#14161e"},
                    '<path d="M22 50L14 44L22 56ZM82 50L90 44L82 56Z" fill="#6a7490" stroke="#10131f" stroke-width="1.2" stroke-linejoin="round"/>'),
}


def robot(c, extra, attack):
    hatch = (f'<circle cx="52" cy="64" r="11" fill="{O}" stroke="{O}" stroke-width="1.4"/>'
             + gear(46, 62, 8, 9, "#c9d6e3", "#ffffff", 1.1)
             + f'<path d="M63 53L71 48L70 58Z" fill="{c["accent"]}" stroke="{O}" stroke-width="1.2" stroke-linejoin="round"/>') if attack else (
            f'<circle cx="52" cy="64" r="11" fill="{c["shade"]}" stroke="{O}" stroke-width="1.6"/>'
            f'<path d="M44 58L58 72M48 54L62 68M44 66L52 74" stroke="{c["accent"]}" stroke-width="2.6"/>'
            f'<circle cx="52" cy="64" r="11" fill="none" stroke="{O}" stroke-width="1.6"/>')
    front_arm = ("M24 52C14 56 8 48 4 40" if attack else "M24 52C18 62 18 72 20 82")
    fist = ((4, 38) if attack else (20, 86))
    return (
        # back leg and back arm
        f'<rect x="56" y="84" width="16" height="26" rx="4" fill="{c["shade"]}" stroke="{O}" stroke-width="1.6"/>'
        f'<rect x="52" y="106" width="26" height="12" rx="3" fill="{c["joint"]}" stroke="{O}" stroke-width="1.6"/>'
        + outlined("M80 52C88 62 88 72 84 80", c["shade"], 8, 4) +
        f'<circle cx="84" cy="84" r="7" fill="{c["joint"]}" stroke="{O}" stroke-width="1.6"/>'
        # exhaust pipes on the back
        f'<rect x="78" y="28" width="6" height="16" rx="2" fill="{c["joint"]}" stroke="{O}" stroke-width="1.2"/>'
        f'<rect x="86" y="32" width="6" height="14" rx="2" fill="{c["joint"]}" stroke="{O}" stroke-width="1.2"/>'
        # torso
        f'<path d="M22 48C22 42 28 38 36 38H70C78 38 84 42 84 48L80 84H26Z" fill="{c["plate"]}" stroke="{O}" stroke-width="1.8" stroke-linejoin="round"/>'
        f'<path d="M70 40C78 40 82 44 82 48L78 82H66Z" fill="{c["shade"]}"/>'
        f'<path d="M28 44H62" stroke="{c["light"]}" stroke-width="2" stroke-linecap="round"/>'
        f'<path d="M26 80H80" stroke="{c["accent"]}" stroke-width="4"/>'
        + hatch + extra +
        f'<g fill="#dfe8f0" stroke="{c["joint"]}" stroke-width="0.6"><circle cx="30" cy="48" r="1.4"/><circle cx="76" cy="48" r="1.4"/><circle cx="32" cy="76" r="1.4"/><circle cx="74" cy="76" r="1.4"/></g>'
        # front leg
        f'<rect x="30" y="84" width="18" height="26" rx="4" fill="{c["plate"]}" stroke="{O}" stroke-width="1.6"/>'
        f'<path d="M34 94H44" stroke="{c["accent"]}" stroke-width="2.4"/>'
        f'<rect x="22" y="106" width="30" height="12" rx="3" fill="{c["shade"]}" stroke="{O}" stroke-width="1.6"/>'
        # head with the visor (the eyes are their own sprite)
        f'<rect x="46" y="34" width="14" height="8" fill="{c["joint"]}" stroke="{O}" stroke-width="1.4"/>'
        f'<path d="M32 34C30 18 40 8 52 8C64 8 74 18 72 34Z" fill="{c["plate"]}" stroke="{O}" stroke-width="1.8" stroke-linejoin="round"/>'
        f'<path d="M62 10C70 14 74 24 72 34H64Z" fill="{c["shade"]}"/>'
        f'<rect x="32" y="18" width="34" height="13" rx="6" fill="#0b1424" stroke="{O}" stroke-width="1.6"/>'
        f'<path d="M36 21H48" stroke="#ffffff" stroke-width="1.2" stroke-linecap="round" opacity="0.35"/>'
        f'<path d="M52 8V2" stroke="{O}" stroke-width="2"/><circle cx="52" cy="2.6" r="2.4" fill="{c["accent"]}" stroke="{O}" stroke-width="1.2"/>'
        f'<path d="M72 22H78V28H72Z" fill="{c["accent"]}" stroke="{O}" stroke-width="1.2"/>'
        # shoulder pads and the front arm
        f'<path d="M66 40C72 32 84 34 86 44L84 52H68Z" fill="{c["accent"]}" stroke="{O}" stroke-width="1.6" stroke-linejoin="round"/>'
        + outlined(front_arm, c["plate"], 9, 4) +
        f'<circle cx="{fist[0]}" cy="{fist[1]}" r="8" fill="{c["shade"]}" stroke="{O}" stroke-width="1.6"/>'
        f'<path d="M{fist[0] - 4} {fist[1] - 2}H{fist[0] + 4}M{fist[0] - 4} {fist[1] + 2}H{fist[0] + 4}" stroke="{O}" stroke-width="1"/>'
        f'<path d="M16 42C18 32 32 32 36 40L34 50H18Z" fill="{c["accent"]}" stroke="{O}" stroke-width="1.6" stroke-linejoin="round"/>'
        f'<path d="M20 40C22 36 28 35 31 38" fill="none" stroke="#ffffff" stroke-width="1.4" stroke-linecap="round" opacity="0.5"/>')


def robot_down(c, extra):
    return (f'<g transform="translate(6 6) rotate(-9 50 118)">{robot(c, extra, False)}</g>'
            '<path d="M40 36L46 40L43 44L49 47" fill="none" stroke="#ffffff" stroke-width="1.4" stroke-linejoin="round"/>'
            + smoke(70, 30, 1.6) + smoke(30, 44, 1.2)
            + star(50, 16, 3.4, "#fff6d6", 5, 0.45, 0.8) + star(62, 12, 2.4, "#fff6d6", 5, 0.45, 0.6))


ROBOT_EYES_OPEN = ('<rect x="3" y="1" width="8" height="6" rx="3" fill="#39e0d0"/><rect x="19" y="1" width="8" height="6" rx="3" fill="#39e0d0"/>'
                   '<rect x="4.6" y="2.2" width="2.6" height="1.6" rx="0.8" fill="#e6fffb"/><rect x="20.6" y="2.2" width="2.6" height="1.6" rx="0.8" fill="#e6fffb"/>'
                   '<rect x="1" y="0" width="12" height="8" rx="4" fill="#39e0d0" opacity="0.25"/><rect x="17" y="0" width="12" height="8" rx="4" fill="#39e0d0" opacity="0.25"/>')
ROBOT_EYES_BLINK = '<path d="M3 4.4H11M19 4.4H27" stroke="#39e0d0" stroke-width="1.6" stroke-linecap="round"/>'


def main():
    write("enemies", "ChearRobot_01", 32, 36, cheap_robot(CHEAP, 1, False), SCRIPT)
    write("enemies", "ChearRobot_02", 32, 36, cheap_robot(CHEAP, 2, False), SCRIPT)
    write("enemies", "ChearRobot_Down", 32, 36, cheap_down(CHEAP, False), SCRIPT)
    write("enemies", "CheapRobot_Black_01", 32, 36, cheap_robot(CHEAP_BLACK, 1, True), SCRIPT)
    write("enemies", "CheapRobot_Black_02", 32, 36, cheap_robot(CHEAP_BLACK, 2, True), SCRIPT)
    write("enemies", "CheapRobot_Black_Down", 32, 36, cheap_down(CHEAP_BLACK, True), SCRIPT)
    for name, (c, extra) in ROBOT_VARIANTS.items():
        write("enemies", name + "_01", 100, 120, robot(c, extra, False), SCRIPT)
        write("enemies", name + "_02", 100, 120, robot(c, extra, True), SCRIPT)
        write("enemies", name + "_Down", 100, 120, robot_down(c, extra), SCRIPT)
    write("enemies", "Robot_Eye_01", 30, 8, ROBOT_EYES_OPEN, SCRIPT)
    write("enemies", "Robot_Eye_02", 30, 8, ROBOT_EYES_BLINK, SCRIPT)


if __name__ == "__main__":
    main()
