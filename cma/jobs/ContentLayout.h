#pragma once

#include "cma/jobs/JobTools.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// The record layouts of multi and voice content data, shared by the readers that find a record
// and the check that walks a whole voice: each step is a record, the count that the runs after
// it use, or a run of records (of the count read, or of a fixed length).
struct LayoutStep {
    enum Kind : std::uint8_t { Record, Count, Run };
    Kind kind;
    unsigned int pos;
    unsigned int fixedLength;
};

// A record no search position names.
inline constexpr unsigned int kUnnamedRecord = 0xFFFFFFFFu;

inline constexpr LayoutStep kMultiLayout[] = {
    {LayoutStep::Record, JobTools::SearchPos_Common, 0},
    {LayoutStep::Record, JobTools::SearchPos_Reverb, 0},
    {LayoutStep::Record, JobTools::SearchPos_Chorus, 0},
    {LayoutStep::Record, JobTools::SearchPos_Insertion, 0},
    {LayoutStep::Record, JobTools::SearchPos_MasterEq, 0},
    {LayoutStep::Record, JobTools::SearchPos_MasterEffect, 0},
    {LayoutStep::Count, kUnnamedRecord, 0},
    {LayoutStep::Run, JobTools::SearchPos_Part, 0},
    {LayoutStep::Run, JobTools::SearchPos_AudioInputPart, 2},
    {LayoutStep::Record, JobTools::SearchPos_ArpeggioCommon, 0},
    {LayoutStep::Run, JobTools::SearchPos_ArpeggioPart, 0},
};

// The last record, the audition, is missing from older data.
inline constexpr LayoutStep kVoiceLayout[] = {
    {LayoutStep::Record, JobTools::SearchPos_Common, 0},
    {LayoutStep::Record, JobTools::SearchPos_Insertion, 0},
    {LayoutStep::Record, JobTools::SearchPos_Reverb, 0},
    {LayoutStep::Record, JobTools::SearchPos_Chorus, 0},
    {LayoutStep::Count, kUnnamedRecord, 0},
    {LayoutStep::Run, JobTools::SearchPos_Element, 0},
    {LayoutStep::Record, JobTools::SearchPos_PartEq, 0},
    {LayoutStep::Record, JobTools::SearchPos_ArpeggioCommon, 0},
    // The voice's own part: one record, whatever index is asked for.
    {LayoutStep::Record, JobTools::SearchPos_ArpeggioPart, 0},
    {LayoutStep::Record, kUnnamedRecord, 0},
};

} // namespace CMA_vst_rack_qx
