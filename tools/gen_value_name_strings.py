#!/usr/bin/python3
"""Writes cma/specs/ValueNameStrings.h and cma/specs/ValueNameStrings.cpp: the display texts of parameter
values, one constant array per kind of value. Tables that follow a rule are produced from it
here; listed tables are written as they are. Run from the repository root; the files get the
repository's formatting."""

import math
import os
import shutil
import subprocess


def signed(n, unit=""):
    return ("+%d" % n if n >= 0 else "-%d" % -n) + unit


def offset(count, centre, unit=""):
    return [signed(v - centre, unit) for v in range(count)]


NOTE_NAMES = ["C ", "C#", "D ", "D#", "E ", "F ", "F#", "G ", "G#", "A ", "A#", "B "]


def note_strings():
    return ["%s%2d" % (NOTE_NAMES[v % 12], v // 12 - 2) for v in range(132)]


def key_strings():
    return ["%s%d" % (NOTE_NAMES[v % 12], v // 12) for v in range(73)]


def pan_strings():
    return ["L%d" % (64 - v) if v < 64 else ("C" if v == 64 else "R%d" % (v - 64))
            for v in range(129)]


def eq_gain_strings():
    out = []
    for v in range(129):
        n = v - 64
        hundredths = (abs(n) * 375 + 5) // 10  # 0.375 dB per step, half away from zero
        out.append("%s%d.%02ddB" % ("+" if n >= 0 else "-", hundredths // 100, hundredths % 100))
    out[97] = "+12.33dB"
    out[117] = "+19.83dB"
    out[121] = "+21.33dB"
    return out


# The points of the EQ frequency scale that are known; the entries between them rise
# geometrically from one point to the next. Kept here alone so that a measured scale can
# replace it.
EQ_FREQUENCY_POINTS = [(0, 14.1), (11, 20.0), (72, 101.1), (83, 139.7), (127, 437.0),
                       (156, 987.0), (157, 1020.0), (182, 2000.0), (240, 9870.0), (241, 10100.0),
                       (255, 14000.0)]


def eq_frequency_strings():
    out = []
    for v in range(256):
        for (a, fa), (b, fb) in zip(EQ_FREQUENCY_POINTS, EQ_FREQUENCY_POINTS[1:]):
            if a <= v <= b:
                f = fa * math.pow(fb / fa, (v - a) / (b - a)) if b > a else fa
                break
        if v <= 156:
            out.append("%.1fHz" % f)
        elif v <= 240:
            out.append("%.2fkHz" % (f / 1000.0))
        else:
            out.append("%.1fkHz" % (f / 1000.0))
    assert len(set(out)) == 256
    return out


def level_key_follow_strings():
    out = []
    for v in range(128):
        n = v - 64
        whole = (abs(n) * 3125 + 500) // 1000  # 3.125 % per step, half away from zero
        out.append(signed(whole if n >= 0 else -whole, "%"))
    out[127] = "+200%"
    return out


def pitch_key_follow_strings():
    steps = [(-200, -190, 1), (-185, -105, 5), (-104, -96, 1), (-95, -10, 5), (-9, 9, 1),
             (10, 95, 5), (96, 104, 1), (105, 190, 5), (192, 200, 1)]
    values = []
    for first, last, step in steps:
        values.extend(range(first, last + 1, step))
    assert len(values) == 128 and values[64] == 0
    return [signed(v, "%") for v in values]


def numbers(count, first=0, fmt="%d"):
    return [fmt % (v + first) for v in range(count)]


def hold_strings():
    return numbers(127) + ["hold"]


def channels(*tail):
    return numbers(16, 1) + list(tail)


OUTPUTS = ["L&R", "asL&R", "m1&2", "m3&4", "m5&6", "m7&8", "m9&10", "m11&12", "m13&14", "asL",
           "asR"] + ["m%d" % i for i in range(1, 15)]
INS_PARAMS = ["insA-prm%d" % i for i in range(1, 17)] + ["insB-prm%d" % i for i in range(1, 17)]
CONTROLLER_DST_DRUM = ["off"] + INS_PARAMS + ["volume", "reverb send", "chorus send"]
MONITOR_PARTS = ["part%d" % i for i in range(1, 17)] + ["A/D part"]
SEMITONES = offset(129, 64, "semi")

TABLES = [
    ("FalseTrueStrings", ["false", "true"]),
    ("OffOnSwitchStrings", ["off", "on"]),
    ("Value64Strings", offset(129, 64)),
    ("Value128Strings", offset(257, 128)),
    ("ValuePlus1Strings", numbers(128, 1)),
    ("PercentStrings", numbers(201, 0, "%d%%")),
    ("PercentOffset128Strings", offset(256, 128, "%")),
    ("PercentOffset100Strings", offset(201, 100, "%")),
    ("ValueDivision10Strings", ["%d.%d" % (v // 10, v % 10) for v in range(256)]),
    ("ValueTopOffStrings", ["off"] + numbers(127, 1)),
    ("NoteStrings", note_strings()),
    ("KeyStrings", key_strings()),
    ("ProgramNumberStrings", numbers(300, 1, "%03d")),
    ("ProgramNumberWithUnitStrings",
     ["%03d(%c%02d)" % (v + 1, ord("A") + v // 16, v % 16 + 1) for v in range(128)]),
    ("ChannelStriongs", channels("omni", "off")),
    ("ReceiveChannelStriongs", channels("off")),
    ("DeviceNumberStrings", channels("all", "off")),
    ("PanValueStrings", pan_strings()),
    ("MEqGainStrings", offset(129, 64, "dB")),
    ("MEqFrequencyStrings",
     ["Thru", "22Hz", "25Hz", "28Hz", "32Hz", "36Hz", "40Hz", "45Hz", "50Hz", "56Hz", "63Hz",
      "70Hz", "80Hz", "90Hz", "100Hz", "110Hz", "125Hz", "140Hz", "160Hz", "180Hz", "200Hz",
      "225Hz", "250Hz", "280Hz", "315Hz", "355Hz", "400Hz", "450Hz", "500Hz", "560Hz", "630Hz",
      "700Hz", "800Hz", "900Hz", "1.0kHz", "1.1kHz", "1.2kHz", "1.4kHz", "1.6kHz", "1.8kHz",
      "2.0kHz", "2.2kHz", "2.5kHz", "2.8kHz", "3.2kHz", "3.6kHz", "4.0kHz", "4.5kHz", "5.0kHz",
      "5.6kHz", "6.3kHz", "7.0kHz", "8.0kHz", "9.0kHz", "10kHz", "11kHz", "12kHz", "14kHz",
      "16kHz", "18kHz", "Thru", ""]),
    ("MEqShapeStrings", ["shelv", "peak"]),
    ("EqGainStrings", eq_gain_strings()),
    ("EqFrequencyStrings", eq_frequency_strings()),
    ("EqQStrings",
     ["0.7", "1.0", "1.3", "1.6", "1.9", "2.3", "2.6", "2.9", "3.2", "3.5", "3.8", "4.1", "4.4",
      "4.7", "5.0", "5.4", "5.7", "6.0", "6.3", "6.6", "6.9", "7.2", "7.5", "7.8", "8.1", "8.5",
      "8.8", "9.1", "9.4", "9.7", "10.0", "10.3"]),
    ("DetuneStrings",
     ["%s%d.%dHz" % ("+" if v >= 128 else "-", abs(v - 128) // 10, abs(v - 128) % 10)
      for v in range(256)]),
    ("KnobFunctionSelectStrings", ["tone1", "tone2", "EQ", "Assign"]),
    ("AssignableSwitchModeStrings", ["momentary", "latch"]),
    ("HoldResetSwitchStrings", ["hold", "reset"]),
    ("KeyOnAssignStrings", ["single", "multi"]),
    ("MonoPolyModeStrings", ["mono", "poly"]),
    ("OutputSelectStrings", OUTPUTS + ["L&R"]),
    ("DrumOutputSelectStrings", OUTPUTS + ["drum"]),
    ("AudioInputModeStrings", ["L mono", "R mono", "L+R mono", "stereo"]),
    ("AudioOutputSelectStrings", OUTPUTS + ["ins L"]),
    ("MicroTuningScaleStrings",
     ["Equal", "PureMajor", "PureMinor", "Werckmeist", "Kirnberger", "Vallot&Yng", "1/4 Shift",
      "1/4 tone", "1/8 tone", "Indian", "Arabic 1", "Arabic 2", "Arabic 3"] +
     ["User%d" % i for i in range(1, 9)]),
    ("MicroTuningRootStrings",
     ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]),
    ("SemitonesWithUnitStrings", SEMITONES),
    ("PortamentoModeStrings", ["fingered", "fulltime"]),
    ("PortamentoTimeModeStrings", ["rate1", "time1", "rate2", "time2"]),
    ("ControllerSetSourceStrings",
     ["PitchBend", "ModWheel", "AfterTch", "FootCtrl 1", "FootSw", "Ribbon", "Breath",
      "Assign 1", "Assign 2", "FootCtrl 2", "A.Func 1", "A.Func 2"]),
    ("ControllerSetDstForNormalStrings",
     CONTROLLER_DST_DRUM +
     ["C-LFO speed", "C-LFO dpth1", "C-LFO dpth2", "C-LFO dpth3", "porta time", "E-level",
      "E-pan", "key on delay", "E-LFO speed", "E-LFO PMD", "E-LFO AMD", "E-LFO FMD",
      "coarse tune", "fine tune", "PEG depth", "PEG hold", "PEG attack", "PEG decay1",
      "PEG decay2", "PEG release", "AEG attack", "AEG decay1", "AEG decay2", "AEG release",
      "FEG depth", "FEG hold", "FEG attack", "FEG decay1", "FEG decay2", "FEG release",
      "cutoff", "resonance", "HPF cutoff", "Mono/Poly"]),
    ("ControllerSetDstForDrumStrings", CONTROLLER_DST_DRUM),
    ("LfoPhaseStrings", ["0~", "90~", "120~", "180~", "240~", "270~"]),
    ("LfoWaveStrings",
     ["triangle", "triangle+", "saw up", "saw down", "squ1/4", "squ1/3", "square", "squ2/3",
      "squ3/4", "trapezoid", "S/H1", "S/H2", "user"]),
    ("LfoTempoSpeedStrings",
     ["--"] * 5 +
     ["16th", "8th/3", "16th.", "8th", "4th/3", "8th.", "4th", "2nd/3", "4th.", "2nd", "whole/3",
      "2nd.", "4th x 4", "4th x 5", "4th x 6", "4th x 7", "4th x 8", "4th x 16", "4th x 32",
      "4th x 64"]),
    # The key-on delay's tempo steps (values 5 to 21) carry no instrument wording here: they are
    # numbered from the first step, as the oscillator page's tempo picture writes them, so that
    # the list and the picture read alike. Real texts replace this row (and the picture's).
    ("KeyOnDelayTempoString", ["--"] * 5 + ["Tempo %d" % n for n in range(1, 18)]),
    ("LfoHoldTimeStrings", hold_strings()),
    ("LfoKeyOnResetStrings", ["off", "each-on", "1st-on"]),
    ("LfoPlayModeStrings", ["loop", "one shot"]),
    ("LfoBoxDestinationStrings", INS_PARAMS + ["A mod", "P mod", "F mod", "reso", "pan", "LFO spd"]),
    ("UserWaveTotalStepStrings",
     ["2 steps", "3 steps", "4 steps", "6 steps", "8 steps", "12 steps", "16 steps"]),
    ("UserWaveSlopeStrings", ["off", "up", "down", "up & down"]),
    ("WaveSelectStrings", ["PRE", "USR", "USER WAVE BUFF"]),
    ("SaModeStrings",
     ["normal", "legato", "key off sound", "wave cycle", "wave random", "all AF off", "AF 1 on",
      "AF 2 on"]),
    ("SaModeStringsShort",
     ["normal", "legato", "key off", "w.cycl", "w.rndm", "allAFoff", "AF 1 on", "AF 2 on"]),
    ("EgTimeVelocitySegmentStrings", ["attack", "atk+dcy", "decay", "atk+rls", "all"]),
    ("LevelKeyFollowStrings", level_key_follow_strings()),
    ("CentsWithUnitStrings", offset(129, 64, "cent")),
    ("PitchKeyFollowStrings", pitch_key_follow_strings()),
    ("FilterTypeStrings",
     ["LPF24D", "LPF24A", "LPF18", "LPF18s", "LPF12", "LPF6", "HPF24D", "HPF12", "BPF12D",
      "BPFw", "BPF6", "BEF12", "BEF6", "DualLPF", "DualHPF", "DualBPF", "DualBEF", "LPF12+BPF6",
      "thru"]),
    ("FilterTypeStringsShort",
     ["LPF24D", "LPF24A", "LPF18", "LPF18s", "LPF12", "LPF6", "HPF24D", "HPF12", "BPF12D",
      "BPFw", "BPF6", "BEF12", "BEF6", "D LPF", "D HPF", "D BPF", "D BEF", "LPF12B", "thru"]),
    ("EqTypeStrings", ["2 Band", "P.EQ", "Boost6", "Boost12", "Boost18", "thru"]),
    ("ElementLfoWaveStrings", ["saw", "triangle", "square"]),
    ("OctaveShiftWithUnitStrings", offset(129, 64, "oct")),
    ("FileServerScurityStrings", ["domain", "workgroup"]),
    ("OutputGainStrings", ["+0dB", "+6dB"]),
    ("KeyboardVelocityCurveStrings", ["normal", "soft", "hard", "wide", "fixed"]),
    ("MidiInOutStrings", ["MIDI", "USB", "hBus"]),
    ("PowerOnModeStrings", ["multi", "voice(USER1)", "voice(PRE1)", "voice(GM)"]),
    ("AdInputGainStrings", ["mic", "line"]),
    ("hBusAudioSetupStrings", ["stand alone", "with PC", "with PC (DirectMonitor)"]),
    ("SustainPedalSelectStrings", ["FC3 (Half On)", "FC3 (Half Off)", "FC4/5"]),
    ("SequencerClickModeStrings", ["off", "rec", "rec/play", "always"]),
    ("SequencerClickBeatStrings", ["16", "08", "04", "02", "01"]),
    ("SequencerCountStrings", ["off"] + ["%dmeas" % i for i in range(1, 9)]),
    ("SequencerPatternQuantizeStrings", ["1", "1/2", "1/4", "1/8", "1/16"]),
    ("SequencerSongEventChaseStrings", ["off", "pc", "pc+pb+ctrl"]),
    ("SequencerDumpIntervalTimeStrings", ["0"] + ["%d00ms" % i for i in range(1, 10)]),
    ("SequencerMidiSyncStrings", ["internal", "external", "auto"]),
    ("SequencerControlStrings", ["off", "in", "out", "in/out"]),
    ("DawTypeStrings", ["Tarsel", "Logic", "Sonar", "Digital Performer"]),
    ("BulkIntervalStrings", ["0ms", "10ms", "20ms", "30ms"]),
    ("BulkReceiveSwitchStrings", ["protect", "on"]),
    ("SemitonesStrings", SEMITONES),
    ("ArpHoldStrings", ["sync-off", "off", "on"]),
    ("ArpUnitMultiplyStrings", ["50%", "66%", "75%", "100%", "133%", "150%", "200%"]),
    ("ArpKeyModeStrings", ["sort", "thru", "direct", "sort+direct", "thru+direct"]),
    ("ArpVelModeStrings", ["original", "thru"]),
    ("ArpChangeTimingStrings", ["realtime", "measure"]),
    ("ArpQuantizeValueStrings",
     ["  off", "&  60", "%' 80", "% 120", "$'160", "$ 240", "#'320", "# 480"]),
    ("ArpTriggerModeStrings", ["gate", "toggle"]),
    ("ArpMidiOutChannelStrings", channels("rcv ch")),
    ("ModeChangeStrings", ["Voice", "Performance", "Pattern", "Song"]),
    ("FunctionSelectForVoiceStrings", ["tone1", "tone2", "ARP FX", "zone", "----", "----", "----"]),
    ("FunctionSelectForMultiStrings",
     ["tone1", "tone2", "ARP FX", "reverb", "chorus", "pan", "zone"]),
    ("ClavierTypeStrings", ["KORAL QX6", "KORAL QX7", "KORAL QX8"]),
    ("ArpeggioSelectStrings", ["ARP1", "ARP2", "ARP3", "ARP4", "ARP5"]),
    ("AuditionSwFuncStrings", ["audition sw", "arpeggio sw"]),
    ("KnobDisplayTimeStrings",
     ["off", "1 sec", "1.5 sec", "2 sec", "3 sec", "4 sec", "5 sec", "keep"]),
    ("ArpSelSwModeStrings", ["inc", "direct"]),
    ("ArpMidiOutSwitchStrings", ["all off", "all on"]),
    ("IsntEffectiveStrings", ["----"] * 128),
    ("AuditionPhraseNumberStrings", numbers(300, 0, "%03d")),
    ("IEEE1394FunctionStrings", ["hBus", "FW"]),
    ("DrumKeyAegDecay2TimeStrings", hold_strings()),
    ("FavoriteFlagStrings",
     ["Nothing (false)", "Both Category On (true)", "First Category On", "Second Category On"]),
    ("OnOffSwitchStrings", ["on", "off"]),
    ("InsertionConnectTypeStrings", ["parallel", "ins A \\ B", "ins B \\ A", "ins L"]),
    ("MonitorEffectStrings", ["insertion", "master", "reverb", "chorus"]),
    ("MonitorBlockStrings", ["A", "B"]),
    ("MonitorPartStrings", MONITOR_PARTS),
    ("MonitorTypeStrings", ["Level Meter", "GR Meter", "LED Wah"]),
]

# The additional model keeps its own copies of the monitor tables.
ADD_TABLES = [(n, t) for n, t in TABLES if n.startswith("Monitor")]


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write(root):
    names = set()
    for name, texts in TABLES:
        assert name not in names, name
        names.add(name)
    head = ["// Generated by tools/gen_value_name_strings.py; edit the generator, not this file.",
            "#pragma once", "", "namespace CMA_vst_rack_qx {", "",
            "// Display texts of parameter values: entry v names value v (or list position v).",
            "// The arrays are constant for the life of the program."]
    body = ["// Generated by tools/gen_value_name_strings.py; edit the generator, not this file.",
            '#include "cma/specs/ValueNameStrings.h"', "", "namespace CMA_vst_rack_qx {", ""]

    def emit(tables):
        for name, texts in tables:
            head.append("extern const char* const %s[%d];" % (name, len(texts)))
            body.append("const char* const %s[%d] = {%s};" %
                        (name, len(texts), ", ".join(c_string(t) for t in texts)))

    emit(TABLES)
    head += ["", "namespace ADD {"]
    body += ["", "namespace ADD {"]
    emit(ADD_TABLES)
    head += ["} // namespace ADD", "", "} // namespace CMA_vst_rack_qx", ""]
    body += ["} // namespace ADD", "", "} // namespace CMA_vst_rack_qx", ""]
    with open(os.path.join(root, "cma/specs/ValueNameStrings.h"), "w") as f:
        f.write("\n".join(head))
    with open(os.path.join(root, "cma/specs/ValueNameStrings.cpp"), "w") as f:
        f.write("\n".join(body))
    # The files are checked like hand-written code, so they get the repository's formatting.
    if shutil.which("clang-format"):
        subprocess.run(["clang-format", "-i", "cma/specs/ValueNameStrings.h",
                        "cma/specs/ValueNameStrings.cpp"], check=True, cwd=root)


if __name__ == "__main__":
    write(os.getcwd())
