/*
 * Plays the host for an effect under test and keeps what the effect reports, in call order, in
 * public vectors.
 */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "addons/effects/toolkit/interfaces/YEffectWrapper.h"

// A host that records the editor properties an effect sends it, with the data they carry.
class RecordingEffectWrapper : public YEffectWrapper {
public:
    std::vector<std::pair<std::int64_t, const void*>> editorProperties;
    std::vector<std::int64_t> infoChanged;
    bool hasEditor = true;

    bool HPX_SetEditorProperty(std::int64_t id, const void* value) override {
        // Recorded whatever hasEditor answers. Only the pointer is kept, so the data must still
        // exist when a test reads through it.
        editorProperties.emplace_back(id, value);
        return hasEditor;
    }
    bool HPX_GetEditorProperty(std::int64_t, void*) override { return false; }
    void HPX_ParameterInfoChanged(std::int64_t index) override { infoChanged.push_back(index); }
    HPX_TimeInfo& HPX_GetTimeInfo(HPX_TimeInfo& info) override {
        // Clears whatever the caller left in the record before setting the flags.
        info = HPX_TimeInfo{};
        info.flags = 2;
        return info;
    }
};
