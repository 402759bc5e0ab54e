#!/usr/bin/python3
"""The reverb envelope graph's dots, computed apart from the editor from the measured curves,
tables and formulas of the reverb's envelope.

usage: reverb_envelope.py room|hall [field=value ...]
prints one dot per line, "column level", in drawing order."""
import math
import sys

CURVES = {
    "room": dict(type=1, length=2808, slope=8.55235,
                 rows=[(24015, -0.000244), (9051, -0.000323), (2489, -0.00032),
                       (691, -0.000324), (189, -0.000318)],
                 ref=dict(roomSize=19, reverbTime=2, decay=26),
                 start=dict(reverbTime=2, initialDelay=0, roomSize=19, decay=26)),
    "hall": dict(type=0, length=8199, slope=2.593975,
                 rows=[(21268, -8.585911e-05), (15086, -5.561609e-05), (12077, -3.675003e-05),
                       (10426, -2.859895e-05), (9299, -9.654691e-05), (6320, -0.0001023373),
                       (4197, -7.413425e-05), (3120, -0.000141996), (1768, -0.0001444703),
                       (992, -3.194689e-05), (873, -8.717215e-05), (616, -3.38471e-05),
                       (538, -6.976134e-05), (407, -6.090552e-05), (319, -2.296696e-05),
                       (291, -5.450054e-05), (234, -1.770651e-05), (218, -8.159232e-06),
                       (211, -2.620852e-05)],
                 ref=dict(roomSize=30, reverbTime=26, decay=51),
                 start=dict(reverbTime=26, initialDelay=0, roomSize=30, decay=51)),
}
LIMITS = dict(reverbTime=(0, 69), initialDelay=(0, 127), roomSize=(0, 31), decay=(0, 63))


def reverb_time_seconds(i):
    if i < 48:
        return 0.3 + 0.1 * i
    if i < 58:
        return 5.5 + 0.5 * (i - 48)
    if i < 68:
        return 11.0 + (i - 58)
    return 25.0 if i == 68 else 30.0


def actual_reverb_time(base, room_size, index):
    d = base - room_size
    factor = 0.965 ** d if d >= 1 else 1.035 ** (-d)
    return math.trunc(reverb_time_seconds(index) * factor * 1000 + 0.5) / 1000


def basic_envelope(c):
    rows = c["rows"]
    n = math.trunc(len(rows) * 90.7 + c["length"] * 0.022675)
    values = [0.0] * n
    for i in range(1, n):
        s = math.trunc(i * 0.001 * 44100)
        if s > c["length"]:
            d = s - c["length"]
            k = min(math.trunc(d * 0.00025), len(rows) - 1)
            x = rows[k][0] * math.exp((d - 4000 * k) * rows[k][1])
        else:
            x = s * c["slope"]
        values[i] = 20 * math.log10(x) if x > 0 else -100.0
    values[0] = values[1] - (values[2] - values[1])
    return values


def dots(kind, changes):
    c = CURVES[kind]
    p = dict(c["start"])
    for field, value in changes.items():
        low, high = LIMITS[field]
        p[field] = min(max(value, low), high)
    basic = basic_envelope(c)
    n = len(basic)
    attack = c["length"] * 0.022675
    last_rate = c["rows"][-1][1] * 0.001 * 44100
    base = c["ref"]["roomSize"]
    rt0 = actual_reverb_time(base, base, c["ref"]["reverbTime"]) * 1000
    q0 = attack / rt0
    rt = actual_reverb_time(base, p["roomSize"], p["reverbTime"]) * 1000
    a = min(math.exp((p["decay"] - c["ref"]["decay"]) * 0.044) * q0, 0.4)
    k1 = (1 - q0) * (rt0 / rt) / (1 - a)
    k4 = a * rt
    k3 = attack / k4
    k2 = attack - k4 * k1
    peak_db = basic[math.trunc(attack)]
    peak = 10 ** (peak_db / 20)
    delay = round((0.1 + p["initialDelay"] * 199.9 / 127) * 10) / 10

    def envelope(t):
        tb = k3 * t if t <= k4 else k1 * t + k2
        i = math.trunc(tb)
        if i >= n - 1:
            level = (tb - n) * last_rate * 8.685889638 + basic[n - 1]
        else:
            f = tb - i
            level = basic[i] * (1 - f) + basic[i + 1] * f
        if t <= k4:
            amplitude = 0.0 if level == -100.0 else 10 ** (level / 20)
            return amplitude / peak
        return min(max((level - 30) / 60, 0.0), 1.0)

    step = 66.666664
    shown_peak = k4 + delay
    offset = shown_peak - math.trunc(shown_peak / step) * step
    out = []
    previous = None
    for j in range(60):
        t = j * step - delay + offset
        v = 0.0 if t < 0 else envelope(t)
        level = math.trunc(8 * v + 0.5)
        if previous is None:
            previous = level
        for l in range(previous + 1, level):
            out.append((j - 1, l))
        for l in range(previous - 1, level, -1):
            out.append((j - 1, l))
        out.append((j, level))
        previous = level
    return out


def main(argv):
    if len(argv) < 2 or argv[1] not in CURVES:
        sys.stderr.write(__doc__)
        return 2
    changes = {}
    for arg in argv[2:]:
        field, value = arg.split("=")
        if field not in LIMITS:
            sys.stderr.write("unknown field %s\n" % field)
            return 2
        changes[field] = int(value)
    for column, level in dots(argv[1], changes):
        print(column, level)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
