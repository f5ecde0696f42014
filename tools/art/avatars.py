#!/usr/bin/env python3
"""Draws the made-up players' pictures: assets/icons/avatar_NN.svg and avatar_anonymous.svg."""
import pathlib

INK = "#1c2257"
SKINS = ["#ffd7b0", "#f1b98a", "#d9935f", "#b06f3f", "#8a5330", "#ffe2c6"]
HAIRS = ["#2b1a12", "#6b3b1d", "#f2c14e", "#d0532b", "#1c2257", "#9a9ab0"]
BACKS = [("#58c8ff", "#2b8cf5"), ("#8bf03c", "#43cb2c"), ("#ffe04a", "#ffad1a"), ("#ff7d7d", "#f53f57"),
         ("#d284ff", "#9f4df2"), ("#b4bddc", "#8e99c2")]
KITS = ["#f53f57", "#2b8cf5", "#43cb2c", "#ffad1a", "#9f4df2", "#ffffff", "#1c2257", "#ff7a1f"]


def hair(style, colour):
    if style == 0:  # short crop
        return f'<path d="M36 58 Q36 26 64 24 Q92 26 92 58 Q84 40 64 40 Q44 40 36 58Z" fill="{colour}" stroke="{INK}" stroke-width="6"/>'
    if style == 1:  # quiff
        return (f'<path d="M36 58 Q34 28 58 22 Q70 12 88 22 Q96 34 92 58 Q86 38 64 38 Q44 40 36 58Z" '
                f'fill="{colour}" stroke="{INK}" stroke-width="6"/>')
    if style == 2:  # long
        return (f'<path d="M30 92 Q26 30 64 24 Q102 30 98 92 L88 92 Q92 44 64 42 Q36 44 40 92Z" '
                f'fill="{colour}" stroke="{INK}" stroke-width="6"/>')
    if style == 3:  # bun
        return (f'<circle cx="64" cy="20" r="11" fill="{colour}" stroke="{INK}" stroke-width="6"/>'
                f'<path d="M36 58 Q36 28 64 28 Q92 28 92 58 Q84 42 64 42 Q44 42 36 58Z" fill="{colour}" stroke="{INK}" stroke-width="6"/>')
    if style == 4:  # headband
        return (f'<path d="M36 58 Q36 26 64 24 Q92 26 92 58 Q84 40 64 40 Q44 40 36 58Z" fill="{colour}" stroke="{INK}" stroke-width="6"/>'
                f'<path d="M36 50 Q64 38 92 50" fill="none" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>'
                f'<path d="M36 50 Q64 38 92 50" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>')
    return f'<path d="M40 44 Q64 30 88 44" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'  # shaved


def face(mood):
    eyes = (f'<ellipse cx="53" cy="64" rx="4.5" ry="6" fill="{INK}"/><ellipse cx="75" cy="64" rx="4.5" ry="6" fill="{INK}"/>'
            '<circle cx="54.5" cy="62" r="1.6" fill="#ffffff"/><circle cx="76.5" cy="62" r="1.6" fill="#ffffff"/>')
    mouths = [f'<path d="M54 78 Q64 88 74 78" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>',
              f'<path d="M53 77 Q64 92 75 77Z" fill="#ffffff" stroke="{INK}" stroke-width="4.5" stroke-linejoin="round"/>',
              f'<path d="M56 80 L72 80" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>']
    return eyes + mouths[mood % 3]


def avatar(index):
    skin = SKINS[index % len(SKINS)]
    light, base = BACKS[index % len(BACKS)]
    kit = KITS[(index * 3) % len(KITS)]
    style = (index * 5) % 6
    colour = HAIRS[(index * 7) % len(HAIRS)]
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">',
        f'<defs><linearGradient id="b" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{light}"/>'
        f'<stop offset="1" stop-color="{base}"/></linearGradient></defs>',
        f'<rect x="4" y="4" width="120" height="120" rx="30" fill="url(#b)" stroke="{INK}" stroke-width="7"/>',
        f'<path d="M18 124 Q20 96 64 94 Q108 96 110 124Z" fill="{kit}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>',
        f'<path d="M52 96 L64 108 L76 96" fill="none" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>',
        f'<rect x="55" y="80" width="18" height="18" fill="{skin}" stroke="{INK}" stroke-width="5"/>',
        f'<ellipse cx="64" cy="62" rx="28" ry="30" fill="{skin}" stroke="{INK}" stroke-width="6"/>',
        f'<ellipse cx="46" cy="74" rx="5" ry="3.5" fill="#ff8f8f" opacity="0.55"/>'
        f'<ellipse cx="82" cy="74" rx="5" ry="3.5" fill="#ff8f8f" opacity="0.55"/>',
        face(index),
        hair(style, colour),
        '</svg>',
    ]
    return "\n".join(parts) + "\n"


def anonymous():
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
<defs><linearGradient id="b" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#b4bddc"/><stop offset="1" stop-color="#8e99c2"/></linearGradient></defs>
<rect x="4" y="4" width="120" height="120" rx="30" fill="url(#b)" stroke="{INK}" stroke-width="7"/>
<path d="M20 124 Q22 92 64 90 Q106 92 108 124Z" fill="#eaf1ff" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>
<circle cx="64" cy="56" r="26" fill="#eaf1ff" stroke="{INK}" stroke-width="6"/>
<path d="M56 50 Q56 40 64 40 Q73 40 73 49 Q73 55 65 58 L65 64" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>
<circle cx="65" cy="73" r="3.5" fill="{INK}"/>
</svg>
'''


def main():
    icons = pathlib.Path(__file__).resolve().parents[2] / "assets" / "icons"
    for i in range(20):
        (icons / f"avatar_{i + 1:02}.svg").write_text(avatar(i))
    (icons / "avatar_anonymous.svg").write_text(anonymous())


if __name__ == "__main__":
    main()
