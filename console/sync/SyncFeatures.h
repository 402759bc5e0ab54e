#pragma once

#include "console/midi/J5VEditorMidiAddress.h"
#include "console/sync/CSyncManager.h"
#include "console/types/Bulk.h"

#include <QQueue>

#include <span>

// The steps of a synchronisation as data: each feature's weight, the switch whose direction it
// takes, and what it moves (single parameters, or bulk blocks of one or more types).
namespace SyncFeatures {

using Feature = CSyncManager::SyncFeature;
inline constexpr int kFeatureCount = CSyncManager::SyncFeature_PresetFavorites + 1;
inline constexpr int kNoSwitch = -1;

struct FeatureRow {
    int weight;
    // The switch whose direction the feature takes; kNoSwitch: always from the instrument, or
    // (the mode) the rule of modeDirection.
    int directionSwitch;
    // The bulk types in transfer order; none for a parameter feature.
    std::span<const Bulk::BulkType> voiceModeBulk;
    std::span<const Bulk::BulkType> multiModeBulk;
};

// The row of a feature, or null outside the table.
const FeatureRow* row(Feature feature);

// The single parameters of a parameter feature in the mode, each with the direction; empty for
// a bulk feature (and for the current selection in multi mode, which has nothing to move).
QQueue<J5VEditorMidi_vst_rack_qx::SSendAdrs>
parameterQueue(Feature feature, bool voiceMode, J5VEditorMidi_vst_rack_qx::SyncDirection direction);

// Whether a parameter of the global parameters' queue is a controller assignment (the others are
// system settings, which the queue asks for first); whether it is the last system setting the
// queue of the mode asks for.
bool isControllerAssignment(const J5VEditorMidi_vst_rack_qx::Address& address);
bool isLastSystemSetting(const J5VEditorMidi_vst_rack_qx::Address& address, bool voiceMode);

} // namespace SyncFeatures
