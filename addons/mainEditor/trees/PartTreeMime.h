/*
 * Gives each node and page of the part tree a clipboard format of its own, so the format alone
 * tells what was copied before any byte of the payload is read. Copy and paste must use the same
 * constant, as a changed string makes contents copied under the old one unknown.
 */
#pragma once

// The clipboard formats of the part tree's nodes and pages; a node or page accepts only its own.
inline constexpr const char* PartCommonMimeSignature =
    "application/x-orvane-vst_rack_qx-part-common";
inline constexpr const char* PartCommonGeneralMimeSignature =
    "application/x-orvane-vst_rack_qx-part-common-general";
inline constexpr const char* PartCommonArpeggiatorMimeSignature =
    "application/x-orvane-vst_rack_qx-part-common-arpeggiator";
inline constexpr const char* PartCommonControlSetMimeSignature =
    "application/x-orvane-vst_rack_qx-part-common-controlset";
inline constexpr const char* PartCommonLFOMimeSignature =
    "application/x-orvane-vst_rack_qx-part-common-lfo";
inline constexpr const char* PartCommonEffectMimeSignature =
    "application/x-orvane-vst_rack_qx-part-common-effect";
// The format of a whole element, whose list joins the entries of its pages; the page formats below
// hold one page each. This string is also the beginning of theirs, so formats have to be compared
// whole and not by prefix.
inline constexpr const char* PartElementMimeSignature =
    "application/x-orvane-vst_rack_qx-part-element";
inline constexpr const char* PartElementOscillatorPitchMimeSignature =
    "application/x-orvane-vst_rack_qx-part-element-oscillator-pitch";
inline constexpr const char* PartElementFilterTypeFEGMimeSignature =
    "application/x-orvane-vst_rack_qx-part-element-filter-type-feg";
inline constexpr const char* PartElementFilterScaleMimeSignature =
    "application/x-orvane-vst_rack_qx-part-element-filter-scale";
inline constexpr const char* PartElementAmplitudeLevelPanAEGMimeSignature =
    "application/x-orvane-vst_rack_qx-part-element-amplitude-level-pan-aeg";
inline constexpr const char* PartElementAmplitudeScaleMimeSignature =
    "application/x-orvane-vst_rack_qx-part-element-amplitude-scale";
inline constexpr const char* PartElementLFOEQMimeSignature =
    "application/x-orvane-vst_rack_qx-part-element-lfo-eq";
inline constexpr const char* PartElementAllMimeSignature =
    "application/x-orvane-vst_rack_qx-part-element-all";
