"""The interface icons (ui atlas): the four status gauge icons and the main
menu icons (64x64), and the upgrade entry icons (96x96). They share the
gear, meat, heart and bolt of shapes.py so that Parts, Meat and Love look the
same wherever they appear."""
from shapes import bolt, gear, heart, meat, outlined, star
from svg import OUTLINE as O, write

SCRIPT = "icons.py"
CYAN, AMBER, PINK, STEEL, RED, GOLD = "#39e0d0", "#ffcf6b", "#f29bb0", "#8fa3b8", "#ff3b4e", "#ffd23f"


def arrow(d, color=CYAN, w=5):
    return outlined(d, color, w, 4)


DOOR = f"""<rect x="12" y="5" width="40" height="54" rx="4" fill="#5f7389" stroke="{O}" stroke-width="2.5"/>
<rect x="16" y="9" width="32" height="46" rx="2" fill="#8fa3b8"/>
<path d="M16 44H48V55H16Z" fill="{O}"/>
<path d="M16 44h5l-5 7ZM26 44h6l-7 11H19ZM37 44h6l-7 11H30ZM48 47V55H41Z" fill="{GOLD}"/>
<circle cx="32" cy="26" r="9" fill="none" stroke="{O}" stroke-width="4.5"/>
<circle cx="32" cy="26" r="9" fill="none" stroke="#dfe8f0" stroke-width="2.2"/>
<path d="M32 17V35M23 26H41" stroke="{O}" stroke-width="3.4"/><path d="M32 17V35M23 26H41" stroke="#dfe8f0" stroke-width="1.6"/>
<rect x="20" y="12" width="24" height="3" rx="1.5" fill="{CYAN}" opacity="0.8"/>"""

PARTS = gear(28, 30, 21, 8) + f"""<path d="M44 36L56 48" stroke="{O}" stroke-width="9" stroke-linecap="round"/>
<path d="M44 36L56 48" stroke="#c9d6e3" stroke-width="5" stroke-linecap="round"/>
<rect x="38" y="30" width="12" height="12" rx="2" transform="rotate(45 44 36)" fill="#5f7389" stroke="{O}" stroke-width="2.2"/>"""

ICONS_64 = {
    "Icon-door": DOOR,
    "Icon-parts": PARTS,
    "Icon-meat": meat(32, 33, 1.4),
    "Icon-Love": heart(32, 33, 1.35),
    "Icon-talk": f"""<path d="M8 14C8 9 12 6 17 6H47C52 6 56 9 56 14V38C56 43 52 46 47 46H30L18 58L20 46H17C12 46 8 43 8 38Z" fill="{AMBER}" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>
<path d="M14 14C14 11 16 10 19 10" fill="none" stroke="#fff0c2" stroke-width="2.5" stroke-linecap="round"/>
<circle cx="21" cy="26" r="4" fill="{O}"/><circle cx="32" cy="26" r="4" fill="{O}"/><circle cx="43" cy="26" r="4" fill="{O}"/>""",
    "Icon-regenerate": f"""<path d="M32 4C26 4 22 8 22 14S26 24 32 24ZM32 26C24 26 16 29 15 36L12 56H32Z" fill="{PINK}"/>
<path d="M32 4C38 4 42 8 42 14S38 24 32 24ZM32 26C40 26 48 29 49 36L52 56H32Z" fill="{STEEL}"/>
<path d="M32 4C26 4 22 8 22 14S26 24 32 24S42 20 42 14S38 4 32 4ZM15 36C16 29 24 26 32 26S48 29 49 36L52 56H12Z" fill="none" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>
<path d="M32 4V56" stroke="{O}" stroke-width="1.2"/>
<circle cx="40" cy="40" r="1.6" fill="#dfe8f0"/><circle cx="44" cy="48" r="1.6" fill="#dfe8f0"/>
{arrow("M50 6V20M43 13H57", CYAN, 4)}""",
    "Icon-collect": gear(22, 40, 15, 7) + bolt(40, 26, 1.25, GOLD),
    "Icon-upgrade": f"""<path d="M14 50L34 30" stroke="{O}" stroke-width="11" stroke-linecap="round"/>
<path d="M14 50L34 30" stroke="{STEEL}" stroke-width="6" stroke-linecap="round"/>
<path d="M30 20A12 12 0 0 0 44 34L40 30L44 26L48 30A12 12 0 0 0 34 16L38 20L34 24Z" fill="{STEEL}" stroke="{O}" stroke-width="2.4" stroke-linejoin="round"/>
{arrow("M50 60V40M42 48L50 40L58 48", CYAN, 4.5)}""",
    "Icon-present": f"""<rect x="8" y="24" width="48" height="34" rx="3" fill="{PINK}" stroke="{O}" stroke-width="2.5"/>
<rect x="5" y="16" width="54" height="12" rx="3" fill="#ffb8c8" stroke="{O}" stroke-width="2.5"/>
<path d="M28 16H36V58H28Z" fill="{AMBER}" stroke="{O}" stroke-width="2"/>
<path d="M32 16C24 4 12 8 18 14C20 16 26 16 32 16C38 16 44 16 46 14C52 8 40 4 32 16Z" fill="{AMBER}" stroke="{O}" stroke-width="2.4" stroke-linejoin="round"/>
<path d="M12 30V50" stroke="#ffd0dc" stroke-width="2.5" stroke-linecap="round"/>""",
    "Icon-status": f"""<rect x="8" y="6" width="48" height="54" rx="5" fill="#222b45" stroke="{O}" stroke-width="2.5"/>
<rect x="8" y="6" width="48" height="54" rx="5" fill="none" stroke="{CYAN}" stroke-width="1.2" opacity="0.6"/>
<rect x="15" y="34" width="8" height="18" fill="{PINK}" stroke="{O}" stroke-width="1.8"/>
<rect x="28" y="22" width="8" height="30" fill="{STEEL}" stroke="{O}" stroke-width="1.8"/>
<rect x="41" y="14" width="8" height="38" fill="{CYAN}" stroke="{O}" stroke-width="1.8"/>""",
    "Icon-list": f"""<path d="M32 14C24 8 14 8 6 10V54C14 52 24 52 32 58C40 52 50 52 58 54V10C50 8 40 8 32 14Z" fill="#e8ecf4" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>
<path d="M32 14V58" stroke="{O}" stroke-width="2"/>
<path d="M32 14C24 8 14 8 6 10V54C14 52 24 52 32 58Z" fill="#c9d6e3"/>
<path d="M32 14C24 8 14 8 6 10V54C14 52 24 52 32 58C40 52 50 52 58 54V10C50 8 40 8 32 14Z" fill="none" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>
<path d="M36 40C36 32 40 28 46 28C52 28 55 32 55 40Z" fill="{STEEL}" stroke="{O}" stroke-width="2"/>
<circle cx="39" cy="29" r="3.5" fill="{STEEL}" stroke="{O}" stroke-width="1.8"/><circle cx="39" cy="29" r="1.6" fill="{PINK}"/>
<path d="M12 22H26M12 30H26M12 38H24" stroke="#5f7389" stroke-width="2.2" stroke-linecap="round"/>""",
    "Icon-ending": f"""<path d="M22 36L14 58L22 54L26 62L32 42ZM42 36L50 58L42 54L38 62L32 42Z" fill="{RED}" stroke="{O}" stroke-width="2.2" stroke-linejoin="round"/>
<circle cx="32" cy="26" r="20" fill="{GOLD}" stroke="{O}" stroke-width="2.5"/>
<circle cx="32" cy="26" r="14" fill="none" stroke="#fff0a8" stroke-width="1.6"/>
{star(32, 26, 10, "#fff6d6", width=1.6)}""",
    "Icon-reset": arrow("M48 18A20 20 0 1 0 52 36", "#ff8a96", 6) + f'<path d="M40 8L56 14L46 26Z" fill="#ff8a96" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>',
    "Icon-othergame": f"""<path d="M14 20H50C58 20 62 28 62 38C62 50 54 54 48 46L42 40H22L16 46C10 54 2 50 2 38C2 28 6 20 14 20Z" fill="{STEEL}" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>
<path d="M10 26C12 24 14 24 16 24" stroke="#dfe8f0" stroke-width="2.4" stroke-linecap="round"/>
<path d="M16 26V38M10 32H22" stroke="{O}" stroke-width="4.5" stroke-linecap="round"/>
<circle cx="44" cy="28" r="3.6" fill="{CYAN}" stroke="{O}" stroke-width="1.8"/><circle cx="52" cy="35" r="3.6" fill="{PINK}" stroke="{O}" stroke-width="1.8"/>""",
    "Icon-contact": f"""<rect x="6" y="14" width="52" height="38" rx="4" fill="{AMBER}" stroke="{O}" stroke-width="2.5"/>
<path d="M8 17L32 36L56 17" fill="none" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>
<path d="M8 50L26 32M56 50L38 32" stroke="{O}" stroke-width="2"/>
{heart(32, 46, 0.32, "#ff5c8a")}""",
    "Icon-credit": f"""<rect x="8" y="24" width="48" height="34" rx="3" fill="#222b45" stroke="{O}" stroke-width="2.5"/>
<path d="M6 12L54 4L56 16L8 24Z" fill="#e8ecf4" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>
<path d="M14 11L20 21M26 9L32 19M38 7L44 17" stroke="{O}" stroke-width="4"/>
{star(32, 41, 10, GOLD, width=1.8)}""",
}

ICONS_96 = {
    "Icon-thunder": f"""<rect x="16" y="62" width="64" height="22" rx="6" fill="{STEEL}" stroke="{O}" stroke-width="3"/>
<rect x="20" y="66" width="56" height="4" rx="2" fill="#c9d6e3"/>
{gear(28, 84, 9, 7)}{gear(68, 84, 9, 7)}
<path d="M40 62L44 52H52L56 62" fill="#5f7389" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>
{bolt(48, 28, 1.3, GOLD)}""",
    "Icon-gun": f"""<path d="M46 46L86 24" stroke="{O}" stroke-width="16" stroke-linecap="round"/>
<path d="M46 46L86 24" stroke="{STEEL}" stroke-width="10" stroke-linecap="round"/>
<path d="M50 42L80 26" stroke="#c9d6e3" stroke-width="3" stroke-linecap="round"/>
<circle cx="44" cy="50" r="20" fill="#5f7389" stroke="{O}" stroke-width="3"/>
<circle cx="44" cy="50" r="8" fill="{CYAN}" stroke="{O}" stroke-width="2.5"/>
<path d="M20 84H68L60 66H28Z" fill="#3d4b5c" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>""",
    "Icon-taberu": f"""<path d="M24 44C10 30 4 40 10 50C14 56 22 54 26 50Z" fill="#c9d6e3" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>
<path d="M72 44C86 30 92 40 86 50C82 56 74 54 70 50Z" fill="#c9d6e3" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>
<path d="M48 20C66 20 76 32 76 50S64 80 48 80S20 68 20 50S30 20 48 20Z" fill="{PINK}" stroke="{O}" stroke-width="3"/>
<path d="M30 52Q48 74 66 52Q48 60 30 52Z" fill="#5a1f33" stroke="{O}" stroke-width="2.5" stroke-linejoin="round"/>
<path d="M36 55L39 61L42 56.5L45 62L48 57L51 62L54 56.5L57 61L60 55" fill="#ffffff" stroke="{O}" stroke-width="1.5" stroke-linejoin="round"/>
<circle cx="38" cy="38" r="5" fill="{O}"/><circle cx="58" cy="38" r="5" fill="{O}"/>
<circle cx="36.5" cy="36.5" r="1.8" fill="#ffffff"/><circle cx="56.5" cy="36.5" r="1.8" fill="#ffffff"/>
<path d="M48 20V10" stroke="{O}" stroke-width="3"/><circle cx="48" cy="9" r="4" fill="{CYAN}" stroke="{O}" stroke-width="2.5"/>""",
    "Icon-ibukuro": f"""<rect x="26" y="8" width="44" height="10" rx="3" fill="{STEEL}" stroke="{O}" stroke-width="3"/>
<path d="M30 18H66V30C80 36 84 52 78 66C72 82 56 88 44 86C28 84 16 70 20 54C22 44 26 36 30 32Z" fill="#3a1420" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>
<path d="M24 58C30 52 40 60 48 56S66 50 76 58C74 74 62 84 46 84C32 82 24 72 24 58Z" fill="{PINK}"/>
<circle cx="40" cy="68" r="4" fill="#ffd0dc"/><circle cx="56" cy="64" r="3" fill="#ffd0dc"/><circle cx="50" cy="76" r="2.5" fill="#ffd0dc"/>
<path d="M30 26C24 36 22 46 24 54" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.45"/>""",
    "Icon-shield": f"""<path d="M48 8L80 20V46C80 66 66 80 48 88C30 80 16 66 16 46V20Z" fill="{CYAN}" fill-opacity="0.45" stroke="{O}" stroke-width="3.5" stroke-linejoin="round"/>
<path d="M48 8L80 20V46C80 66 66 80 48 88C30 80 16 66 16 46V20Z" fill="none" stroke="#a8fff6" stroke-width="2" stroke-linejoin="round" transform="translate(48 48) scale(0.82) translate(-48 -48)"/>
<path d="M40 30L48 26L56 30V40L48 44L40 40ZM28 48L36 44L44 48V58L36 62L28 58ZM52 48L60 44L68 48V58L60 62L52 58Z" fill="#e6fffb" fill-opacity="0.7" stroke="#1a9e94" stroke-width="1.5"/>""",
    "Icon-bomb": f"""<circle cx="44" cy="56" r="28" fill="#2f3850" stroke="{O}" stroke-width="3.5"/>
<rect x="52" y="22" width="18" height="14" rx="3" transform="rotate(35 61 29)" fill="{STEEL}" stroke="{O}" stroke-width="3"/>
<path d="M68 22C72 14 80 12 84 16" fill="none" stroke="{O}" stroke-width="3.5" stroke-linecap="round"/>
{star(84, 14, 9, GOLD, 8, 0.45, 2)}
<path d="M28 46A16 16 0 0 1 40 38" fill="none" stroke="#8fa3b8" stroke-width="5" stroke-linecap="round"/>""",
    "Icon-popularity": f"""{star(48, 50, 34, GOLD, width=3)}
<path d="M48 30L54 44H68L57 52L61 66L48 58L35 66L39 52L28 44H42Z" fill="#fff0a8" opacity="0.6"/>
{arrow("M82 40V12M72 22L82 12L92 22", CYAN, 5)}""",
    "Icon-penance": f"""<path d="M48 10C56 22 58 30 48 38C38 30 40 22 48 10Z" fill="{AMBER}" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>
<path d="M48 20C52 26 52 30 48 34C44 30 44 26 48 20Z" fill="#fff6d6"/>
<rect x="38" y="40" width="20" height="40" rx="3" fill="#e8ecf4" stroke="{O}" stroke-width="3"/>
<path d="M42 46V72" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>
<path d="M26 86H70C70 80 64 78 58 78H38C32 78 26 80 26 86Z" fill="{STEEL}" stroke="{O}" stroke-width="3" stroke-linejoin="round"/>""",
    "Icon-bosscall": f"""<path d="M28 66V44C28 30 36 22 48 22S68 30 68 44V66Z" fill="{RED}" stroke="{O}" stroke-width="3.5" stroke-linejoin="round"/>
<path d="M36 44C36 36 40 30 46 30" fill="none" stroke="#ffb0b8" stroke-width="4" stroke-linecap="round"/>
<rect x="20" y="66" width="56" height="14" rx="3" fill="{STEEL}" stroke="{O}" stroke-width="3"/>
<path d="M16 30L8 24M80 30L88 24M48 14V4M22 50H10M74 50H86" stroke="{GOLD}" stroke-width="5" stroke-linecap="round"/>""",
    "Icon-safety": gear(48, 50, 34, 10, "#8fa3b8", "#c9d6e3", 3, False) + f"""<circle cx="48" cy="50" r="20" fill="#1a9e94" stroke="{O}" stroke-width="3"/>
{arrow("M38 50L46 58L60 42", "#e6fffb", 5)}""",
    "Icon-meattoparts": meat(28, 32, 1.15) + gear(70, 68, 20, 8) + arrow("M36 60Q44 76 54 72", CYAN, 4.5)
    + f'<path d="M48 64L56 72L46 78Z" fill="{CYAN}" stroke="{O}" stroke-width="2" stroke-linejoin="round"/>',
    "Icon-partstomeat": gear(26, 30, 20, 8) + meat(68, 68, 1.15) + arrow("M36 46Q44 62 54 60", CYAN, 4.5)
    + f'<path d="M48 52L56 60L46 66Z" fill="{CYAN}" stroke="{O}" stroke-width="2" stroke-linejoin="round"/>',
}


def main():
    for name, body in ICONS_64.items():
        write("ui", name, 64, 64, body, SCRIPT)
    for name, body in ICONS_96.items():
        write("ui", name, 96, 96, body, SCRIPT)


if __name__ == "__main__":
    main()
