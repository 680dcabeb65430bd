"""Writes assets/sprites/README.md: the conventions and the table of every
sprite (atlas, name, what it is, size), from the files and the descriptions
below. Run it after adding or resizing a sprite; the sprite tests check that
the table and the files agree."""
import os
import re

from svg import ROOT, fmt

INTRO = open(os.path.join(os.path.dirname(__file__), "readme_intro.md")).read()

# Exact names first, then families by pattern (first match wins).
DESCRIPTIONS = [
    # main
    (r"Face_(\w+)", "her face on the monitor ({0}); covers the screen, see Monitor"),
    (r"She_Head_Flesh", "her head, flesh: closed eyes, ribbon side tail (region Head)"),
    (r"She_Head_Machine", "her head, machine: steel face plate, visor, antenna (region Head)"),
    (r"She_Body_(\w+)", "her torso and neck, {0} (region Body)"),
    (r"She_Hear_(\w+)", "her long back hair, {0}; drawn behind the body (region Hair)"),
    (r"She_R_Arm_(\w+)", "her right arm (screen left), {0} (region R_Arm)"),
    (r"She_L_Arm_(\w+)", "her left arm (screen right), {0} (region L_Arm)"),
    (r"She_R_Leg_(\w+)", "her right leg (screen left), {0} (region R_Leg)"),
    (r"She_L_Leg_(\w+)", "her left leg (screen right), {0} (region L_Leg)"),
    (r"EyeFlash", "glints over her closed eyes; child of the head at local (0, 0)"),
    (r"Room", "the laboratory room background; world (0, 0) is its centre"),
    (r"Tank", "the tank: lid, glass, glowing liquid, base; drawn behind the brain"),
    (r"Tank_Front", "glass reflections and side frames, drawn over the brain and bubbles"),
    (r"Brain", "her brain floating in the tank"),
    (r"Bubble_Big", "a big rising bubble (BubbleCreator big template)"),
    (r"Bubble_Small", "a small rising bubble (BubbleCreator small template)"),
    (r"Monitor", "her old monitor, switched off (the face sprite goes on its screen)"),
    (r"Door", "the laboratory door on the back wall"),
    (r"Door_WithEnemy", "the door broken in, intruders peering through (endings)"),
    (r"Connector", "Parts and Meat hoses lowered during regeneration; pivot at the top"),
]


def describe(name):
    for pattern, text in DESCRIPTIONS:
        m = re.fullmatch(pattern, name)
        if m:
            return text.format(*[g.lower() if g in ("Flesh", "Machine") else g for g in m.groups()])
    raise SystemExit("no description for " + name)


def size_of(path):
    head = open(path).read(400)
    w = re.search(r'\swidth="([0-9.]+)"', head).group(1)
    h = re.search(r'\sheight="([0-9.]+)"', head).group(1)
    return fmt(float(w)) + "x" + fmt(float(h))


def main():
    lines = [INTRO.rstrip("\n"), ""]
    for atlas in sorted(os.listdir(ROOT)):
        folder = os.path.join(ROOT, atlas)
        if not os.path.isdir(folder):
            continue
        names = sorted(f[:-4] for f in os.listdir(folder) if f.endswith(".svg"))
        if not names:
            continue
        lines += ["", "### Atlas `%s`" % atlas, "", "| atlas | sprite | what it is | size (px) |", "|---|---|---|---|"]
        for n in names:
            side = os.path.exists(os.path.join(folder, n + ".json"))
            lines.append("| %s | `%s` | %s%s | %s |" % (atlas, n, describe(n), " (sidecar)" if side else "",
                                                      size_of(os.path.join(folder, n + ".svg"))))
    with open(os.path.join(ROOT, "README.md"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
