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
    (r"Region_Glow", "cyan glow behind a body region as it forms (SheRegion show animation)"),
    (r"Tank_Cracked", "cracks over the tank's glass, over Tank_Front when the brain is lost"),
    (r"Particle_Glass", "particle: a shard of the tank's glass (_PrefabParticle_BrainDestroy)"),
    # ui
    (r"Panel", "panel ground: dark translucent, thin cyan frame (upgrade, presents, status, lists, info)"),
    (r"PanelQA", "ground of her question panel, amber frame"),
    (r"Button", "button, normal"),
    (r"Button_Pressed", "button, held down"),
    (r"Button_Answer", "answer button of the question panel (Button_Answer_1, _2, ...)"),
    (r"Button_Answer_Pressed", "answer button as it is chosen"),
    (r"Button_Inject_Machine", "hold-to-inject Parts button of the regeneration panel (Button_Machine)"),
    (r"Button_Inject_Human", "hold-to-inject Meat button of the regeneration panel (Button_Human)"),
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
    (r"CollectDoor_Damaged", "the door with its life low (1000 or less): dented, cracked, red light"),
    (r"CollectDoor_Broken", "the door broken (no life left): the leaf torn from its hinges, the dark lab behind"),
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
    (r"Normal-0(\d)", "WirelessMouse, frame {0} (1 resting, 2 hopping); Normal-01 is its list picture"),
    (r"Normal-Down", "WirelessMouse knocked out (State 10)"),
    (r"Red_Mouse_0(\d)", "WirelessMouse_Red, frame {0}; Red_Mouse_01 is its list picture"),
    (r"Red_Mouse_Down", "WirelessMouse_Red knocked out"),
    (r"Mouse_Black_0(\d)", "WirelessMouse_Black (black thunder), frame {0}; _01 is its list picture"),
    (r"Mouse_Black_Down", "WirelessMouse_Black knocked out"),
    (r"WirelessMouse_Gold_0(\d)", "GoldenMouse, frame {0}; _01 is its list picture"),
    (r"WirelessMouse_Gold_Down", "GoldenMouse knocked out"),
    (r"(Crow|Crow_Black|Crow_Red)_0(\d)", "{0}, wings {1} (1 up, 2 down); _01 is its list picture"),
    (r"(Crow|Crow_Black|Crow_Red)_Down", "{0} knocked out, dropping"),
    (r"Scavenger_Walk_0(\d)", "Human_Scavenger walking, frame {0} of 4 (also standing: _01)"),
    (r"Army_Walk_0(\d)", "Human_Army and Army_Big walking, frame {0} of 4"),
    (r"Cyborg_Walk_0(\d)", "Human_Cyborg walking, frame {0} of 4"),
    (r"Kamikaze_Run_0(\d)", "Human_Kamikaze running, frame {0} of 4; _04 is its list picture"),
    (r"Army_Shoot_0(\d)", "Human_Army and Army_Big shooting (State 5): 1 aim, 2 fire, 3 recoil; _03 is the Army list picture"),
    (r"Cyborg_Beam_0(\d)", "Human_Cyborg's beam attack, frame {0} of 6 (raise, charge, fire, cool); _06 is its list picture"),
    (r"(Scavenger|Army|Cyborg|Kamikaze)_Down_0(\d)", "{0} knocked out, frame {1} (1 staggers, 2 topples, 3 lies with stars)"),
    (r"(Scavenger|Army|Cyborg|Kamikaze)_Grap_0(\d)", "{0} held by the finger, dizzy, frame {1}"),
    (r"ChearRobot_0(\d)", "CheapRobot, frame {0} (treads and claw); ChearRobot_01 is its list picture"),
    (r"ChearRobot_Down", "CheapRobot knocked out, smoking"),
    (r"CheapRobot_Black_0(\d)", "CheapRobot_Black (heavy armour), frame {0}; _01 is its list picture"),
    (r"CheapRobot_Black_Down", "CheapRobot_Black knocked out"),
    (r"(Robot|Robot_Red|Robot_Black)_01", "boss {0}, standing; its eyes are Robot_Eye at local (-0.01, 0.355)"),
    (r"(Robot|Robot_Red|Robot_Black)_02", "boss {0} attacking: chest hatch open, a gear ready (its Gear marker there)"),
    (r"(Robot|Robot_Red|Robot_Black)_Down", "boss {0} fallen, smoking"),
    (r"Robot_Eye_01", "robot boss eyes, open (RobotEyeCR; tint for the variants if wanted)"),
    (r"Robot_Eye_02", "robot boss eyes, blinking (BlinkTrigger)"),
    (r"(Crocodile|Crocodile_Green|Crocodile_Red)_01", "boss {0} (Big Jaw), jaw shut"),
    (r"(Crocodile|Crocodile_Green|Crocodile_Red)_02", "boss {0} biting, jaw open"),
    (r"(Crocodile|Crocodile_Green|Crocodile_Red)_Down", "boss {0} fallen belly-up"),
    (r"(Tank|Tank_Black)_01", "boss {0}, cannon pointing left"),
    (r"(Tank|Tank_Black)_02", "boss {0} firing: barrel recoiling, smoke"),
    (r"(Tank|Tank_Black)_Down", "boss {0} fallen: barrel drooping, white flag"),
    (r"(WingMan|WingMan_Red|WingMan_Yellow)_0(\d)", "boss {0}, frame {1} (1 wings up, 2 wings down, 3 diving)"),
    (r"(WingMan|WingMan_Red|WingMan_Yellow)_Down", "boss {0} fallen, dizzy"),
    (r"Beam", "the cyborg's beam (_PrefabBeam); pivot at its right end, on the muzzle"),
    (r"Cannon_Flash", "the tank's cannon fire (_Particle_CannonFire); pivot on the muzzle"),
    # endings
    (r"ED01_01", "ending scene, first background: the laboratory at dawn, two shadows at the open door"),
    (r"ED01_02", "ending scene, second background (\"ED01_02\"): the two of them on a beach at sunset"),
    (r"CommentBackground", "behind her closing comment in the comment scene"),
    # list
    (r"List_Description_(\w+)", "larger picture of boss {0} for the description view and the boss panels"),
    (r"List_(\w+)", "enemy list entry picture of boss {0}"),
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
