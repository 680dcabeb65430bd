"""The people who come to the door (enemies atlas, 40x40 frames, feet on
the bottom edge, facing left): scavengers, soldiers (also the big soldier,
shown larger by its template), cyborgs and kamikaze runners.

One small rig per frame: a torso that leans about the hip, a head, and two-
segment limbs at angles from straight down (positive swings forward, to the
left). Downed people lie knocked out with stars over them; held ones dangle
limp and dizzy. Nobody is hurt in a picture."""
import math

from shapes import outlined, star
from svg import OUTLINE as O, fmt, write

SCRIPT = "humans.py"
GROUND = 39.2
SKIN, SKIN_SHADE = "#f2c7a5", "#d9a07e"
THIGH, SHIN, UPPER, FORE = 6.8, 6.6, 5.4, 5.0


def p(x, y):
    return f"{fmt(round(x, 2))} {fmt(round(y, 2))}"


def end(x, y, angle, length):
    a = math.radians(angle)
    return x - length * math.sin(a), y + length * math.cos(a)


def limb(x, y, a1, l1, a2, l2, width, color):
    k = end(x, y, a1, l1)
    e = end(k[0], k[1], a2, l2)
    return outlined(f"M{p(x, y)}L{p(*k)}L{p(*e)}", color, width), e


def boot(x, y, color="#2a2f45", tilt=0):
    """A boot at the ankle, toe forward (left); tilt turns it toe-down."""
    shape = (f'<path d="M{p(x + 2, y - 1.8)}L{p(x + 2.2, y + 1.2)}H{fmt(round(x - 4, 2))}Q{p(x - 4.2, y - 1.4)} {p(x - 0.8, y - 2)}Z" '
             f'fill="{color}" stroke="{O}" stroke-width="0.8" stroke-linejoin="round"/>')
    return f'<g transform="rotate({fmt(float(tilt))} {p(x, y)})">{shape}</g>' if tilt else shape


def hand(x, y, color=SKIN):
    return f'<circle cx="{fmt(round(x, 2))}" cy="{fmt(round(y, 2))}" r="1.7" fill="{color}" stroke="{O}" stroke-width="0.7"/>'


FACES = {
    "normal": lambda x, y: f'<circle cx="{fmt(round(x - 2.6, 2))}" cy="{fmt(round(y - 0.4, 2))}" r="0.8" fill="{O}"/>'
                           f'<path d="M{p(x - 4.2, y + 2)}Q{p(x - 3, y + 2.6)} {p(x - 2, y + 2.2)}" fill="none" stroke="{O}" stroke-width="0.6" stroke-linecap="round"/>',
    "angry": lambda x, y: f'<circle cx="{fmt(round(x - 2.6, 2))}" cy="{fmt(round(y - 0.2, 2))}" r="0.8" fill="{O}"/>'
                          f'<path d="M{p(x - 4.2, y - 2.2)}L{p(x - 1.4, y - 1.2)}" stroke="{O}" stroke-width="0.8" stroke-linecap="round"/>'
                          f'<path d="M{p(x - 4.4, y + 2.2)}H{fmt(round(x - 2, 2))}" stroke="{O}" stroke-width="0.7" stroke-linecap="round"/>',
    "yell": lambda x, y: f'<circle cx="{fmt(round(x - 2.4, 2))}" cy="{fmt(round(y - 0.8, 2))}" r="0.9" fill="#ffffff" stroke="{O}" stroke-width="0.5"/>'
                         f'<path d="M{p(x - 4.8, y + 1.2)}Q{p(x - 3, y + 4.4)} {p(x - 1.6, y + 1.6)}Z" fill="#a83a18" stroke="{O}" stroke-width="0.6" stroke-linejoin="round"/>',
    "ko": lambda x, y: f'<path d="M{p(x - 3.6, y - 1.4)}L{p(x - 1.6, y + 0.6)}M{p(x - 1.6, y - 1.4)}L{p(x - 3.6, y + 0.6)}" stroke="{O}" stroke-width="0.7" stroke-linecap="round"/>'
                       f'<ellipse cx="{fmt(round(x - 3, 2))}" cy="{fmt(round(y + 2.4, 2))}" rx="0.9" ry="0.6" fill="#a83a18"/>',
    "dizzy": lambda x, y: f'<circle cx="{fmt(round(x - 2.6, 2))}" cy="{fmt(round(y - 0.4, 2))}" r="1.3" fill="#ffffff" stroke="{O}" stroke-width="0.5"/>'
                          f'<circle cx="{fmt(round(x - 2.4, 2))}" cy="{fmt(round(y - 0.2, 2))}" r="0.5" fill="{O}"/>'
                          f'<path d="M{p(x - 4.6, y + 2.2)}Q{p(x - 3.8, y + 1.6)} {p(x - 3, y + 2.2)}T{p(x - 1.4, y + 2.2)}" fill="none" stroke="{O}" stroke-width="0.6" stroke-linecap="round"/>',
}


class Kind:
    """Looks of one kind of person: clothes, head gear and what they carry."""
    leg = "#6b6250"
    back_leg = "#4f4838"
    arm = SKIN
    back_arm = SKIN_SHADE
    boots = "#2a2f45"

    def torso(self):  # drawn at the hip (0, 0), upright; y up to the neck at -9
        return ""

    def head(self, x, y, face):
        return (f'<circle cx="{fmt(round(x, 2))}" cy="{fmt(round(y, 2))}" r="5.6" fill="{SKIN}" stroke="{O}" stroke-width="0.9"/>'
                + FACES[face](x, y))

    def front_item(self, hand_xy, pose):
        return ""

    def back_item(self, neck_xy, lean):
        return ""


class Scavenger(Kind):
    leg, back_leg = "#6b6250", "#4f4838"

    def torso(self):
        return (f'<path d="M-4.6 -9.6C-5.2 -5 -6.4 -1 -6.6 2.4L-5 1.4L-3.6 3.4L-2 1.6L-0.4 3.6L1.2 1.6L2.8 3.4L4.4 1.4L6.2 2.6C5.8 -1 5 -5 4.4 -9.6Z" '
                f'fill="#8a6a4a" stroke="{O}" stroke-width="0.9" stroke-linejoin="round"/>'
                f'<path d="M1.6 -9C2.4 -5 3.2 -1 4 2" fill="none" stroke="#6b4f34" stroke-width="1"/>'
                f'<path d="M-5 -4.6H5" stroke="#4f3a26" stroke-width="1.1"/>')

    def head(self, x, y, face):
        return (f'<path d="M{p(x + 5.6, y + 3.4)}C{p(x + 6.4, y - 3)} {p(x + 3, y - 6.6)} {p(x - 0.4, y - 6.4)}C{p(x - 4.8, y - 6.2)} {p(x - 6.4, y - 2.4)} {p(x - 5.6, y + 1.6)}Z" fill="#7a5a3c" stroke="{O}" stroke-width="0.9"/>'
                f'<circle cx="{fmt(round(x - 0.6, 2))}" cy="{fmt(round(y + 0.8, 2))}" r="4.4" fill="{SKIN}" stroke="{O}" stroke-width="0.8"/>'
                + FACES[face](x - 0.2, y + 1)
                + f'<path d="M{p(x - 4.6, y - 3.6)}H{fmt(round(x + 2, 2))}" stroke="{O}" stroke-width="2.2" stroke-linecap="round"/>'
                f'<circle cx="{fmt(round(x - 3, 2))}" cy="{fmt(round(y - 3.6, 2))}" r="1.3" fill="#39e0d0" stroke="{O}" stroke-width="0.5"/>'
                f'<circle cx="{fmt(round(x, 2))}" cy="{fmt(round(y - 3.6, 2))}" r="1.3" fill="#39e0d0" stroke="{O}" stroke-width="0.5"/>')

    def back_item(self, neck, lean):
        x, y = neck
        return (f'<path d="M{p(x + 2.6, y + 0.6)}C{p(x + 9, y - 1)} {p(x + 10, y + 8)} {p(x + 6, y + 10)}C{p(x + 3, y + 11)} {p(x + 1.4, y + 6)} {p(x + 2.6, y + 0.6)}Z" '
                f'fill="#b09a6a" stroke="{O}" stroke-width="0.9"/>'
                f'<path d="M{p(x + 4, y + 3)}L{p(x + 7, y + 5)}" stroke="#8a7448" stroke-width="0.8"/>')

    def front_item(self, h, pose):
        x, y = h
        return outlined(f"M{p(x, y)}L{p(x - 3, y - 7)}", "#8fa3b8", 1, 1.2)


class Army(Kind):
    leg, back_leg, arm, back_arm, boots = "#6b7a45", "#4f5a32", "#6b7a45", "#4f5a32", "#1a1d26"

    def torso(self):
        return (f'<path d="M-4.4 -9.8H4.4L4.6 0.6H-4.6Z" fill="#6b7a45" stroke="{O}" stroke-width="0.9" stroke-linejoin="round"/>'
                f'<rect x="-4.8" y="-2.2" width="9.6" height="1.8" fill="#3a3a22" stroke="{O}" stroke-width="0.5"/>'
                f'<rect x="-3.6" y="-7.6" width="3" height="2.4" rx="0.4" fill="#5e6b3a" stroke="{O}" stroke-width="0.5"/>'
                f'<path d="M1 -9.6V-3" stroke="#4f5a32" stroke-width="0.8"/>')

    def head(self, x, y, face):
        return (Kind.head(self, x, y + 0.6, face)
                + f'<path d="M{p(x - 6.2, y - 0.4)}C{p(x - 6, y - 6.6)} {p(x + 5.6, y - 7.6)} {p(x + 5.8, y - 0.6)}Z" fill="#5e6b3a" stroke="{O}" stroke-width="0.9" stroke-linejoin="round"/>'
                f'<path d="M{p(x - 7, y - 0.4)}H{fmt(round(x + 6, 2))}" stroke="{O}" stroke-width="1.4" stroke-linecap="round"/>'
                f'<path d="M{p(x - 3, y - 4.4)}Q{p(x, y - 6.2)} {p(x + 3, y - 4.6)}" fill="none" stroke="#8a9a5a" stroke-width="0.7"/>')

    def front_item(self, h, pose):
        x, y = h
        if pose == "aim" or pose == "fire" or pose == "recoil":
            gun = (outlined(f"M{p(x + 5, y + 0.4)}H{fmt(round(x - 9, 2))}", "#3d4b5c", 1.4, 1.4)
                   + f'<path d="M{p(x + 5.6, y - 0.6)}L{p(x + 8, y + 2.4)}" stroke="{O}" stroke-width="2.4" stroke-linecap="round"/>'
                   f'<path d="M{p(x + 0.6, y + 0.8)}V{fmt(round(y + 3, 2))}" stroke="{O}" stroke-width="1.4" stroke-linecap="round"/>')
            if pose == "fire":
                gun += (f'<path d="M{p(x - 9.6, y + 0.4)}L{p(x - 12, y - 2.4)}L{p(x - 12.6, y - 0.2)}L{p(x - 15.6, y + 0.4)}L{p(x - 12.6, y + 1.2)}L{p(x - 12, y + 3.2)}Z" '
                        f'fill="#ffd23f" stroke="#ff8a3a" stroke-width="0.5" stroke-linejoin="round"/>')
            if pose == "recoil":
                gun += (f'<path d="M{p(x - 10, y - 0.6)}q-1-1.4 0.4-2.4t0-2.6" fill="none" stroke="#c9d6e3" stroke-width="0.8" stroke-linecap="round"/>'
                        f'<rect x="{fmt(round(x + 3, 2))}" y="{fmt(round(y - 4, 2))}" width="1.2" height="0.7" fill="#ffd23f" transform="rotate(30 {p(x + 3, y - 4)})"/>')
            return gun
        return outlined(f"M{p(x + 4, y + 4)}L{p(x - 4, y - 6)}", "#3d4b5c", 1.4, 1.4)


class Cyborg(Kind):
    leg, back_leg, arm, back_arm, boots = "#3a4458", "#2a3142", "#8fa3b8", "#2a3142", "#1a1d26"

    def torso(self):
        return (f'<path d="M-4.4 -9.8H4.4L4.4 0.6H-4.4Z" fill="#3a4458" stroke="{O}" stroke-width="0.9" stroke-linejoin="round"/>'
                f'<path d="M-5.4 -10.4C-5.6 -7.6 -3.6 -6.6 -1 -7.2V-10.4Z" fill="#8fa3b8" stroke="{O}" stroke-width="0.7" stroke-linejoin="round"/>'
                f'<path d="M-2 -4.4H3M-2 -2.4H3" stroke="#39e0d0" stroke-width="0.7"/>'
                f'<circle cx="2.2" cy="-7.4" r="1" fill="#ff3b4e"/>')

    def head(self, x, y, face):
        base = Kind.head(self, x, y, face)
        return (base + f'<path d="M{p(x - 5.2, y - 0.8)}C{p(x - 5, y - 5.4)} {p(x - 1, y - 5.8)} {p(x + 0.6, y - 5.2)}L{p(x + 0.4, y + 2.4)}C{p(x - 2.6, y + 2)} {p(x - 5, y + 1.6)} {p(x - 5.2, y - 0.8)}Z" '
                f'fill="#8fa3b8" stroke="{O}" stroke-width="0.8" stroke-linejoin="round"/>'
                f'<path d="M{p(x - 4.6, y - 0.6)}H{fmt(round(x - 1.4, 2))}" stroke="#ff3b4e" stroke-width="1.2" stroke-linecap="round"/>'
                f'<circle cx="{fmt(round(x - 3, 2))}" cy="{fmt(round(y - 0.6, 2))}" r="1.6" fill="#ff3b4e" opacity="0.35"/>'
                f'<path d="M{p(x + 1.4, y - 5)}C{p(x + 4.4, y - 5.4)} {p(x + 5.4, y - 3)} {p(x + 5.2, y - 1)}" fill="none" stroke="#1a1d26" stroke-width="1.6"/>')

    def front_item(self, h, pose):
        x, y = h
        charge = {"charge1": 1.6, "charge2": 2.8}.get(pose, 0)
        cannon = (f'<rect x="{fmt(round(x - 5, 2))}" y="{fmt(round(y - 1.8, 2))}" width="7" height="3.6" rx="1.2" fill="#5f7389" stroke="{O}" stroke-width="0.8"/>'
                  f'<rect x="{fmt(round(x - 6.2, 2))}" y="{fmt(round(y - 1.3, 2))}" width="1.6" height="2.6" rx="0.5" fill="#39e0d0" stroke="{O}" stroke-width="0.5"/>')
        if charge:
            cannon += (f'<circle cx="{fmt(round(x - 7.4, 2))}" cy="{fmt(round(y, 2))}" r="{fmt(charge * 1.6)}" fill="#39e0d0" opacity="0.35"/>'
                       f'<circle cx="{fmt(round(x - 7.4, 2))}" cy="{fmt(round(y, 2))}" r="{fmt(charge)}" fill="#e6fffb"/>')
        if pose == "fire":
            cannon += (f'<circle cx="{fmt(round(x - 8, 2))}" cy="{fmt(round(y, 2))}" r="4" fill="#39e0d0" opacity="0.4"/>'
                       f'<path d="M{p(x - 6.4, y)}L{p(x - 9, y - 3.4)}L{p(x - 9.4, y - 0.8)}L{p(x - 12.4, y)}L{p(x - 9.4, y + 0.8)}L{p(x - 9, y + 3.4)}Z" fill="#e6fffb" stroke="#39e0d0" stroke-width="0.6" stroke-linejoin="round"/>')
        if pose == "cool":
            cannon += f'<path d="M{p(x - 6.6, y - 1)}q-1-1.6 0.4-2.6t0-2.8" fill="none" stroke="#c9d6e3" stroke-width="0.9" stroke-linecap="round"/>'
        return cannon


class Kamikaze(Kind):
    leg, back_leg, boots = "#3a3a44", "#26262e", "#1a1d26"

    def torso(self):
        sticks = "".join(f'<rect x="{fmt(x)}" y="-7.4" width="1.8" height="5.4" rx="0.6" fill="#ff3b4e" stroke="{O}" stroke-width="0.5"/>' for x in (-3.6, -1.4, 0.8))
        return (f'<path d="M-4.2 -9.8H4.2L4.4 0.6H-4.4Z" fill="#f4f1e8" stroke="{O}" stroke-width="0.9" stroke-linejoin="round"/>'
                f'<path d="M-4.4 -6.4H4.4M-4.4 -3H4.4" stroke="#5a4a3a" stroke-width="1.1"/>' + sticks
                + f'<path d="M-0.5 -7.4C-0.6 -9.4 1 -10 2 -11" fill="none" stroke="{O}" stroke-width="0.6"/>'
                f'<circle cx="2.2" cy="-11.2" r="0.7" fill="#ffd23f"/>')

    def head(self, x, y, face):
        return (Kind.head(self, x, y, face)
                + f'<path d="M{p(x - 5.4, y - 2.2)}Q{p(x, y - 3.8)} {p(x + 5.4, y - 2.2)}" fill="none" stroke="#ff3b4e" stroke-width="1.8"/>'
                f'<path d="M{p(x + 5, y - 2.4)}L{p(x + 9.4, y - 4.6)}L{p(x + 8.6, y - 2)}L{p(x + 10.4, y - 0.6)}" fill="none" stroke="#ff3b4e" stroke-width="1.2" stroke-linejoin="round"/>'
                f'<path d="M{p(x - 4.2, y - 4.6)}C{p(x - 2, y - 6.6)} {p(x + 3, y - 6.6)} {p(x + 4.6, y - 4)}" fill="none" stroke="#2a1a10" stroke-width="1.6" stroke-linecap="round"/>')


# ---- poses: (hip lift, torso lean, front thigh/shin, back thigh/shin, front upper/fore, back upper/fore, face, item pose)
WALK = [
    (0.0, 4, (22, 12), (-20, -32), (-24, -10), (24, 40), "normal", "walk"),
    (0.6, 4, (4, -8), (-6, -30), (-4, 6), (4, 16), "normal", "walk"),
    (0.0, 4, (-20, -32), (22, 12), (24, 40), (-24, -10), "normal", "walk"),
    (0.6, 4, (-6, -30), (4, -8), (4, 16), (-4, 6), "normal", "walk"),
]
RUN = [
    (0.0, 14, (34, 20), (-30, -60), (-40, -70), (50, 90), "yell", "run"),
    (1.4, 14, (10, -20), (-10, -50), (-10, -30), (20, 60), "yell", "run"),
    (0.0, 14, (-30, -60), (34, 20), (50, 90), (-40, -70), "yell", "run"),
    (1.4, 14, (-10, -50), (10, -20), (20, 60), (-10, -30), "yell", "run"),
]
SHOOT = [
    (0.0, 0, (14, 14), (-14, -14), (70, 90), (60, 100), "angry", "aim"),
    (0.0, -4, (14, 14), (-14, -14), (70, 90), (60, 100), "angry", "fire"),
    (0.0, -7, (14, 14), (-14, -14), (66, 86), (56, 96), "angry", "recoil"),
]
BEAM = [
    (0.0, 0, (10, 10), (-10, -10), (10, 20), (-8, 10), "angry", "rest"),
    (0.0, 0, (12, 12), (-12, -12), (80, 90), (-8, 20), "angry", "raise"),
    (0.0, -2, (12, 12), (-12, -12), (86, 90), (-10, 20), "angry", "charge1"),
    (0.0, -2, (12, 12), (-12, -12), (86, 90), (-10, 20), "angry", "charge2"),
    (0.0, -6, (14, 14), (-14, -14), (84, 90), (-14, 20), "angry", "fire"),
    (0.0, -3, (12, 12), (-12, -12), (80, 86), (-10, 20), "normal", "cool"),
]
DOWN = [  # staggering back, toppling, lying knocked out
    ("stagger", 0.0, -16, (-6, -6), (10, 10), (-130, -150), (-150, -170), "ko", "down"),
    ("topple", 0.0, -10, (0, 0), (6, 6), (-140, -160), (-120, -140), "ko", "down"),
    ("lying", 0.0, 0, (8, 20), (-4, 10), (-20, 10), (30, 60), "ko", "down"),
]
GRAP = [  # held up by the collar: dangling toes down, limp and dizzy
    (3.0, 4, (4, 2), (-6, -4), (14, 6), (-12, -4), "dizzy", "limp", 40),
    (3.0, -4, (-6, -10), (6, 8), (-6, -14), (10, 16), "dizzy", "limp", 40),
    (3.6, 2, (16, 24), (-12, -20), (24, 34), (-20, -8), "dizzy", "limp", 30),
]


def figure(kind, lift, lean, fl, bl, fa, ba, face, item, toe=0):
    """Draws a standing figure; the hip is placed so that the lower foot rests on the ground."""
    def drop(t, s):
        return THIGH * math.cos(math.radians(t)) + SHIN * math.cos(math.radians(s))
    hip_y = GROUND - 1.2 - max(drop(*fl), drop(*bl)) - lift
    hx = 20.0
    neck = end(hx, hip_y, 180 + lean, 9.6)       # the torso points up from the hip
    shoulder = end(hx, hip_y, 180 + lean, 8.4)
    head_c = end(hx, hip_y, 180 + lean, 14.6)
    parts = []
    parts.append(kind.back_item(neck, lean))
    back_arm, bh = limb(*shoulder, ba[0], UPPER, ba[1], FORE, 2.8, kind.back_arm)
    back_leg, bf = limb(hx + 0.9, hip_y, bl[0], THIGH, bl[1], SHIN, 3.8, kind.back_leg)
    front_leg, ff = limb(hx - 0.7, hip_y, fl[0], THIGH, fl[1], SHIN, 4.0, kind.leg)
    front_arm, fh = limb(*shoulder, fa[0], UPPER, fa[1], FORE, 3.0, kind.arm)
    parts += [back_arm, hand(*bh, SKIN_SHADE), back_leg, boot(*bf, kind.boots, toe)]
    parts.append(f'<g transform="translate({p(hx, hip_y)}) rotate({fmt(float(-lean))}) scale(1.15 1)">{kind.torso()}</g>')
    parts.append(kind.head(*head_c, face))
    parts += [front_leg, boot(*ff, kind.boots, toe)]
    parts += [front_arm, kind.front_item(fh, item), hand(*fh)]
    return "".join(parts)


def down_frame(kind, state, lift, lean, fl, bl, fa, ba, face, item):
    body = figure(kind, lift, lean, fl, bl, fa, ba, face, item)
    if state == "stagger":
        return f'<g transform="rotate(8 20 39)">{body}</g>'
    if state == "topple":
        return f'<g transform="translate(-5 0) rotate(38 20 39)">{body}</g>' + star(31, 11, 1.8, "#fff6d6", 5, 0.45, 0.4)
    # lying on the back along the floor, head to the right, stars circling
    return (f'<g transform="translate(-3.6 11.2) rotate(90 20 24)">{body}</g>'
            + star(31, 20.4, 1.9, "#fff6d6", 5, 0.45, 0.45) + star(35.6, 22.2, 1.4, "#fff6d6", 5, 0.45, 0.4)
            + star(27.6, 22.6, 1.3, "#fff6d6", 5, 0.45, 0.35))


def grap_frame(kind, *pose):
    body = f'<g transform="rotate(-6 20 8)">{figure(kind, *pose)}</g>'
    sweat = f'<path d="M27 9Q28.4 11.6 27 12.6Q25.6 11.6 27 9Z" fill="#a8d8ff" stroke="{O}" stroke-width="0.5"/>'
    return body + sweat


KINDS = {"Scavenger": Scavenger(), "Army": Army(), "Cyborg": Cyborg(), "Kamikaze": Kamikaze()}


def main():
    for name, kind in KINDS.items():
        cycle, word = (RUN, "Run") if name == "Kamikaze" else (WALK, "Walk")
        for i, pose in enumerate(cycle, 1):
            write("enemies", f"{name}_{word}_{i:02d}", 40, 40, figure(kind, *pose), SCRIPT)
        if name == "Army":
            for i, pose in enumerate(SHOOT, 1):
                write("enemies", f"Army_Shoot_{i:02d}", 40, 40, figure(kind, *pose), SCRIPT)
        if name == "Cyborg":
            for i, pose in enumerate(BEAM, 1):
                write("enemies", f"Cyborg_Beam_{i:02d}", 40, 40, figure(kind, *pose), SCRIPT)
        for i, pose in enumerate(DOWN, 1):
            write("enemies", f"{name}_Down_{i:02d}", 40, 40, down_frame(kind, *pose), SCRIPT)
        for i, pose in enumerate(GRAP, 1):
            write("enemies", f"{name}_Grap_{i:02d}", 40, 40, grap_frame(kind, *pose), SCRIPT)


if __name__ == "__main__":
    main()
