"""Her body regions (main atlas), each in flesh and in machine.

The canvases are placed so that each sprite's centre is the region's local
position on the body (100 px per unit, y up): head (-7.4, 17.6), body (0, 0),
hair (-0.4, 11.2), right arm (-12.6, -2.8), left arm (12.6, -1), right leg
(-6.5, -42.5), left leg (6.5, -42.5). The left limbs are the right ones
mirrored. Flesh is pink skin and a pink slip; machine is riveted steel with
cyan joint lights, so the two read apart even at thumbnail size.
"""
from faces import HAIR_FRONT as MONITOR_HAIR_FRONT
from svg import recolor, write

SCRIPT = "body.py"
O = "#10131f"
SKIN, SKIN_SHADE, SKIN_LIGHT = "#f7b3c2", "#e38ba1", "#ffdfe6"
SLIP, SLIP_SHADE = "#f29bb0", "#d46f8c"
HAIR, HAIR_SHADE, HAIR_LIGHT = "#7a4535", "#5a2f25", "#b0705a"
STEEL, STEEL_SHADE, STEEL_LIGHT, JOINT, RIVET = "#8fa3b8", "#5f7389", "#c9d6e3", "#3d4b5c", "#dfe8f0"
CYAN = "#39e0d0"


def rivets(points, r=0.55):
    return "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{RIVET}" stroke="{JOINT}" stroke-width="0.3"/>' for x, y in points)


# ---- torso (26x36; sx = x + 13, sy = 18 - y) --------------------------------
TORSO_OUTLINE = ("M3.5 12C3.5 9.5 6.5 8.6 10.4 8.2H15.6C19.5 8.6 22.5 9.5 22.5 12L20.4 22C19.5 24.5 19.3 26 20.6 29"
                 "L21.5 34Q13 36.6 4.5 34L5.4 29C6.7 26 6.5 24.5 5.6 22Z")

BODY_FLESH = f"""<path d="M10.4 3.6V11H15.6V3.6Z" fill="{SKIN}" stroke="{O}" stroke-width="1"/>
<path d="M10.4 7.6Q13 9 15.6 7.6V9.4H10.4Z" fill="{SKIN_SHADE}"/>
<path d="M3.5 12.5C3.5 9.5 6.5 8.6 10.4 8.2H15.6C19.5 8.6 22.5 9.5 22.5 12.5L21.6 17H4.4Z" fill="{SKIN}" stroke="{O}" stroke-width="1" stroke-linejoin="round"/>
<path d="M7.4 13.2L8.6 9M18.6 13.2L17.4 9" stroke="{SLIP}" stroke-width="1.1"/>
<path d="M5 13C8 12.4 10 14.6 13 14.6S18 12.4 21 13L20.2 22C19.4 24.5 19 26 20.5 29L21.5 34Q13 36.6 4.5 34L5.5 29C7 26 6.6 24.5 5.8 22Z" fill="{SLIP}" stroke="{O}" stroke-width="1" stroke-linejoin="round"/>
<path d="M5.6 22C8 23.4 18 23.4 20.4 22L20.2 24.2C17 25.2 9 25.2 5.8 24.2Z" fill="{SLIP_SHADE}"/>
<path d="M16.5 15.6C18 20 17.6 27 19.6 33.6L21.5 34L20.5 29C19 26 19.4 24.5 20.2 22L21 13C19.4 12.7 18 13.4 16.5 15.6Z" fill="{SLIP_SHADE}" opacity="0.7"/>
<path d="M5.4 13.4Q6.6 14.8 7.8 13.6Q9 15.2 10.4 14.2Q11.7 15.6 13 14.8Q14.3 15.6 15.6 14.2Q17 15.2 18.2 13.6Q19.4 14.8 20.6 13.4" fill="none" stroke="#ffffff" stroke-width="0.9" stroke-linecap="round"/>
<path d="M8 17.5Q9.5 20 8.6 26" fill="none" stroke="#ffd0dc" stroke-width="0.9" stroke-linecap="round"/>
<path d="M6.2 32.4Q13 34.4 19.8 32.4" fill="none" stroke="#ffffff" stroke-width="0.8" opacity="0.8"/>"""

BODY_MACHINE = f"""<path d="M10.4 3.6V11H15.6V3.6Z" fill="{STEEL_SHADE}" stroke="{O}" stroke-width="1"/>
<path d="M10.4 5.8H15.6M10.4 8H15.6" stroke="{JOINT}" stroke-width="0.8"/>
<path d="{TORSO_OUTLINE}" fill="{STEEL}" stroke="{O}" stroke-width="1" stroke-linejoin="round"/>
<path d="M5 12.6C5 10.6 7.4 9.8 10.4 9.6H15.6C18.6 9.8 21 10.6 21 12.6L20 20.6H6Z" fill="{STEEL_LIGHT}" stroke="{JOINT}" stroke-width="0.6"/>
<path d="M13 9.6V20.6" stroke="{JOINT}" stroke-width="0.5"/>
<circle cx="13" cy="15.6" r="3.1" fill="{JOINT}" stroke="{O}" stroke-width="0.8"/>
<circle cx="13" cy="15.6" r="1.9" fill="{CYAN}"/><circle cx="12.4" cy="15" r="0.6" fill="#e6fffb"/>
<path d="M6.6 23.4H19.4M6.4 26.6H19.6M5.8 29.6H20.2" stroke="{STEEL_SHADE}" stroke-width="0.9"/>
<path d="M4.6 32C9 33.6 17 33.6 21.4 32L21.5 34Q13 36.6 4.5 34Z" fill="{STEEL_SHADE}"/>
<path d="M17.8 21.6C18.6 25 18.8 29 20.4 33.4L21.5 34L20.6 29C19.3 26 19.5 24.5 20.4 22Z" fill="{STEEL_SHADE}" opacity="0.8"/>
{rivets([(6.6, 12), (19.4, 12), (7, 19.4), (19, 19.4), (7.4, 31.2), (18.6, 31.2)])}"""

# ---- right arm (12x32; sx = x + 18.6, sy = 13.2 - y); the left arm mirrors it
ARM_LIMB = ("M6 3.6C7.5 2 10.6 2.3 11.2 5.6C11 9 8.6 13 7.7 17.2C7.1 20.5 6.5 23.5 6.1 26.4H3.1"
            "C3.2 23 3.4 20 3.9 17.2C4.4 12.5 5 7.5 6 3.6Z")

ARM_FLESH = f"""<path d="{ARM_LIMB}" fill="{SKIN}" stroke="{O}" stroke-width="1" stroke-linejoin="round"/>
<path d="M9.8 5.2C9.6 9 7.4 13 6.6 17.2C6 20.5 5.6 23.5 5.2 26.2H6.1C6.5 23.5 7.1 20.5 7.7 17.2C8.6 13 11 9 11.1 5.8Z" fill="{SKIN_SHADE}"/>
<path d="M6.8 4.6Q6 9 5.2 14" fill="none" stroke="{SKIN_LIGHT}" stroke-width="0.8" stroke-linecap="round"/>
<path d="M2.7 26C1.8 28 2.2 30.8 4.2 31.3C6 31.7 7.1 29.9 6.7 27.8L6.3 26Z" fill="{SKIN}" stroke="{O}" stroke-width="1" stroke-linejoin="round"/>
<path d="M6.5 27.2C7.6 27.6 7.8 28.8 7 29.4" fill="none" stroke="{O}" stroke-width="0.8" stroke-linecap="round"/>"""

ARM_MACHINE = f"""<path d="M6.3 6.6C7.6 6 10 6.4 10.4 8L7.7 16.4H4.4Z" fill="{STEEL}" stroke="{O}" stroke-width="1" stroke-linejoin="round"/>
<path d="M4.4 18.2H7.6L6.2 26H3.2Z" fill="{STEEL}" stroke="{O}" stroke-width="1" stroke-linejoin="round"/>
<path d="M8.7 8.4L6.8 16.4H7.7L10.4 8Z M6.9 18.2L5.6 26H6.2L7.6 18.2Z" fill="{STEEL_SHADE}"/>
<circle cx="8.6" cy="5.4" r="3" fill="{STEEL_LIGHT}" stroke="{O}" stroke-width="1"/>
<circle cx="5.9" cy="17.3" r="2.1" fill="{JOINT}" stroke="{O}" stroke-width="0.9"/><circle cx="5.9" cy="17.3" r="0.9" fill="{CYAN}"/>
<path d="M5.4 10.4H8.6M4.6 21.6H7" stroke="{JOINT}" stroke-width="0.6"/>
<path d="M3 26H6.4L6.8 28.4L5.6 31.4L4.6 29.2L3.6 31.6L2.4 28.6Z" fill="{STEEL_SHADE}" stroke="{O}" stroke-width="0.9" stroke-linejoin="round"/>
{rivets([(7.6, 12.4), (5.2, 23.8)], 0.5)}"""

# ---- right leg (14x58; sx = x + 13.5, sy = -13.5 - y); the left leg mirrors it
# The top edge follows the hem of her slip and carries no outline: the leg is
# drawn in front of the body and starts just under the hem.
LEG_LIMB = "M4.6 3.4Q8.4 4.6 12.2 3.6C12.2 10 11 20 10.2 27.5C10.6 33 9.6 42 8.8 49.5H5.8C5 42 4.6 33 5.6 27.5C5 20 4.2 10 4.6 3.4"
LEG_EDGES = "M12.2 3.6C12.2 10 11 20 10.2 27.5C10.6 33 9.6 42 8.8 49.5H5.8C5 42 4.6 33 5.6 27.5C5 20 4.2 10 4.6 3.4"

LEG_FLESH = f"""<path d="{LEG_LIMB}Z" fill="{SKIN}"/>
<path d="{LEG_EDGES}" fill="none" stroke="{O}" stroke-width="1" stroke-linejoin="round"/>
<path d="M10.6 3C10.8 10 9.6 20 8.8 27.5C9.3 33 8.4 42 7.8 49.3H8.8C9.6 42 10.6 33 10.2 27.5C11 20 12.2 10 12.1 3Z" fill="{SKIN_SHADE}"/>
<path d="M6 6Q5.8 14 6.6 22M6.6 31Q6.4 37 6.8 42" fill="none" stroke="{SKIN_LIGHT}" stroke-width="0.8" stroke-linecap="round"/>
<path d="M6.6 27.2Q8 28.2 9.4 27.2" fill="none" stroke="{SKIN_SHADE}" stroke-width="0.7"/>
<path d="M5.4 49C4.6 51.5 2.2 53 1.6 54.6C1.4 55.8 2.6 56.2 4 56L9.6 55.6C10.2 54 9.6 51 9 49Z" fill="{SKIN}" stroke="{O}" stroke-width="1" stroke-linejoin="round"/>
<path d="M3 53.4Q6 52.6 9.4 53" fill="none" stroke="{SLIP}" stroke-width="1.1"/>"""

LEG_MACHINE = f"""<path d="M4.6 3.4H12.2C12.2 10 11.2 18 10.4 25.2H5.4C4.8 18 4.2 10 4.6 3.4Z" fill="{STEEL}" stroke="{O}" stroke-width="1" stroke-linejoin="round"/>
<path d="M5.6 29.8H10C10.2 36 9.6 42 9 48.6H5.8C5.2 42 5 36 5.6 29.8Z" fill="{STEEL}" stroke="{O}" stroke-width="1" stroke-linejoin="round"/>
<path d="M10.4 4C10.6 10 9.8 18 9.2 25H10.4C11.2 18 12.2 10 12.1 4ZM8.6 30.2C8.8 36 8.4 42 7.9 48.4H9C9.6 42 10.2 36 10 30.2Z" fill="{STEEL_SHADE}"/>
<path d="M4.4 2.6H12.4V5.4H4.4Z" fill="{STEEL_SHADE}" stroke="{O}" stroke-width="0.9"/>
<circle cx="7.8" cy="27.5" r="2.6" fill="{JOINT}" stroke="{O}" stroke-width="0.9"/><circle cx="7.8" cy="27.5" r="1.1" fill="{CYAN}"/>
<path d="M5.2 12H11.6M5.4 18.6H11M6 38H9.6" stroke="{JOINT}" stroke-width="0.6"/>
<path d="M5.2 48.4H9.6L10 52.4L9.8 55.6H2.2C1.2 55.6 1 54.2 1.8 53.4L5 51.2Z" fill="{STEEL_SHADE}" stroke="{O}" stroke-width="1" stroke-linejoin="round"/>
<path d="M2.6 54H9.8" stroke="{JOINT}" stroke-width="0.6"/>
{rivets([(6.2, 8), (10.6, 8), (6.8, 34), (8.8, 34)], 0.5)}"""

# ---- head (36x32; sx = x + 25.4, sy = 33.6 - y): the face of her monitor,
# drawn in colour, tilted a little toward her right shoulder.
FACE_TRANSFORM = "rotate(-8 23 12.6) translate(0.04 -7.08) scale(0.82)"
FACE_PATH = "M16.5 23C16.5 31 22 35.5 28 35.5S39.5 31 39.5 23C39.5 16 34.5 12.5 28 12.5S16.5 16 16.5 23Z"
HAIR_FRONT = recolor(MONITOR_HAIR_FRONT, {"#a35f1c": HAIR, "#4a2a0c": O, "#e3a04e": HAIR_LIGHT, "#fff2c8": "#ffd0dc"})


def head(face, side):
    return side + f'<g transform="{FACE_TRANSFORM}">\n{face}\n</g>'


HEAD_FLESH = head(f"""<ellipse cx="16.6" cy="25" rx="1.7" ry="2.6" fill="{SKIN}" stroke="{O}" stroke-width="1"/>
<ellipse cx="39.4" cy="25" rx="1.7" ry="2.6" fill="{SKIN}" stroke="{O}" stroke-width="1"/>
<path d="{FACE_PATH}" fill="{SKIN}" stroke="{O}" stroke-width="1.1"/>
<path d="M33 33C36.6 31 38.6 27.6 39 23.6C38 28 36 31 33 33Z" fill="{SKIN_SHADE}"/>
<ellipse cx="19.8" cy="29.6" rx="2.4" ry="1.1" fill="#ff7f9a" opacity="0.5"/><ellipse cx="36.2" cy="29.6" rx="2.4" ry="1.1" fill="#ff7f9a" opacity="0.5"/>
<path d="M19.6 26.2Q22.6 28.6 25.6 26.2M30.4 26.2Q33.4 28.6 36.4 26.2" fill="none" stroke="{O}" stroke-width="1.2" stroke-linecap="round"/>
<path d="M19.6 26.2L18.4 25.4M36.4 26.2L37.6 25.4" stroke="{O}" stroke-width="0.9" stroke-linecap="round"/>
<path d="M27 31.4Q28 32.2 29 31.4" fill="none" stroke="#b8506e" stroke-width="0.9" stroke-linecap="round"/>
{HAIR_FRONT}
<path d="M19.8 20.9Q22.6 19.8 25.2 20.6M36.2 20.9Q33.4 19.8 30.8 20.6" fill="none" stroke="{HAIR_SHADE}" stroke-width="0.8" stroke-linecap="round"/>""",
                  f"""<path d="M12 4.6C6.4 7.4 3.4 15 5.2 24.6C5.8 27 8 27.2 8.6 25C8.2 18 10 11.4 14 7.4Z" fill="{HAIR}" stroke="{O}" stroke-width="1" stroke-linejoin="round"/>
<path d="M9.6 8.6C7.6 12 6.6 17 7 22" fill="none" stroke="{HAIR_LIGHT}" stroke-width="0.8" stroke-linecap="round"/>
<path d="M11.4 5.8L6.6 3.2L7.2 8.6ZM11.4 5.8L14.8 1.8L16 7.2Z" fill="{SLIP}" stroke="{O}" stroke-width="0.9" stroke-linejoin="round"/>
<circle cx="11.4" cy="5.8" r="1.4" fill="{SLIP_SHADE}" stroke="{O}" stroke-width="0.8"/>""")

HEAD_MACHINE = head(f"""<rect x="14.6" y="22" width="3.4" height="6" rx="1" fill="{STEEL_SHADE}" stroke="{O}" stroke-width="1"/>
<rect x="38" y="22" width="3.4" height="6" rx="1" fill="{STEEL_SHADE}" stroke="{O}" stroke-width="1"/>
<path d="{FACE_PATH}" fill="{STEEL}" stroke="{O}" stroke-width="1.1"/>
<path d="M18.6 23C18.6 30 23 33.6 28 33.6S37.4 30 37.4 23" fill="none" stroke="{JOINT}" stroke-width="0.7"/>
<path d="M33 33C36.6 31 38.6 27.6 39 23.6C38 28 36 31 33 33Z" fill="{STEEL_SHADE}"/>
<rect x="18.6" y="23.2" width="18.8" height="5" rx="2.4" fill="{O}"/>
<path d="M20.6 25.7H25.2M30.8 25.7H35.4" stroke="{CYAN}" stroke-width="1.4" stroke-linecap="round"/>
<path d="M25.6 31.2H30.4M26 32.6H30" stroke="{JOINT}" stroke-width="0.8" stroke-linecap="round"/>
{recolor(HAIR_FRONT, {HAIR: STEEL_SHADE, HAIR_LIGHT: STEEL_LIGHT, "#ffd0dc": CYAN})}
{rivets([(20.4, 30), (35.6, 30)], 0.6)}""",
                    f"""<path d="M13.2 7.6L8 10.6L8.8 18.4L12.4 17.4Z" fill="{STEEL_SHADE}" stroke="{O}" stroke-width="1" stroke-linejoin="round"/>
<path d="M9.2 10.6L4.6 2.4" stroke="{O}" stroke-width="1.6" stroke-linecap="round"/><path d="M9.2 10.6L4.6 2.4" stroke="{STEEL_LIGHT}" stroke-width="0.7" stroke-linecap="round"/>
<circle cx="4.4" cy="2.2" r="1.5" fill="#ff3b4e" stroke="{O}" stroke-width="0.8"/>
<path d="M9.4 13H11.8M9.6 15.4H11.8" stroke="{JOINT}" stroke-width="0.6"/>""")

# ---- back hair (40x48; sx = x + 20.4, sy = 35.2 - y)
HAIR_OUTLINE = ("M17.4 1.6C8 1.6 4.6 8 4.6 16C4.6 24 2 32 1.6 40L5 46L9 42L13 47L17.5 43L22 47.5L26.5 43L31 47L35 41L38 45"
                "C37 36 33.6 26 31.2 16C30.4 8 26.8 1.6 17.4 1.6Z")

HAIR_FLESH = f"""<path d="{HAIR_OUTLINE}" fill="{HAIR}" stroke="{O}" stroke-width="1" stroke-linejoin="round"/>
<path d="M10 12C9 22 8 32 9 42L13 47L17.5 43L22 47.5L26.5 43C27 32 26 22 25 12C22 9 13 9 10 12Z" fill="{HAIR_SHADE}"/>
<path d="M7.4 14C7 24 5.4 32 4.6 40M28.6 14C30 24 32.6 32 34.6 39" fill="none" stroke="{HAIR_LIGHT}" stroke-width="0.9" stroke-linecap="round"/>
<path d="M12 4.6Q17.4 2.8 23 4.6" fill="none" stroke="{HAIR_LIGHT}" stroke-width="1" stroke-linecap="round"/>"""

HAIR_MACHINE = f"""<path d="{HAIR_OUTLINE}" fill="{JOINT}" stroke="{O}" stroke-width="1" stroke-linejoin="round"/>
<g fill="none" stroke-linecap="round">
<path d="M8 10C6.4 20 4.6 32 4.4 42M12.6 8C11.6 20 11 32 12.6 44M17.6 7C17.4 20 17.4 32 17.6 41M22.6 7.6C23 20 22.6 32 22 44M27.4 9C28 20 28.6 32 26.6 41M30.6 14C32 24 34 32 35.6 40" stroke="{O}" stroke-width="3"/>
<path d="M8 10C6.4 20 4.6 32 4.4 42M12.6 8C11.6 20 11 32 12.6 44M17.6 7C17.4 20 17.4 32 17.6 41M22.6 7.6C23 20 22.6 32 22 44M27.4 9C28 20 28.6 32 26.6 41M30.6 14C32 24 34 32 35.6 40" stroke="{STEEL}" stroke-width="1.8"/>
<path d="M7.4 12C6 22 5 30 4.8 36M17 9C16.8 20 16.8 28 17 34M26.8 11C27.4 20 27.8 28 26.6 34" stroke="{STEEL_LIGHT}" stroke-width="0.6"/>
</g>
<g fill="{CYAN}" stroke="{O}" stroke-width="0.6"><circle cx="4.4" cy="42.4" r="1.2"/><circle cx="12.6" cy="44.4" r="1.2"/><circle cx="17.6" cy="41.4" r="1.2"/>
<circle cx="22" cy="44.4" r="1.2"/><circle cx="26.6" cy="41.4" r="1.2"/><circle cx="35.6" cy="40.4" r="1.2"/></g>
<path d="M10 4.6Q17.4 1.8 25 4.6" fill="none" stroke="{STEEL_LIGHT}" stroke-width="1" stroke-linecap="round"/>"""

# Eye glints over the closed eyes of the head (same canvas as the head, so the
# flash is a child of the head at local (0, 0)).
EYE_FLASH = "".join(
    f'<path d="M{x} {y - 5}L{x + 1} {y - 1}L{x + 5} {y}L{x + 1} {y + 1}L{x} {y + 5}L{x - 1} {y + 1}L{x - 5} {y}L{x - 1} {y - 1}Z" '
    f'fill="#e6fffb" stroke="{CYAN}" stroke-width="0.6" stroke-linejoin="round"/><circle cx="{x}" cy="{y}" r="1.6" fill="#ffffff"/>'
    for x, y in ((18.9, 15.3), (27.7, 14.1)))


def main():
    write("main", "She_Body_Flesh", 26, 36, BODY_FLESH, SCRIPT)
    write("main", "She_Body_Machine", 26, 36, BODY_MACHINE, SCRIPT)
    for kind, arm, leg in (("Flesh", ARM_FLESH, LEG_FLESH), ("Machine", ARM_MACHINE, LEG_MACHINE)):
        write("main", "She_R_Arm_" + kind, 12, 32, arm, SCRIPT)
        write("main", "She_L_Arm_" + kind, 12, 32, f'<g transform="matrix(-1 0 0 1 12 1.8)">\n{arm}\n</g>', SCRIPT)
        write("main", "She_R_Leg_" + kind, 14, 58, leg, SCRIPT)
        write("main", "She_L_Leg_" + kind, 14, 58, f'<g transform="matrix(-1 0 0 1 14 0)">\n{leg}\n</g>', SCRIPT)
    write("main", "She_Head_Flesh", 36, 32, HEAD_FLESH, SCRIPT)
    write("main", "She_Head_Machine", 36, 32, HEAD_MACHINE, SCRIPT)
    write("main", "She_Hear_Flesh", 40, 48, HAIR_FLESH, SCRIPT)
    write("main", "She_Hear_Machine", 40, 48, HAIR_MACHINE, SCRIPT)
    write("main", "EyeFlash", 36, 32, EYE_FLASH, SCRIPT)


if __name__ == "__main__":
    main()
