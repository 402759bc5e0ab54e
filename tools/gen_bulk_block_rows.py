#!/usr/bin/env python3
"""Generates the row tables of the bulk blocks' data layouts from their data files.

Usage: tools/gen_bulk_block_rows.py [repository root]

Each data file of FILES becomes one header of constexpr LayoutRow arrays. A data file holds:
  # a comment, and empty lines
  include <header>                  the header that declares the locators the rows name
  [<tableName>]                     starts a table of rows
  <offsets> <encoding> <locator> <indexes> "<name>"
  <offsets> const <value>

<offsets> is N or N-M (the bytes the row covers), <encoding> one of byte, dumpbyte, pair8,
pair14, nibble2, nibble4, bit0 to bit7, name, fx, partad, meq; <locator> names the function that finds the leaf ("-": the
leaf the run is handed); <indexes> is a parameter index, a range a-b, or "-" for none. A range of
indexes spreads over the offsets, one row per index, each as wide as its encoding; a name with
"{m..n}" then counts up with the index. Rows must not overlap within a table.
"""
import re
import sys
from pathlib import Path

FILES = [
    ("tools/bulk_block_rows_shared.txt", "bda/executers/SharedRunRows.h"),
    ("tools/bulk_block_rows_voice.txt", "bda/blocks/voice/VoiceBlockRows.h"),
    ("tools/bulk_block_rows_multi.txt", "bda/blocks/multi/MultiBlockRows.h"),
    ("tools/bulk_block_rows_system.txt", "bda/blocks/system/SystemBlockRows.h"),
]

ENCODINGS = {
    "byte": ("Byte", 1), "pair8": ("Pair8", 2), "pair14": ("Pair14", 2), "name": ("Name", None),
    "const": ("Constant", 1), "dumpbyte": ("DumpByte", 1), "nibble2": ("NibblePair", 2),
    "nibble4": ("NibbleQuad", 4), "fx": ("EffectRun", 35), "partad": ("PartAdRun", 8),
    "meq": ("MeqRun", 20),
}
ENCODINGS.update({f"bit{k}": ("Bit", 1) for k in range(8)})


def fail(path, line, message):
    sys.exit(f"gen_bulk_block_rows: {path}:{line}: {message}")


def span(text):
    m = re.fullmatch(r"(\d+)(?:-(\d+))?", text)
    if not m:
        return None
    first = int(m.group(1))
    return first, int(m.group(2)) if m.group(2) else first


def names(template, count):
    m = re.fullmatch(r"(.*)\{(\d+)\.\.(\d+)\}(.*)", template)
    if not m:
        return [template] * count
    first, last = int(m.group(2)), int(m.group(3))
    if last - first + 1 != count:
        return None
    return [f"{m.group(1)}{n}{m.group(4)}" for n in range(first, last + 1)]


def parse(path):
    include, tables = None, []
    for number, raw in enumerate(path.read_text().splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("include "):
            include = line.split(None, 1)[1]
            continue
        m = re.fullmatch(r"\[(\w+)\]", line)
        if m:
            tables.append((m.group(1), []))
            continue
        if not tables:
            fail(path, number, "a row before the first table")
        m = re.fullmatch(r"(\S+) const (\d+|0x[0-9A-Fa-f]+)", line)
        if m:
            offsets = span(m.group(1))
            if offsets is None:
                fail(path, number, f"cannot read the offsets '{m.group(1)}'")
            value = int(m.group(2), 0)
            if value > 0x7F:
                fail(path, number, f"a constant of {value} is no data byte")
            tables[-1][1].extend((o, "Constant", value, None, 0, "")
                                 for o in range(offsets[0], offsets[1] + 1))
            continue
        m = re.fullmatch(r'(\S+) (\S+)(?: (\S+) (\S+) "([^"]*)")?', line)
        if not m or m.group(2) not in ENCODINGS:
            fail(path, number, f"cannot read '{line}'")
        offsets, encoding = span(m.group(1)), m.group(2)
        kind, width = ENCODINGS[encoding]
        if offsets is None:
            fail(path, number, f"cannot read the offsets '{m.group(1)}'")
        rows = tables[-1][1]
        if encoding == "const":
            fail(path, number, "a constant gives its value")
        if not m.group(3):
            fail(path, number, "the row names no parameter")
        locator = None if m.group(3) == "-" else m.group(3)
        indexes = (0, 0) if m.group(4) == "-" else span(m.group(4))
        if indexes is None:
            fail(path, number, f"cannot read the indexes '{m.group(4)}'")
        count = indexes[1] - indexes[0] + 1
        covered = offsets[1] - offsets[0] + 1
        if width is None:  # a name is as wide as its bytes
            width, arg = covered, covered
        else:
            arg = int(encoding[3:]) if kind == "Bit" else 0
        if covered != width * count:
            fail(path, number, f"{covered} bytes for {count} values of {width} bytes")
        labels = names(m.group(5), count)
        if labels is None:
            fail(path, number, f"'{m.group(5)}' does not name {count} values")
        for k in range(count):
            rows.append((offsets[0] + k * width, kind, arg, locator, indexes[0] + k, labels[k]))
    for name, rows in tables:
        taken = {}
        for offset, kind, arg, _, _, _ in rows:
            width = arg if kind == "Name" else dict(ENCODINGS.values()).get(kind) or 1
            if kind == "Bit":
                key_bits = [(offset, arg)]
            else:
                key_bits = [(o, b) for o in range(offset, offset + width) for b in range(8)]
            for key in key_bits:
                if key in taken:
                    fail(path, 0, f"{name}: byte {key[0]} is given twice")
                taken[key] = True
    return include, tables


def render(source, include, tables):
    out = [f"// Generated by tools/gen_bulk_block_rows.py from {source}. Do not edit.",
           "#pragma once", ""]
    for header in sorted({"bda/executers/BlockLayout.h", include or "bda/executers/BlockLayout.h"}):
        out.append(f'#include "{header}"')
    out += ["", "namespace BDA_vst_rack_qx {", ""]
    for name, rows in tables:
        out.append(f"inline constexpr LayoutRow {name}[] = {{")
        for offset, kind, arg, locator, index, label in rows:
            where = f"&{locator}" if locator else "nullptr"
            out.append(f'    {{{offset}, Encoding::{kind}, {arg}, {where}, {index}, "{label}"}},')
        out.append("};")
        out.append("")
    out.append("} // namespace BDA_vst_rack_qx")
    return "\n".join(out) + "\n"


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    for source, target in FILES:
        include, tables = parse(root / source)
        (root / target).write_text(render(source, include, tables))


if __name__ == "__main__":
    main()
