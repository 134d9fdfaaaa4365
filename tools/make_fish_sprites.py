#!/usr/bin/env python3
"""Writes the fish skins (alive and dead for each colour) into assets/sprites/.

Regenerate with:  python3 tools/make_fish_sprites.py
Every skin shares one outline so alive and dead sprites swap without a jump; only the palette
and the face change. The dead fish is the same drawing turned belly up, paler, with X eyes.

The rasteriser we ship (nanosvg inside SDL2_image) has no filters, masks or <text>, and draws
bounding-box gradients as one flat colour, so every gradient is given in userSpaceOnUse units.
"""
import os

SPRITES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites")

# Colours per skin: back to belly of the body, the tail and fins, the outline, the belly patch,
# the markings and their kind, and the same set washed out for the dead sprite.
SKINS = {
    "fish": {
        "alive": dict(back="#FFB648", body="#FF7A3D", deep="#F0522E", fin="#FF9A4A",
                      fin_deep="#E8482B", line="#B93A22", belly="#FFE2B0", mark="#FFFFFF",
                      cheek="#FF6F8A", marking="bands"),
        "dead": dict(back="#E6CDB8", body="#D9AE98", deep="#C49684", fin="#DDB9A4",
                     fin_deep="#BE9180", line="#8C6E66", belly="#F2E6D8", mark="#F4EFEA",
                     cheek="#D9A9A9", marking="bands"),
    },
    "fish_blue": {
        "alive": dict(back="#5CC8FF", body="#2E8CF0", deep="#1F5BD1", fin="#FFD23F",
                      fin_deep="#F29A1D", line="#163E8F", belly="#BFEAFF", mark="#0F2A6B",
                      cheek="#FF8FB1", marking="swoosh"),
        "dead": dict(back="#BCD3DE", body="#98B2C4", deep="#7F97AD", fin="#E4D6A4",
                     fin_deep="#CDB486", line="#5F6E80", belly="#E3EDF2", mark="#56647A",
                     cheek="#C9AAB6", marking="swoosh"),
    },
}

# Outline of the body, facing right; the whole fish spans x 8..142, y 8..98 of a 160x120 box
# and the body's centre sits on the box centre, so a centred pivot turns it about its middle.
BODY = "M140 60 C140 34 114 22 86 22 C60 22 42 38 34 60 C42 82 60 98 86 98 C114 98 140 86 140 60 Z"
TAIL = "M46 60 C34 44 20 30 8 26 C14 40 18 50 18 60 C18 70 14 80 8 94 C20 90 34 76 46 60 Z"
DORSAL = "M62 30 C68 14 82 6 100 8 C96 14 96 20 104 28 Z"
VENTRAL = "M70 92 C72 102 80 108 90 108 C88 102 90 98 94 94 Z"
BELLY = "M48 72 C58 90 74 96 90 96 C112 96 128 88 136 74 C118 68 78 66 48 72 Z"
PECTORAL = "M84 68 C76 66 68 72 66 80 C74 82 84 80 90 74 Z"
# Markings are drawn inside the outline since clipping is unavailable: clownfish bands for the
# orange skin, a tang's dark swoosh for the blue one.
MARKINGS = {
    "bands": [
        "M98 25 C104 40 104 80 98 95 C103 96 108 96 112 94 C118 78 118 42 112 26 C108 24 103 24 98 25 Z",
        "M60 30 C64 44 64 76 60 90 C63 92 67 93 70 94 C75 78 75 42 70 26 C67 27 63 28 60 30 Z",
    ],
    "swoosh": [
        "M108 34 C94 26 70 30 52 46 C46 52 42 58 40 60 C52 56 62 58 72 62 C84 66 96 62 104 56"
        " C98 54 90 54 84 56 C92 48 102 42 108 34 Z",
    ],
}


def gradients(p, name):
    return f"""  <defs>
    <linearGradient id="{name}Body" gradientUnits="userSpaceOnUse" x1="0" y1="22" x2="0" y2="98">
      <stop offset="0" stop-color="{p['back']}"/>
      <stop offset="0.55" stop-color="{p['body']}"/>
      <stop offset="1" stop-color="{p['deep']}"/>
    </linearGradient>
    <linearGradient id="{name}Fin" gradientUnits="userSpaceOnUse" x1="46" y1="0" x2="8" y2="0">
      <stop offset="0" stop-color="{p['fin']}"/>
      <stop offset="1" stop-color="{p['fin_deep']}"/>
    </linearGradient>
    <linearGradient id="{name}Top" gradientUnits="userSpaceOnUse" x1="0" y1="6" x2="0" y2="30">
      <stop offset="0" stop-color="{p['fin_deep']}"/>
      <stop offset="1" stop-color="{p['fin']}"/>
    </linearGradient>
    <radialGradient id="{name}Shine" gradientUnits="userSpaceOnUse" cx="96" cy="36" r="40">
      <stop offset="0" stop-color="#FFFFFF" stop-opacity="0.55"/>
      <stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/>
    </radialGradient>
  </defs>
"""


def silhouette(p, name):
    line = p["line"]
    markings = "".join(
        f'    <path d="{d}" fill="{p["mark"]}" stroke="{line}" stroke-width="1.5" opacity="0.92"/>\n'
        for d in MARKINGS[p["marking"]])
    return f"""    <path d="{TAIL}" fill="url(#{name}Fin)" stroke="{line}" stroke-width="3" stroke-linejoin="round"/>
    <path d="M20 40 C26 46 32 52 38 58 M20 80 C26 74 32 68 38 62" fill="none" stroke="{p['fin_deep']}" stroke-width="2" stroke-linecap="round" opacity="0.6"/>
    <path d="{DORSAL}" fill="url(#{name}Top)" stroke="{line}" stroke-width="3" stroke-linejoin="round"/>
    <path d="{VENTRAL}" fill="{p['fin']}" stroke="{line}" stroke-width="3" stroke-linejoin="round"/>
    <path d="{BODY}" fill="url(#{name}Body)" stroke="{line}" stroke-width="3" stroke-linejoin="round"/>
    <path d="{BELLY}" fill="{p['belly']}" opacity="0.85"/>
{markings}    <ellipse cx="96" cy="38" rx="34" ry="11" fill="url(#{name}Shine)"/>
    <path d="{PECTORAL}" fill="{p['fin']}" stroke="{line}" stroke-width="2.5" stroke-linejoin="round"/>
"""


def alive_face(p):
    return f"""  <ellipse cx="122" cy="70" rx="7" ry="4.5" fill="{p['cheek']}" opacity="0.45"/>
  <circle cx="120" cy="50" r="11" fill="#FFFFFF" stroke="{p['line']}" stroke-width="2.5"/>
  <circle cx="123" cy="51" r="6.5" fill="#1B2440"/>
  <circle cx="125.5" cy="48" r="2.4" fill="#FFFFFF"/>
  <path d="M132 68 C135 71 138 70 140 67" fill="none" stroke="{p['line']}" stroke-width="2.5" stroke-linecap="round"/>
"""


def dead_face(p):
    return f"""  <circle cx="120" cy="70" r="11" fill="#FFFFFF" stroke="{p['line']}" stroke-width="2.5"/>
  <path d="M114 64 L126 76 M126 64 L114 76" stroke="#3A3A48" stroke-width="3.5" stroke-linecap="round"/>
  <path d="M131 50 C134 53 137 52 139 48" fill="none" stroke="{p['line']}" stroke-width="2.5" stroke-linecap="round"/>
"""


def sprite(p, name, dead):
    # Belly up: mirror the body about the horizontal centre line (y = 60).
    flip = ' transform="matrix(1 0 0 -1 0 120)"' if dead else ""
    # A living fish casts a faint shadow into the water below it; filters are unavailable.
    shadow = '' if dead else '  <ellipse cx="84" cy="108" rx="44" ry="5" fill="#062A4A" opacity="0.12"/>\n'
    face = dead_face(p) if dead else alive_face(p)
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="160" height="120" viewBox="0 0 160 120">\n'
        + gradients(p, name)
        + shadow
        + f"  <g{flip}>\n" + silhouette(p, name) + "  </g>\n"
        + face
        + "</svg>\n"
    )


def main():
    os.makedirs(SPRITES, exist_ok=True)
    for skin, states in SKINS.items():
        for state, palette in states.items():
            path = os.path.join(SPRITES, f"{skin}_{state}.svg")
            with open(path, "w", encoding="ascii") as out:
                out.write(sprite(palette, skin.replace("_", ""), state == "dead"))
            print(path)


if __name__ == "__main__":
    main()
