"""The responses of Butterworth, Chebyshev and inverse Chebyshev designs as scipy.signal makes
them, for the filter tests. Reads the file named by the first argument: a line of frequencies,
then one design a line ("kind btype order f1 f2 value fs"; kind butter, cheby1 with value the
ripple in dB, cheby2 with value the stop-band value s of 96 - s/10 dB). Writes for each design
one line per frequency: the power in dB (-100 where the response is 0) and the phase."""
import sys

import numpy as np
from scipy import signal

with open(sys.argv[1]) as source:
    lines = [line.split() for line in source if line.strip()]
frequencies = np.array([float(f) for f in lines[0]])
for kind, btype, order, f1, f2, value, fs in lines[1:]:
    order, f1, f2, value, fs = int(order), float(f1), float(f2), float(value), float(fs)
    edges = f1 if btype in ("lowpass", "highpass") else [f1, f2]
    if kind == "butter":
        sos = signal.butter(order, edges, btype, fs=fs, output="sos")
    elif kind == "cheby1":
        sos = signal.cheby1(order, value, edges, btype, fs=fs, output="sos")
    else:
        sos = signal.cheby2(order, 96.0 - value / 10.0, edges, btype, fs=fs, output="sos")
    _, response = signal.sosfreqz(sos, worN=frequencies, fs=fs)
    for h in response:
        power = 10.0 * np.log10(abs(h) ** 2) if abs(h) > 0 else -100.0
        print("%.17g %.17g" % (power, np.angle(h)))
