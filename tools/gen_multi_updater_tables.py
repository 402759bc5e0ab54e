#!/usr/bin/env python3
"""Generates cma/send/addresses/MultiUpdaterTables.h: the address, data-size and tone-generator interface
tables of the multi model's blocks, by parameter index.

Usage: tools/gen_multi_updater_tables.py [repository root]
The generated header is committed; run this again after editing the tables below.
"""
import shutil
import subprocess
import sys
from pathlib import Path


def effect_addresses(block, prefix):
    """The 21 indices of an effect block: only the type (index 1), the template number (4) and
    parameters 1 to 16 (5 to 20) have an address."""
    return ([None, f"SX::{block}::{prefix}_TYPE", None, None,
             f"SX::{block}::{prefix}_TEMPLETE_NUMBER"] +
            [f"SX::{block}::{prefix}_PARAMETER_{n}" for n in range(1, 17)])


EFFECT_SIZES = [0, 2, 0, 0, 1] + [2] * 16


def effect_codes(prefix, with_type=True):
    return ([None, f"TG::{prefix}_TYPE" if with_type else None, None, None,
             f"TG::{prefix}_TEMPLETE_NUMBER"] +
            [f"TG::{prefix}_PARAMETER{n}" for n in range(1, 17)])


def names(block, fmt, values):
    return [f"SX::{block}::{fmt.format(v)}" for v in values]


MASTER_EQ = ["GAIN1", "FREQUENCY1", "Q1", "SHAPE1", "GAIN2", "FREQUENCY2", "Q2", None,
             "GAIN3", "FREQUENCY3", "Q3", "GAIN4", "FREQUENCY4", "Q4", "GAIN5", "FREQUENCY5",
             "Q5", "SHAPE5"]

COMMON8 = [None] * 41
COMMON8[2] = "SX::MLT::MC_KNOB_FUNCTION_SELECT"
COMMON8[26] = "SX::MLT::MC_ASSIGNABLE_KNOB_1_VALUE"
COMMON8[27] = "SX::MLT::MC_ASSIGNABLE_KNOB_2_VALUE"

# The part block: (address, data bytes, tone-generator code) per index.
PART = [
    (None, 0, "MP_RECEIVE_NOTE_MESSAGE"),
    ("MP_RECEIVE_CHANNEL", 1, None),
] + [(n, 1, n) for n in [
    "MP_PART_MODE", "MP_VELOCITY_LIMIT_LOW", "MP_VELOCITY_LIMIT_HIGH", "MP_NOTE_LIMIT_LOW",
    "MP_NOTE_LIMIT_HIGH", "MP_PITCH_BEND_RANGE_UPPER", "MP_PITCH_BEND_RANGE_LOWER",
    "MP_VELOCITY_SENSE_DEPTH", "MP_VELOCITY_SENSE_OFFSET", "MP_VOLUME", "MP_PAN"]] + [
    ("MP_DETUNE", 2, "MP_DETUNE"),
] + [(n, 1, n) for n in ["MP_REVERB_SEND", "MP_CHORUS_SEND", "MP_DRY_LEVEL", "MP_NOTE_SHIFT"]] + [
    ("MP_PARAM_WITH_VOICE", 1, None),
    ("MP_VOICE_WITH_ARP", 1, None),
] + [(n, 1, n) for n in ["MP_PORTAMENTO_SWITCH", "MP_PORTAMENTO_TIME", "MP_PORTAMENTO_MODE",
                         "MP_OUTPUT_SELECT"]] + [
    ("MP_RECEIVE_SWITCH1", 1, "MP_RECEIVE_CONTROL_CHANGE"),
    ("MP_RECEIVE_SWITCH1", 1, "MP_RECEIVE_BANK_SELECT"),
    ("MP_RECEIVE_SWITCH1", 1, "MP_RECEIVE_PROGRAM_CHANGE"),
    ("MP_RECEIVE_SWITCH1", 1, None),
    ("MP_RECEIVE_SWITCH1", 1, "MP_RECEIVE_PITCH_BEND"),
    ("MP_RECEIVE_SWITCH2", 1, "MP_RECEIVE_EXPRESSION"),
    ("MP_RECEIVE_SWITCH2", 1, "MP_RECEIVE_PAN"),
    ("MP_RECEIVE_SWITCH2", 1, "MP_RECEIVE_SUSTAIN"),
    ("MP_RECEIVE_SWITCH2", 1, None),
    ("MP_RECEIVE_SWITCH2", 1, None),
    ("MP_RECEIVE_SWITCH2", 1, None),
] + [("MP_RECEIVE_SWITCH3", 1, None)] * 7 + [
    ("MP_VOICE_PAN_ON_OFF", 1, "MP_VOICE_PAN_ON_OFF"),
    ("MP_AEG_ATTACK_TIME", 1, "MP_AEG_ATTACK_TIME"),
    ("MP_AEG_DECAY_TIME", 1, "MP_AEG_DECAY1_TIME"),
    ("MP_AEG_SUSTAIN_LEVEL", 1, "MP_AEG_SUSTAIN_LEVEL"),
    ("MP_AEG_RELEASE_TIME", 1, "MP_AEG_RELEASE_TIME"),
    ("MP_FEG_ATTACK_TIME", 1, "MP_FEG_ATTACK_TIME"),
    ("MP_FEG_DECAY_TIME", 1, "MP_FEG_DECAY1_TIME"),
    ("MP_FEG_SUSTAIN_LEVEL", 1, "MP_FEG_SUSTAIN_LEVEL"),
    ("MP_FEG_RELEASE_TIME", 1, "MP_FEG_RELEASE_TIME"),
    ("MP_FEG_DEPTH", 1, "MP_FEG_DEPTH"),
    ("MP_FILTER_CUTOFF_FREQUENCY", 1, "MP_FILTER_CUTOFF_FREQUENCY"),
    ("MP_FILTER_RESONANCE_WIDTH", 1, "MP_FILTER_RESONANCE_WIDTH"),
]
assert len(PART) == 54
PART_ADDRESSES = [f"SX::MLT::{a}" if a else None for a, _, _ in PART] + [
    "SX::MLT::MC_INSERTION_PART_SW"]
PART_SIZES = [s for _, s, _ in PART] + [4]
PART_CODES = [f"TG::{c}" if c else None for _, _, c in PART] + ["TG::MP_INSERTION_SWITCH"]

RECEIVE_SWITCH_CODES = [None] * 55
for index, code in zip([27, 28, 29, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41],
                       ["AT", "PB", "VOLUME", "SOSTENUTE", "MW", "FC1", "FC2", "FS", "BC", "RB",
                        "ASSIGNABLE_KNOB_1", "ASSIGNABLE_KNOB_2", "ASSIGNABLE_SWITCH_1",
                        "ASSIGNABLE_SWITCH_2"]):
    RECEIVE_SWITCH_CODES[index] = f"TG::MP_RECEIVE_{code}"

AUDIO_PART = ["MP_AUDIO_INPUT_MODE", "MP_AUDIO_INPUT_PART_VOLUME", "MP_AUDIO_INPUT_PART_PAN",
              "MP_AUDIO_INPUT_PART_REVERB_SEND", "MP_AUDIO_INPUT_PART_CHORUS_SEND",
              "MP_AUDIO_INPUT_PART_DRY_LEVEL", "MP_AUDIO_INPUT_PART_OUTPUT_SELECT"]
PART_EQ = ["LOW_FREQUENCY", "LOW_GAIN", "MID_FREQUENCY", "MID_GAIN", "MID_RESONANCE",
           "HIGH_FREQUENCY", "HIGH_GAIN"]

# (comment, name, entries): address tables, entries are constant names or None.
ADDRESS_TABLES = [
    ("The multi's name, one address per character.", "sysExMultiNameTable",
     [f"SX::MLT::MC_MULTI_NAME{n}" for n in range(1, 21)]),
    ("The multi's common block: only the knob function and the two knob values are sent.",
     "sysExMultiCommonParam8Table", COMMON8),
    ("Reverb return and pan of the multi, of a normal voice and of a drum voice.",
     "sysExMultiEffectReverbParam8Table", names("MLT", "ER_{}", ["RETURN", "PAN"])),
    (None, "sysExNormalVoiceEffectReverbParam8Table", names("NML", "ER_{}", ["RETURN", "PAN"])),
    (None, "sysExDrumVoiceEffectReverbParam8Table", names("DRM", "ER_{}", ["RETURN", "PAN"])),
    ("The reverb effect block of the multi, of a normal voice and of a drum voice.",
     "sysExMultiEffectReverbParam16Table", effect_addresses("MLT", "ER")),
    (None, "sysExNormalVoiceEffectReverbParam16Table", effect_addresses("NML", "ER")),
    (None, "sysExDrumVoiceEffectReverbParam16Table", effect_addresses("DRM", "ER")),
    ("Chorus return, pan and send to reverb of the multi, a normal voice and a drum voice.",
     "sysExMultiEffectChorusParam8Table",
     names("MLT", "EC_{}", ["CHORUS_RETURN", "CHORUS_PAN", "SEND_CHORUS_TO_REVERB"])),
    (None, "sysExNormalVoiceEffectChorusParam8Table",
     names("NML", "EC_{}", ["CHORUS_RETURN", "CHORUS_PAN", "SEND_CHORUS_TO_REVERB"])),
    (None, "sysExDrumVoiceEffectChorusParam8Table",
     names("DRM", "EC_{}", ["CHORUS_RETURN", "CHORUS_PAN", "SEND_CHORUS_TO_REVERB"])),
    ("The chorus effect block of the multi, of a normal voice and of a drum voice.",
     "sysExMultiEffectChorusParam16Table", effect_addresses("MLT", "EC")),
    (None, "sysExNormalVoiceEffectChorusParam16Table", effect_addresses("NML", "EC")),
    (None, "sysExDrumVoiceEffectChorusParam16Table", effect_addresses("DRM", "EC")),
    ("The insertion blocks A and B of the multi, and of the system (the voice state's).",
     "sysExMultiInsAParam16Table", effect_addresses("MLT", "EA")),
    (None, "sysExADInsAParam16Table", effect_addresses("SYS", "EA")),
    (None, "sysExMultiInsBParam16Table", effect_addresses("MLT", "EB")),
    (None, "sysExADInsBParam16Table", effect_addresses("SYS", "EB")),
    ("The multi's master EQ (index 7 has no address).", "sysExMultiMasterEqParam8Table",
     [f"SX::MLT::ME_EQ_{n}" if n else None for n in MASTER_EQ]),
    ("The multi's master effect switch and effect block.", "sysExMultiMasterEffectParam8Table",
     ["SX::MLT::EM_MASTER_EFFECT_ON_OFF"]),
    (None, "sysExMultiMasterEffectParam16Table", effect_addresses("MLT", "EM")),
    ("A part's voice: bank select and program of the multi part, and in the voice state the\n"
     "// editor's own part-voice addresses.", "sysExMultiPartVoiceTable",
     names("MLT", "{}", ["MP_BANK_SELECT_MSB", "MP_BANK_SELECT_LSB", "MP_PROGRAM_NUMBER"])),
    (None, "sysExVoicePartVoiceTable",
     names("ADD", "{}", ["MP_BANK_SELECT_MSB", "MP_BANK_SELECT_LSB", "MP_PROGRAM_NUMBER"])),
    ("A part's EQ in the multi, and the EQ of a normal and of a drum voice.",
     "sysExMultiPartEqParam8Table", names("MLT", "MP_{}", PART_EQ)),
    (None, "sysExNormalVoicePartEqParam8Table", names("NML", "MP_EQ_{}", PART_EQ)),
    (None, "sysExDrumVoicePartEqParam8Table", names("DRM", "MP_EQ_{}", PART_EQ)),
    ("A part's block; the part goes into the middle byte of the 37 addresses.",
     "sysExMultiPartParam8Table", PART_ADDRESSES),
    ("An audio-input part in the multi (index 7 the insertion switch mask) and in the voice\n"
     "// state (the system's audio-input addresses).", "sysExMultiAudioPartParam8Table",
     names("MLT", "{}", AUDIO_PART) + ["SX::MLT::MC_INSERTION_PART_SW"]),
    (None, "sysExVoiceAudioPartParam8Table", names("SYS", "{}", AUDIO_PART) + [None]),
]

# (name, sizes): data-size tables.
SIZE_TABLES = [
    ("sysExSpecMultiCommonParam8Table", [1 if a else 0 for a in COMMON8]),
    ("sysExSpecEffectReverbParam8Table", [1, 1]),
    ("sysExSpecEffectReverbParam16Table", EFFECT_SIZES),
    ("sysExSpecEffectChorusParam8Table", [1, 1, 1]),
    ("sysExSpecEffectChorusParam16Table", EFFECT_SIZES),
    ("sysExSpecADInsAParam16Table", EFFECT_SIZES),
    ("sysExSpecADInsBParam16Table", EFFECT_SIZES),
    ("sysExSpecMasterEqParam8Table", [1 if n else 0 for n in MASTER_EQ]),
    ("sysExSpecMasterEffectParam8Table", [1]),
    ("sysExSpecMasterEffectParam16Table", EFFECT_SIZES),
    ("sysExSpecMultiPartVoiceTable", [1, 1, 1]),
    ("sysExSpecMultiPartEqParam8Table", [2, 1, 2, 1, 1, 2, 1]),
    ("sysExSpecMultiPartParam8Table", PART_SIZES),
    ("sysExSpecMultiAudioPartParam8Table", [1] * 7 + [4]),
]

# (comment, name, category command, codes): tone-generator interface tables.
TGI_TABLES = [
    ("The multi common block has no tone-generator codes.", "tgiMultiCommonParam8Table",
     0xF0000200, [None] * 41),
    ("Reverb and chorus of the multi (or of the edited voice).", "tgiVoiceEffectReverbParam8Table",
     0xF0000500, ["TG::ER_RETURN", "TG::ER_PAN"]),
    (None, "tgiVoiceEffectReverbParam16Table", 0xF0000500, effect_codes("ER")),
    (None, "tgiVoiceEffectChorusParam8Table", 0xF0000500,
     ["TG::EC_CHORUS_RETURN", "TG::EC_CHORUS_PAN", "TG::EC_SEND_CHORUS_TO_REVERB"]),
    (None, "tgiVoiceEffectChorusParam16Table", 0xF0000500, effect_codes("EC")),
    ("Master EQ, master effect switch and master effect block.", "tgiMasterEqParam8Table",
     0xF0000500, [f"TG::ME_{n}" if n else None for n in MASTER_EQ]),
    (None, "tgiMasterEffectParam8Table", 0xF0000500, ["TG::EM_MASTER_EFFECT_ON_OFF"]),
    (None, "tgiMasterEffectParam16Table", 0xF0000500, effect_codes("EM", with_type=False)),
    ("A part's voice selection (used by the voice bulk triggers, not sent per change).",
     "tgiMultiPartVoiceTable", 0xF0000200,
     ["TG::MP_BANK_SELECT_MSB", "TG::MP_BANK_SELECT_LSB", "TG::MP_PROGRAM_NUMBER"]),
    ("A part's EQ.", "tgiMultiPartEqParam8Table", 0xF0000200,
     [f"TG::MP_EQ_{n}" for n in PART_EQ]),
    ("A part's block, the second command of its receive switches and of its two decay times.",
     "tgiMultiPartParam8Table", 0xF0000200, PART_CODES),
    (None, "tgiMultiPartReceiveSwitchTable", 0xF0000200, RECEIVE_SWITCH_CODES),
    (None, "tgiPartPartAegDecay2TimeTable", 0xF0000200, ["TG::MP_AEG_DECAY2_TIME"]),
    (None, "tgiPartPartFegDecay2TimeTable", 0xF0000200, ["TG::MP_FEG_DECAY2_TIME"]),
    ("An audio-input part.", "tgiMultiADPartParam8Table", 0xF0000300,
     [f"TG::MA_{n}" for n in ["MODE", "VOLUME", "PAN", "REVERB_SEND", "CHORUS_SEND",
                              "DRY_LEVEL", "OUTPUT_SELECT"]] + [None]),
]


def entry(e):
    return e if e else "nullptr"


def write(out):
    lines = [
        "// Generated by tools/gen_multi_updater_tables.py. Do not edit.",
        "#pragma once",
        "",
        '#include "cma/send/addresses/SX.h"',
        '#include "cma/send/addresses/TG.h"',
        '#include "cma/send/addresses/TGInterfaceTable.h"',
        "// The insertion effect blocks' tone-generator tables are the voice's.",
        '#include "cma/send/addresses/VoiceUpdaterTables.h"',
        "",
        "// The tables of the multi model's transmitting updaters, by parameter index of each",
        "// block: the address of every parameter per state (null: not sent), the number of data",
        "// bytes it takes, and its tone-generator code (null: none) with the block's category",
        "// command.",
        "namespace CMA_vst_rack_qx {",
        "",
    ]
    for comment, name, entries in ADDRESS_TABLES:
        if comment:
            lines.append(f"// {comment}")
        body = ", ".join(entry(e) for e in entries)
        lines.append(f"inline constexpr const unsigned char* {name}[{len(entries)}] = {{{body}}};")
    lines.append("")
    lines.append("// Data bytes per parameter index.")
    for name, sizes in SIZE_TABLES:
        body = ", ".join(str(s) for s in sizes)
        lines.append(f"inline constexpr unsigned char {name}[{len(sizes)}] = {{{body}}};")
    lines.append("")
    for comment, name, command, codes in TGI_TABLES:
        if comment:
            lines.append(f"// {comment}")
        body = ", ".join(entry(c) for c in codes)
        lines.append(f"inline constexpr TGInterfaceTable<{len(codes)}> {name} = "
                     f"{{0x{command:08X}u, {{{body}}}}};")
    lines += ["", "} // namespace CMA_vst_rack_qx", ""]
    out.write_text("\n".join(lines))


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    out = root / "cma/send/addresses/MultiUpdaterTables.h"
    write(out)
    # The header is checked like hand-written code, so it gets the repository's formatting.
    if shutil.which("clang-format"):
        subprocess.run(["clang-format", "-i", str(out)], check=True)


if __name__ == "__main__":
    main()
