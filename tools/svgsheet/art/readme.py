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
    # ui
    (r"Panel", "panel ground: dark translucent, thin cyan frame (upgrade, presents, status, lists, info)"),
    (r"PanelQA", "ground of her question panel, amber frame"),
    (r"Button", "button, normal"),
    (r"Button_Pressed", "button, held down"),
    (r"Button_Answer", "answer button of the question panel (Button_Answer_1, _2, ...)"),
    (r"Button_Answer_Pressed", "answer button as it is chosen"),
    (r"Fukidashi", "her speech bubble (tinted (0.89, 0.89, 0.89) it is the grey bubble)"),
    (r"Fukidashi_Tail", "tail of her bubble, pointing up; pivot at its foot"),
    (r"Fukidashi_Gray", "grey bubble without tail, for narration"),
    (r"Fukidashi_Square", "the laboratory computer's square bubble"),
    (r"MenuItem_Frame", "main menu entry; icon socket centred 50 px from its left"),
    (r"MenuItem_Frame_Pressed", "main menu entry, held down"),
    (r"ModeTitle_Plate", "plate behind the mode title"),
    (r"White", "plain white: flashes, fades, covers, white-out"),
    (r"BackButton", "the back button (Button_Back)"),
    (r"BackButton_Pressed", "the back button, held down"),
    (r"HideMenuButton", "puts the main menu away (Button_HideMainMenu)"),
    (r"HideMenuButton_Pressed", "the hide-menu button, held down"),
    (r"Arrow_L", "page to the previous entry (Button_L)"),
    (r"Arrow_R", "page to the next entry (Button_R)"),
    (r"Cursol_Up", "main menu scroll arrow, up (Image_Cursol_Up)"),
    (r"Cursol_Down", "main menu scroll arrow, down (Image_Cursol_Down)"),
    (r"Guage_Frame", "gauge frame with the icon socket at its left (GuageFrameCR)"),
    (r"Guage_Fill", "gauge bar, white for the gauge colour; filled horizontally"),
    (r"Guage_Frame_Boss", "frame of the boss life gauge"),
    (r"Toggle_On", "switch on (the eater's human eating, Button_Taberu)"),
    (r"Toggle_Off", "switch off"),
    (r"Icon-lock", "padlock for locked entries"),
    (r"Alert_Band", "boss warning band across the screen"),
    (r"Alert_Icon", "warning triangle"),
    (r"Status_Body", "her body as a white silhouette (ImageBody_Meat, ImageBody_Machine; filled vertically)"),
    (r"EndingFrame", "ending list entry frame, white for its tint (ImageFrame)"),
    (r"ListEntry_Frame", "enemy list entry frame, white for its tint"),
    (r"Bomb_Button", "the bomb button while it charges (Button_Bomb)"),
    (r"Bomb_Button_Open", "the bomb button charged ('Open')"),
    (r"Bomb_Ring", "the bomb's charge ring, white; radial fill around the button"),
    (r"Title_Emblem", "the title emblem (the title text is drawn by the game)"),
    (r"Title_Ribbon", "ribbon banner for the title or ending title text"),
    (r"Icon-door", "gauge icon: the door (DoorRepair)"),
    (r"Icon-parts", "gauge icon: Parts (a gear and bolt)"),
    (r"Icon-meat", "gauge icon: Meat"),
    (r"Icon-Love", "gauge icon: Love"),
    (r"Icon-talk", "menu icon: talk (Button_Talk)"),
    (r"Icon-regenerate", "menu icon: rebuild her body (Button_Regenerate)"),
    (r"Icon-collect", "menu icon: the collect scene (Button_Collect)"),
    (r"Icon-upgrade", "menu icon: upgrades (Button_Upgrade)"),
    (r"Icon-present", "menu icon: presents (Button_Present)"),
    (r"Icon-status", "menu icon: status (Button_Status)"),
    (r"Icon-list", "menu icon: enemy list (Button_CharactorList)"),
    (r"Icon-ending", "menu icon: ending list (Button_EndingList)"),
    (r"Icon-reset", "menu icon: restart (Button_Reset)"),
    (r"Icon-othergame", "menu icon: other games (Button_OtherGame)"),
    (r"Icon-contact", "menu icon: contact (Button_Contact)"),
    (r"Icon-credit", "menu icon: credits (Button_Credit)"),
    (r"Icon-thunder", "upgrade icon: thunder launcher (Thunder)"),
    (r"Icon-gun", "upgrade icon: gun (Gun_Buy, Gun_Tune)"),
    (r"Icon-taberu", "upgrade icon: the flying eater (Taberu_Buy, Taberu_Tune)"),
    (r"Icon-ibukuro", "upgrade icon: the stomach (Ibukuro)"),
    (r"Icon-shield", "upgrade icon: shield (Shield_Buy, Shield_Tune)"),
    (r"Icon-bomb", "upgrade icon: bomb (Bomb_Buy, Bomb_Tune)"),
    (r"Icon-popularity", "upgrade icon: popularity"),
    (r"Icon-penance", "upgrade icon: penance"),
    (r"Icon-bosscall", "upgrade icon: boss call"),
    (r"Icon-safety", "upgrade icon: safety device"),
    (r"Icon-meattoparts", "upgrade icon: Meat to Parts"),
    (r"Icon-partstomeat", "upgrade icon: Parts to Meat"),
    # presents
    (r"Flower", "present Flower: flowers in a glass vase"),
    (r"Kuma", "present Kuma: a teddy bear"),
    (r"Ring", "present Ring: a ring in its box"),
    (r"SnowGrove", "present SnowDome: a snow dome"),
    (r"MugCup", "present MugCup: a mug with a heart"),
    (r"RecordPlayer", "present RecordPlayer: a record player"),
    (r"NouToreBook", "present NoutoreBook: a brain-training book"),
    (r"Supplyment", "present DHA_Supply: a bottle of brain supplements"),
    (r"Picture", "present Picture: a painting in a gold frame (hangs on the wall)"),
    (r"Bag", "present BrandBag: a designer handbag"),
    (r"Dress", "present Dress: a party dress on a hanger (hangs on the wall)"),
    (r"AromaPot", "present Aroma: an aroma pot"),
    (r"BubbleBath", "present BubbleBath: a jar of bubble bath"),
    (r"Wine", "present Wine: a bottle of red wine"),
    (r"Clock", "present Clock: a standing clock with bells"),
    (r"Perfume", "present Perfume: a perfume bottle"),
    (r"Shoes", "present Shoes: a pair of high heels"),
    (r"Pendant", "present Pendant: a heart pendant (hangs on the monitor)"),
    # collect
    (r"Field", "the collect scene background; floor top at world y -0.2"),
    (r"CollectDoor", "the door at the left of the field (object \"Door\"), standing on the floor"),
    (r"CollectDoor_Damaged", "the door with its life low: dented, cracked, red light"),
    (r"Shield", "the shield standing before the door"),
    (r"Shield_Broken", "the shield broken, recovering"),
    (r"Gun_Base", "the gun's mount"),
    (r"Gun_Main", "the gun's body, pointing right at rotation 0; turns about its pivot"),
    (r"Gun_Flash", "the gun's muzzle flash; pivot at its left"),
    (r"Thunder_Launcher", "the thunder launcher's carriage"),
    (r"Thunder_Gear_L", "the launcher's large wheel (_Gear_L), at local (-0.12, -0.07)"),
    (r"Thunder_Gear_S", "the launcher's small wheel (_Gear_S), at local (0.12, -0.08)"),
    (r"Thunder_Ready", "the launcher's ready sign (_ThunderReady)"),
    (r"Thunder_(Small|Middle|Big)", "thunder strike, {0} class, top of the field to the floor; pivot at the bottom"),
    (r"Thunder_Impact", "burst where a strike meets the floor; pivot at the bottom"),
    (r"Mouth_Close", "the stomach device's mouth, closed (State 0; State 2 alternates the two)"),
    (r"Mouth_Open", "the mouth open (State 1)"),
    (r"Stomach_Pipe", "glass pipe from the mouth down through the floor to the stomach"),
    (r"Stomach", "the stomach vat; digesting enemies are drawn over it (floor 12 px above its bottom)"),
    (r"Stomach_Front", "glass over the stomach, drawn over digesting enemies"),
    (r"Taberu_0(\d)", "the flying eater on patrol, flap frame {0} (faces left)"),
    (r"Taberu_Eat_01", "the flying eater diving, mouth open (State 1)"),
    (r"Taberu_Eat_02", "the flying eater chewing"),
    (r"BonusParts_(Red|Blue|Yellow)", "bonus parts pickup, {0} (objects BonusParts_{0})"),
    (r"Destroyed_(\d+)_0(\d)", "scrap worth {0} Parts, piece {1} (debris of a fallen boss)"),
    (r"Particle_Spark", "particle: yellow spark"),
    (r"Particle_Star", "particle: white star"),
    (r"Particle_Smoke", "particle: puff of smoke"),
    # enemies
    (r"Gear_Small", "gear thrown by Robot (template _PrefabGear_Small)"),
    (r"Gear_Middle", "gear thrown by Robot_Red (_PrefabGear_Middle)"),
    (r"Gear_Big", "gear thrown by Robot_Black (_PrefabGear_Big); the unlock panel's picture for Gear"),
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
