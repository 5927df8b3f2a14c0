#!/usr/bin/env python3
"""Writes src/drawing/FontWidths.cpp: the advance widths of DejaVu Sans
(fonts-dejavu-core), the font the dial's drawing names, for the characters
its texts use, read from the font's own tables (head, hhea, hmtx, cmap).

    tools/fonts/font-widths.py [/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf] > src/drawing/FontWidths.cpp

The drawing measures its labels with these widths, so that the boxes it
gives (in JSON) are the boxes every writer draws the text into.
"""
import struct
import sys

# Printable ASCII, Latin-1, and the few signs the drawing writes beyond them.
CHARACTERS = list(range(0x20, 0x7F)) + list(range(0xA0, 0x100)) + [
    0x0152, 0x0153, 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2026, 0x2032, 0x2033, 0x2192, 0x2212]


def tables(font):
    count = struct.unpack(">H", font[4:6])[0]
    found = {}
    for k in range(count):
        tag, _, offset, length = struct.unpack(">4sIII", font[12 + 16 * k:28 + 16 * k])
        found[tag.decode()] = font[offset:offset + length]
    return found


def glyph_of(cmap):
    """Code point -> glyph index, from the Unicode BMP subtable (format 4)."""
    count = struct.unpack(">H", cmap[2:4])[0]
    for k in range(count):
        platform, encoding, offset = struct.unpack(">HHI", cmap[4 + 8 * k:12 + 8 * k])
        if (platform, encoding) == (3, 1) and struct.unpack(">H", cmap[offset:offset + 2])[0] == 4:
            table = cmap[offset:]
            segments = struct.unpack(">H", table[6:8])[0] // 2
            ends = struct.unpack(">%dH" % segments, table[14:14 + 2 * segments])
            at = 16 + 2 * segments
            starts = struct.unpack(">%dH" % segments, table[at:at + 2 * segments])
            deltas = struct.unpack(">%dh" % segments, table[at + 2 * segments:at + 4 * segments])
            range_at = at + 4 * segments
            ranges = struct.unpack(">%dH" % segments, table[range_at:range_at + 2 * segments])
            mapping = {}
            for s in range(segments):
                for c in range(starts[s], ends[s] + 1):
                    if c == 0xFFFF:
                        continue
                    if ranges[s] == 0:
                        glyph = (c + deltas[s]) & 0xFFFF
                    else:
                        where = range_at + 2 * s + ranges[s] + 2 * (c - starts[s])
                        glyph = struct.unpack(">H", table[where:where + 2])[0]
                        if glyph:
                            glyph = (glyph + deltas[s]) & 0xFFFF
                    mapping[c] = glyph
            return mapping
    raise SystemExit("no Unicode cmap")


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    with open(path, "rb") as f:
        font = f.read()
    t = tables(font)
    units = struct.unpack(">H", t["head"][18:20])[0]
    ascender, descender = struct.unpack(">hh", t["hhea"][4:8])
    metrics = struct.unpack(">H", t["hhea"][34:36])[0]
    advances = [struct.unpack(">H", t["hmtx"][4 * k:4 * k + 2])[0] for k in range(metrics)]
    glyphs = glyph_of(t["cmap"])
    rows = []
    for c in CHARACTERS:
        if c not in glyphs:
            continue
        g = glyphs[c]
        rows.append((c, advances[min(g, metrics - 1)]))
    print("// Made by tools/fonts/font-widths.py from DejaVu Sans (fonts-dejavu-core 2.37): do not edit.")
    print("// The advance width of each character the drawing writes, in units of the")
    print("// font's em, and the font's ascender and descender.")
    print('#include "drawing/Font.h"')
    print()
    print("namespace velmira::drawing::font {")
    print()
    print("const int kUnitsPerEm = %d;" % units)
    print("const int kAscender = %d;" % ascender)
    print("const int kDescender = %d;" % -descender)
    print()
    print("// clang-format off")
    print("const Advance kAdvances[] = {")
    line = "   "
    for c, a in rows:
        item = " {0x%04X, %d}," % (c, a)
        if len(line) + len(item) > 118:
            print(line)
            line = "   "
        line += item
    print(line)
    print("};")
    print("// clang-format on")
    print("const std::size_t kAdvanceCount = sizeof kAdvances / sizeof kAdvances[0];")
    print()
    print("}  // namespace velmira::drawing::font")


if __name__ == "__main__":
    main()
