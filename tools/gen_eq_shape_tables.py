#!/usr/bin/python3
"""Writes the equaliser shape tables of the widget library from their analog prototypes.

  gen_eq_shape_tables.py --source <file>   the C++ tables (run by the build, written to the build tree);
  gen_eq_shape_tables.py --rows <file>     the checked rows of the shapes as a text table
                                           (tools/eq_shape_rows.txt, run by tools/regenerate.sh).

Every stored value is 512 * 20 * log10 |H(j w)| of the shape's prototype at w = 10^((i - 240) / 80)
for table index i, to the nearest integer and limited to -32768. The parallel band-pass shapes
have no prototype of their own; they follow BPF RULE below, kept in one place so that measured
shapes can replace them."""

import cmath
import math
import struct
import sys

PEQ_SERIES = [0.10, 0.11, 0.12, 0.14, 0.16, 0.18, 0.20, 0.22, 0.25, 0.28, 0.32, 0.35, 0.40, 0.45,
              0.50, 0.56, 0.63, 0.70, 0.80, 0.90, 1.0, 1.1, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.5, 2.8,
              3.2, 3.5, 4.0, 4.5, 5.0, 5.6, 6.3, 7.0, 8.0, 9.0] + [float(v) for v in range(10, 32)]
RESONANCE_SERIES = [0.10, 0.11, 0.125, 0.14, 0.16, 0.18, 0.20, 0.22, 0.25, 0.28, 0.32, 0.35, 0.40,
                    0.45, 0.50, 0.56, 0.63, 0.70, 0.80, 0.90, 1.0, 1.1, 1.25, 1.4, 1.6, 1.8, 2.0,
                    2.2, 2.5, 2.8, 3.2, 3.5, 4.0, 4.5, 5.0, 5.6, 6.3, 7.0, 8.0, 9.0, 10, 11, 12.5,
                    14, 16, 18, 20, 22, 25, 28, 32, 35, 40, 45, 50, 56, 63]
assert len(PEQ_SERIES) == 62 and len(RESONANCE_SERIES) == 57

CENTRE = 240
LAST_EDGE_INDEX = 600  # far enough for every edge shape to reach zero


def omega(i):
    return 10.0 ** ((i - CENTRE) / 80.0)


def db_units(h):
    mag = abs(h)
    if mag == 0.0:
        return -32768
    return max(-32768, min(32767, int(math.floor(512.0 * 20.0 * math.log10(mag) + 0.5))))


def peq(q, step):
    a2 = 10.0 ** ((step + 1) / 20.0)
    qq = PEQ_SERIES[q]
    return lambda s: (s * s + s * a2 / qq + 1) / (s * s + s / qq + 1)


def hpf1():
    return lambda s: s / (s + 1)


def hpf2(k):
    qq = RESONANCE_SERIES[k // 2]
    return lambda s: s * s / (s * s + s / qq + 1)


def notch(k):
    qq = RESONANCE_SERIES[k // 2]
    return lambda s: (s * s + 1) / (s * s + s / qq + 1)


def low_shelf(step):
    g = 10.0 ** ((step + 1) * 0.5 / 20.0)
    return lambda s: (s + g) / (s + 1)


def low_shelf2(step):
    g = 10.0 ** ((step + 1) * 0.5 / 40.0)
    return lambda s: ((s + g) / (s + 1)) ** 2


def values_at(h, i):
    return db_units(h(1j * omega(i)))


def symmetric_peak(h):
    """Indexes 240 down to the outermost one whose value is at least 1."""
    first = CENTRE
    vals = {CENTRE: values_at(h, CENTRE)}
    for i in range(CENTRE - 1, -1, -1):
        v = values_at(h, i)
        if v < 1:
            break
        vals[i] = v
        first = i
    return first, [vals[i] for i in range(first, CENTRE + 1)]


def symmetric_notch(h):
    """Indexes 240 down while the value is -2 or lower; the outermost of them holds -1."""
    vals = {CENTRE: -32768}
    first = CENTRE
    for i in range(CENTRE - 1, -1, -1):
        v = values_at(h, i)
        if v > -2:
            break
        vals[i] = v
        first = i
    vals[first] = -1
    return first, [vals[i] for i in range(first, CENTRE + 1)]


def edge(h):
    """Indexes 0 up to the last one before the first index above 240 whose value is 0."""
    out = []
    for i in range(0, LAST_EDGE_INDEX):
        v = values_at(h, i)
        if i > CENTRE and v == 0:
            return out
        out.append(v)
    raise ValueError("edge shape does not settle")


# ---------------------------------------------------------------------------------------------
# BPF RULE: the parallel band-pass shapes. Shape k is 512 times a widened band-pass,
# (1 + (Q * |w - 1/w|)^p)^(-n/p), which is the second-order band-pass (s/Q) / (s^2 + s/Q + 1)
# for p = 2 and n = 1; Q sets the width, p the roundness of the top and n the slope of the
# skirts. The constants of the widest (k = 0) and the narrowest (k = 88) shape are the ones
# that pass exactly through their checked rows (TELLING_ROWS); the shapes between take log Q,
# p and n in proportion to k. The stored extent runs linearly from index 0 (k = 0) to index 108
# (k = 88); inside it no value is below 1.
BPF_WIDEST = (0.07725431, 1.883947, 0.9873864)
BPF_NARROWEST = (11.58641, 1.732917, 0.9983543)
BPF_LAST_K = 88


def bpf_parallel(k):
    t = k / BPF_LAST_K
    qq = math.exp((1 - t) * math.log(BPF_WIDEST[0]) + t * math.log(BPF_NARROWEST[0]))
    p = (1 - t) * BPF_WIDEST[1] + t * BPF_NARROWEST[1]
    n = (1 - t) * BPF_WIDEST[2] + t * BPF_NARROWEST[2]
    first = round(108 * k / BPF_LAST_K)
    vals = []
    for i in range(first, CENTRE + 1):
        w = omega(i)
        mag = (1.0 + (qq * abs(w - 1.0 / w)) ** p) ** (-n / p)
        vals.append(max(1, int(math.floor(512.0 * mag + 0.5))))
    return first, vals


def build():
    shapes = []  # (name, kind, second word, values)
    for q in range(62):
        for st in range(32):
            first, vals = symmetric_peak(peq(q, st))
            shapes.append(("peq_tbl_%d_%d" % (q, st), 0, first, vals))
    vals = edge(hpf1())
    shapes.append(("hpf1_tbl", 2, len(vals), vals))
    for k in range(0, 89, 2):
        vals = edge(hpf2(k))
        shapes.append(("hpf2_tbl_%d" % k, 2, len(vals), vals))
    for k in range(0, 113, 2):
        first, vals = symmetric_notch(notch(k))
        shapes.append(("notch_tbl_%d" % k, 0, first, vals))
    for k in range(0, 89, 2):
        first, vals = bpf_parallel(k)
        shapes.append(("bpf_parallel_tbl_%d" % k, 0, first, vals))
    for st in range(36):
        vals = edge(low_shelf(st))
        shapes.append(("low_shelving_tbl_%d" % st, 2, len(vals), vals))
    for st in range(70):
        vals = edge(low_shelf2(st))
        shapes.append(("low_shelving2_tbl_%d" % st, 2, len(vals), vals))
    return shapes


def pointer_tables():
    peq_table = ["peq_tbl_%d_%d" % (q, st) for q in range(62) for st in range(32)]
    hpf_table = ["hpf1_tbl"] * 89 + ["hpf2_tbl_%d" % (2 * (q // 2)) for q in range(89)]
    notch_table = ["notch_tbl_%d" % (2 * (q // 2)) for q in range(113)] + [None]
    bpf_table = ["bpf_parallel_tbl_%d" % (2 * (q // 2)) for q in range(89)] + [None]
    low = ["low_shelving_tbl_%d" % st for st in range(36)]
    low2 = ["low_shelving2_tbl_%d" % st for st in range(70)]
    return [("peq_table", peq_table), ("hpf_table", hpf_table), ("notch_table", notch_table),
            ("bpf_parallel_table", bpf_table), ("low_shelving_table", low),
            ("low_shelving2_table", low2)]


def float32_hex(x):
    return struct.unpack("<f", struct.pack("<f", x))[0].hex() + "f"


def write_source(path):
    shapes = build()
    out = ["// Generated by tools/gen_eq_shape_tables.py; edit the generator, not this file.",
           '#include "widgets/eqmath/EqShapeTables.h"', "", "namespace {"]
    for name, kind, second, vals in shapes:
        words = [kind, second] + vals
        out.append("const std::int16_t %s[%d] = {%s};" % (name, len(words),
                                                          ",".join(str(w) for w in words)))
    out.append("} // namespace")
    out.append("")
    for name, entries in pointer_tables():
        items = ",".join(e if e else "nullptr" for e in entries)
        out.append("const std::int16_t* const %s[%d] = {%s};" % (name, len(entries), items))
    out.append("const float fPowDBtoLinForParallel[1801] = {%s};" %
               ",".join(float32_hex(2.0 ** (i / 600.0)) for i in range(1801)))
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


# The rows the shapes are checked against: (shape, second word or None, [(index, value)], last).
# "last" is the value of the outermost stored entry (the last for edge shapes, the first for
# symmetric ones) when the row names it.
TELLING_ROWS = [
    ("peq_tbl_0_0", 38, [(240, 512), (216, 502), (192, 455), (120, 52), (38, 1)], None),
    ("peq_tbl_0_31", 0, [(240, 16384), (0, 327)], None),
    ("peq_tbl_31_11", 91, [(240, 6144), (239, 6061), (228, 2514), (216, 937), (192, 185)], None),
    ("peq_tbl_61_0", 222, [(240, 512), (239, 133), (238, 41), (237, 19), (236, 11), (235, 7)],
     None),
    ("peq_tbl_61_31", 86, [(240, 16384), (239, 13205), (238, 10573), (237, 8881)], None),
    ("hpf1_tbl", 386, [(0, -30719), (120, -15362), (216, -3570), (240, -1541), (264, -498)], -1),
    ("hpf2_tbl_0", 466, [(0, -32768), (240, -10240)], -1),
    ("hpf2_tbl_44", 392, [(0, -32768), (240, 992), (252, 1252)], 1),
    ("hpf2_tbl_88", 398, [(0, -32768), (240, 12330), (252, 3076)], 1),
    ("notch_tbl_0", 34, [(240, -32768), (239, -22935), (192, -4675), (34, -1)], None),
    ("notch_tbl_112", 230, [(240, -32768), (239, -163), (230, -1)], None),
    ("bpf_parallel_tbl_0", 0, [(240, 512), (192, 488), (120, 194), (0, 7)], None),
    ("bpf_parallel_tbl_88", 108, [(240, 512), (239, 406), (228, 62), (108, 1)], None),
    ("low_shelving_tbl_0", 350, [(0, 256), (216, 207), (240, 132), (264, 54)], 1),
    ("low_shelving_tbl_35", 458, [(0, 9216), (240, 7710), (264, 5782)], 1),
    ("low_shelving2_tbl_69", 468, [(0, 17920), (240, 14916), (264, 11084)], 1),
]


def write_rows(path):
    by_name = {name: (kind, second, vals) for name, kind, second, vals in build()}
    lines = ["# Generated by tools/gen_eq_shape_tables.py; edit the generator, not this file.",
             "# shape  index  expected  generated  difference  (index 'word2' is the second word,",
             "# 'last' the outermost stored value)"]
    for name, second, rows, last in TELLING_ROWS:
        kind, word2, vals = by_name[name]
        first = word2 if kind == 0 else 0
        lines.append("%-22s word2 %6d %6d %3d" % (name, second, word2, word2 - second))
        for index, expected in rows:
            got = vals[index - first]
            lines.append("%-22s %5d %6d %6d %3d" % (name, index, expected, got, got - expected))
        if last is not None:
            got = vals[-1] if kind == 2 else vals[0]
            lines.append("%-22s  last %6d %6d %3d" % (name, last, got, got - last))
    lines.append("# The parallel band-pass shapes are made by the generator's own rule (BPF RULE),")
    lines.append("# whose widest and narrowest shapes pass through the rows above.")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("--source", "--rows"):
        sys.exit("usage: gen_eq_shape_tables.py --source|--rows <file>")
    (write_source if sys.argv[1] == "--source" else write_rows)(sys.argv[2])
