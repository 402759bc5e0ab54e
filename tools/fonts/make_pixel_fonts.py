#!/usr/bin/python3
"""Builds the editor's pixel fonts from Debian's public-domain "misc-fixed" bitmap fonts.

The editor's forms name its own bitmap font families. We give each family the glyphs of a
misc-fixed font of the same pixel height and store them as TrueType outlines made of whole-pixel
squares, so that Qt draws them exactly pixel for pixel at their pixel size with antialiasing off.

The families draw printable ASCII (every text the editor writes, and every character a name
field accepts), the marks of the value names (the infinity mark among them) and the ellipsis; any other character is left to the
system's fonts. Text families are spaced by their ink: each glyph starts at the pen and is followed
by one blank column, so that a narrow letter ("I") leaves no wider gap than its neighbours. The
figures alone share one width, the widest figure's, with their ink at its right, so that numbers
in a column line up.
The effect editors' screen font keeps a fixed cell, one column wider than the source's so that
its five-pixel "m" and "w" stand apart from their neighbours.

Usage: make_pixel_fonts.py <misc font folder> <output folder>
"""
import gzip
import io
import os
import sys

import freetype
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

# Units per pixel: every outline coordinate is a whole multiple of it.
UNIT = 128

# family, file name written, source font, pixel size, embolden, spacing ("ink" or "cell")
FAMILIES = [
    ("KORAL QX font 7 Reg", "krqx-font-7-reg.ttf", "5x7.pcf.gz", 7, False, "ink"),
    ("KORAL QX font 7 Bold", "krqx-font-7-bold.ttf", "5x7.pcf.gz", 7, True, "ink"),
    ("KORAL QX font 8", "krqx-font-8.ttf", "5x8.pcf.gz", 8, False, "ink"),
    ("KORAL QX font Rogan 8", "krqx-font-rogan-8.ttf", "5x8.pcf.gz", 8, False, "ink"),
    ("KORAL QX font 10", "krqx-font-10.ttf", "6x10.pcf.gz", 10, False, "ink"),
    ("KORAL QX screen 7", "krqx-screen-7.ttf", "5x7.pcf.gz", 7, False, "cell"),
]

# Printable ASCII and the ellipsis. The no-break space draws as the space.
CODEPOINTS = list(range(0x20, 0x7F)) + [0x2026]
SAME_GLYPH = {
    0x00A0: 0x20,
    # The forms mark where they shortened a text with U+FB02, which the editor's own bitmap
    # families draw as a shortening mark: here it is the ellipsis' glyph. Without it Qt would
    # draw the mark from another font, as the "fl" ligature.
    0xFB02: 0x2026,
}

# The value names of note lengths, arrows and degrees carry ASCII marks that the editor turns
# into the code points where its symbol font keeps their glyphs (the vocabulary's marks table:
# "~" becomes U+FB01, "#" U+00C9, ...). Each family draws them itself: the marks whose meaning the
# value names show get a glyph of their own, 5 pixels wide and 7 high, its top row at the
# family's ascent; the others keep the ASCII character they stand for.
MARK_GLYPHS = {
    0xFB01: [".##..", "#..#.", ".##..", ".....", ".....", ".....", "....."],  # ~ degree
    0x00BA: [".....", "..#..", "...#.", "#####", "...#.", "..#..", "....."],  # \ arrow
    0x00C5: [".....", ".....", ".....", ".###.", "#...#", ".###.", "....."],  # ! whole note
    0x00C7: ["...#.", "...#.", "...#.", "...#.", ".###.", "#..#.", ".##.."],  # " half note
    0x00C9: ["...#.", "...#.", "...#.", "...#.", ".###.", "####.", ".##.."],  # # quarter
    0x00D1: ["...#.", "...##", "...#.", "...#.", ".###.", "####.", ".##.."],  # $ eighth
    0x00D6: ["...##", "...#.", "...##", "...#.", ".###.", "####.", ".##.."],  # % 16th
    0x00DC: ["...##", "...##", "...##", "...#.", ".###.", "####.", ".##.."],  # & 32nd
    0x00E1: ["###..", "..#..", ".##..", "..#..", "###..", ".....", "....."],  # ' triplet
    0x00F6: [".....", ".....", ".....", ".....", ".....", ".#...", "....."],  # : dot
}
MARK_ASCII = {0x00F5: ";", 0x00FA: "<", 0x00FB: ">", 0x00FC: "?", 0x00E6: "^", 0x00BF: "`",
              0x20AC: "{", 0x2039: "|", 0x203A: "}"}
# The minus-infinity levels ("-@dB") carry the infinity mark at U+2020: two rings side by side,
# their middle row on the middle row of the family's "o".
# The screen font's fixed cell takes a narrower mark.
INFINITY = 0x2020
INFINITY_GLYPH = {"ink": [".##.##.", "#..#..#", ".##.##."], "cell": [".#.#.", "#.#.#", ".#.#."]}

# Glyphs drawn here in place of the source's, where the source's glyph does not read as its
# character at its size: rows from the top of the cell down, "#" for a lit pixel.
# A "%" keeps both of its rings, an "&" only its upper loop, a "@" the ring of its "a"; the 5x8
# font's "Q" has one counter (its tail cut it in two) and its "y" an open tail (it closed into a
# loop); the 6x10 font's full stop and colon are square dots, not the small crosses that read as
# plus marks ("Open+++").
# The source fonts' "m", "w", "M", "W" (and the 5x8 font's "N") are four pixels wide: their
# middle strokes fill the counters, so that "m" reads as "n", "w" as "u" and "M" and "W" as "H"
# with a bar; here they are five wide, every stroke a pixel apart (as the 5x8 font's "m" and "w"
# are). The 5x8 font's "x" crosses in a block that reads as a blot; here its arms stay apart.
DESIGNS = {
    "5x7.pcf.gz": {
        "%": [".#..#", "#.##.", ".##..", "..##.", ".##.#", "#..#.", "....."],
        "&": [".#..", "#.#.", ".#..", "#..#", "#.#.", ".#.#", "...."],
        "@": [".###.", "#...#", "#.###", "#.#.#", "#.###", "#....", ".###."],
        "m": [".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "....."],
        "w": [".....", ".....", "#...#", "#.#.#", "#.#.#", ".#.#.", "....."],
        "M": ["#...#", "##.##", "#.#.#", "#...#", "#...#", "#...#", "....."],
        "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#.", "....."],
    },
    "5x8.pcf.gz": {
        "%": [".....", ".#..#", "#.##.", ".##..", "..##.", ".##.#", "#..#.", "....."],
        "&": [".#...", "#.#..", "#.#..", ".#...", "#...#", "#..#.", ".##.#", "....."],
        "Q": [".....", ".##..", "#..#.", "#..#.", "#..#.", "#.##.", ".##..", "...#."],
        "y": [".....", ".....", ".....", "#..#.", "#..#.", ".###.", "...#.", ".##.."],
        "M": [".....", "#...#", "##.##", "#.#.#", "#...#", "#...#", "#...#", "....."],
        "N": [".....", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "....."],
        "W": [".....", "#...#", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#.", "....."],
        "x": [".....", ".....", ".....", "#...#", ".#.#.", ".#.#.", "#...#", "....."],
    },
    "6x10.pcf.gz": {
        "%": [".......", ".#....#", "#.#..#.", ".#..#..", "...#...", "..#..#.", ".#..#.#",
              "#....#.", ".......", "......."],
        "&": [".......", ".#.....", "#.#....", "#.#....", ".#.....", "#...#..", "#..#...",
              ".##.#..", ".......", "......."],
        ".": ["......", "......", "......", "......", "......", "......", ".##...", ".##...",
              "......", "......"],
        ":": ["......", "......", ".##...", ".##...", "......", "......", ".##...", ".##...",
              "......", "......"],
        ";": ["......", "......", "..##..", "..##..", "......", "......", "..##..", "..#...",
              ".#....", "......"],
    },
}
# Bold glyphs drawn here where widening the regular glyph's strokes does not read: the "S",
# whose widened spine would shut its upper bowl. Like every bold glyph it is one column wider
# than the regular one.
BOLD_DESIGNS = {
    "5x7.pcf.gz": {
        "S": [".###.", "##.##", "##...", "...##", "##.##", ".###.", "....."],
    },
    "5x8.pcf.gz": {},
    "6x10.pcf.gz": {},
}
# The 5x8 font draws its full stop as a small cross, three pixels high, which at 8 pixels reads
# as a plus mark (a menu's "Open..." as "Open+++"). The families made from it take the lower dot
# of that font's colon as their full stop: two by two pixels on the baseline.
FULL_STOP_FROM_COLON = {"5x8.pcf.gz"}


def load_face(path):
    with gzip.open(path, "rb") as f:
        data = f.read()
    face = freetype.Face(io.BytesIO(data))
    face.select_size(0)
    return face


def glyph_rows(face, code):
    """The lit pixels of one glyph as rows of booleans, with its left, top and advance."""
    if face.get_char_index(code) == 0:
        return None
    face.load_char(code, freetype.FT_LOAD_RENDER | freetype.FT_LOAD_TARGET_MONO)
    slot = face.glyph
    bm = slot.bitmap
    rows = []
    for r in range(bm.rows):
        line = bm.buffer[r * bm.pitch:(r + 1) * bm.pitch]
        rows.append([bool(line[c >> 3] & (0x80 >> (c & 7))) for c in range(bm.width)])
    return rows, slot.bitmap_left, slot.bitmap_top, slot.advance.x >> 6


def designed(design):
    return [[c == "#" for c in line] for line in design]


def lower_dot(rows):
    """The rows of a glyph with only its lowest run of lit rows kept."""
    lit = [r for r, row in enumerate(rows) if any(row)]
    first = lit[-1]
    while first - 1 in lit:
        first -= 1
    return [row if r >= first else [False] * len(row) for r, row in enumerate(rows)]


def embolden(rows):
    """Every stroke one pixel wider to the right, no two strokes joined, the glyph one column
    wider than the regular one: every bold glyph keeps the regular glyph's width plus one, so
    that a bold text is spaced as evenly as a regular one.

    A stroke is not widened into a gap one pixel wide, which it would close (the counter of a
    "0", the fork of a "Y"): the stroke to its left keeps its width there."""
    width = max((len(row) for row in rows), default=0)
    out = []
    for row in rows:
        wide = row + [False] * (width + 1 - len(row))
        out.append([wide[c] or (c > 0 and wide[c - 1] and not (c + 1 < len(wide) and wide[c + 1]))
                    for c in range(len(wide))])
    # A widened diagonal stroke can close a gap with the row above or below it (the arms of a
    # "k", the strokes of a "w"): such a pixel stays blank, so the glyph keeps its holes.
    # Of the pixels that would close one, the one least part of a vertical stroke stays blank.
    regular = holes(rows)
    while holes(out) > regular:
        def stem(p):
            r, c = p
            return sum(1 for y in (r - 1, r + 1) if 0 <= y < len(out) and out[y][c])
        closing = []
        for r, row in enumerate(out):
            for c, on in enumerate(row):
                if on and not (c < len(rows[r]) and rows[r][c]):
                    out[r][c] = False
                    if holes(out) < holes(rows_with(out, r, c)):
                        closing.append((r, c))
                    out[r][c] = True
        r, c = min(closing, key=stem)
        out[r][c] = False
    return out


def rows_with(rows, r, c):
    """A copy of the rows with the pixel at (r, c) lit."""
    copy = [list(row) for row in rows]
    copy[r][c] = True
    return copy


def holes(rows):
    """Background areas the glyph closes all round, the background 4-connected (as a reader
    sees a counter closed by strokes that touch at their corners)."""
    h = len(rows) + 2
    w = max((len(row) for row in rows), default=0) + 2

    def background(x, y):
        if x in (0, w - 1) or y in (0, h - 1):
            return True
        row = rows[y - 1]
        return not (x - 1 < len(row) and row[x - 1])

    seen = set()
    areas = 0
    for start in ((x, y) for y in range(h) for x in range(w)):
        if start in seen or not background(*start):
            continue
        areas += 1
        seen.add(start)
        todo = [start]
        while todo:
            x, y = todo.pop()
            for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if 0 <= n[0] < w and 0 <= n[1] < h and n not in seen and background(*n):
                    seen.add(n)
                    todo.append(n)
    return areas - 1


def ink_only(rows):
    """The glyph's rows without the blank columns before and after its ink, and its ink's width."""
    lit = [c for row in rows for c, on in enumerate(row) if on]
    if not lit:
        return rows, 0
    first, last = min(lit), max(lit)
    return [row[first:last + 1] for row in rows], last - first + 1


def outline(rows, left, top):
    """A TrueType glyph whose contours are the horizontal runs of lit pixels."""
    pen = TTGlyphPen(None)
    for r, row in enumerate(rows):
        c = 0
        while c < len(row):
            if not row[c]:
                c += 1
                continue
            start = c
            while c < len(row) and row[c]:
                c += 1
            x0, x1 = (left + start) * UNIT, (left + c) * UNIT
            y1 = (top - r) * UNIT
            y0 = y1 - UNIT
            # Clockwise: the filled side of a TrueType contour lies to its right.
            pen.moveTo((x0, y0))
            pen.lineTo((x0, y1))
            pen.lineTo((x1, y1))
            pen.lineTo((x1, y0))
            pen.closePath()
    return pen.glyph()


def source_glyphs(face, source, ascent, spacing):
    """Every character's rows, left, top and advance as the source font draws it, with the
    designs of this file in place of the source's glyphs that do not read."""
    name = os.path.basename(source)
    face.load_char("0")
    cell = face.glyph.advance.x >> 6
    glyphs = {}
    for code in CODEPOINTS:
        if chr(code) in DESIGNS[name]:
            glyphs[code] = (designed(DESIGNS[name][chr(code)]), 0, ascent, cell)
            continue
        g = glyph_rows(face, code)
        if g is None:
            continue
        if code == ord(".") and name in FULL_STOP_FROM_COLON:
            rows, left, top, advance = glyph_rows(face, ord(":"))
            g = (lower_dot(rows), left, top, advance)
        glyphs[code] = g
    for code, design in MARK_GLYPHS.items():
        glyphs[code] = (designed(design), 0, ascent, cell)
    rows, _, top, _ = glyphs[ord("o")]
    lit = [r for r, row in enumerate(rows) if any(row)]
    middle = top - (lit[0] + lit[-1]) // 2
    infinity = INFINITY_GLYPH[spacing]
    glyphs[INFINITY] = (designed(infinity), 0, middle + len(infinity) // 2, cell)
    return glyphs


def build(family, source, pixels, bold, spacing, out_path):
    face = load_face(source)
    ascent = face.size.ascender >> 6
    descent = -(face.size.descender >> 6)
    if ascent + descent != pixels:
        # The bitmap font's cell must be the family's pixel size, or Qt would scale it.
        ascent = pixels - descent
    names = [".notdef"]
    glyphs = {".notdef": TTGlyphPen(None).glyph()}
    metrics = {".notdef": (0, 0)}
    cmap = {}
    bold_designs = BOLD_DESIGNS[os.path.basename(source)]
    drawn = []
    for code, (rows, left, top, advance) in source_glyphs(face, source, ascent, spacing).items():
        if bold and chr(code) in bold_designs:
            rows, left, top = designed(bold_designs[chr(code)]), 0, ascent
            advance += 1
        elif bold and code != INFINITY:
            # The infinity mark's rings, one pixel apart, would run together.
            rows = embolden(rows)
            advance += 1
        # The outline starts with its ink, so that its left side bearing is where the ink
        # starts: a text family puts it at the pen and follows it with one blank column; the
        # screen font keeps its cell's advance and the source's bearing.
        rows, width = ink_only(rows)
        if spacing == "ink" and width > 0:
            left, advance = 0, width + 1
        drawn.append((code, rows, left, top, advance, width))
    if spacing == "ink":
        # Figures share the widest one's width, their ink at its right, so that numbers set in
        # a column line up digit by digit ("600" under "599", a right-aligned "10" under "9").
        figure = max(width for code, _, _, _, _, width in drawn if "0" <= chr(code) <= "9")
        drawn = [(code, rows, figure - width, top, figure + 1, width)
                 if "0" <= chr(code) <= "9" else (code, rows, left, top, advance, width)
                 for code, rows, left, top, advance, width in drawn]
    if spacing == "cell":
        # The screen font stays monospaced: its cell is as wide as its widest glyph (the
        # five-pixel "m") and one blank column, so that no glyph touches its neighbour.
        cell = max(left + width + 1 for _, _, left, _, _, width in drawn)
        drawn = [(code, rows, left, top, max(advance, cell), width)
                 for code, rows, left, top, advance, width in drawn]
    for code, rows, left, top, advance, _ in drawn:
        name = ("mark%04X" if code in MARK_GLYPHS or code == INFINITY else "uni%04X") % code
        names.append(name)
        glyphs[name] = outline(rows, left, top)
        metrics[name] = (advance * UNIT, left * UNIT)
        cmap[code] = name
    for code, same in SAME_GLYPH.items():
        cmap[code] = cmap[same]
    for code, ascii in MARK_ASCII.items():
        cmap[code] = cmap[ord(ascii)]

    fb = FontBuilder(pixels * UNIT, isTTF=True)
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ascent * UNIT, descent=-descent * UNIT)
    fb.setupNameTable({"familyName": family, "styleName": "Regular"})
    fb.setupOS2(sTypoAscender=ascent * UNIT, sTypoDescender=-descent * UNIT, sTypoLineGap=0,
                usWinAscent=ascent * UNIT, usWinDescent=descent * UNIT, usWeightClass=400,
                fsType=0)
    fb.setupPost(isFixedPitch=1 if spacing == "cell" else 0)
    font = fb.font
    # Fixed timestamps keep the files the same on every build.
    font["head"].created = 0
    font["head"].modified = 0
    font.recalcTimestamp = False
    font.save(out_path)


def main():
    src, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    for family, file_name, source, pixels, bold, spacing in FAMILIES:
        build(family, os.path.join(src, source), pixels, bold, spacing,
              os.path.join(out, file_name))


if __name__ == "__main__":
    main()
