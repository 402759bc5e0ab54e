#pragma once

#include "memapi/TMemProxyBasic_vst_rack_qx.h"

// Wraps the step in which a view shows a new value: for a change that arrived from the memory
// API (operation kChanged) it raises the proxy's silent count for its lifetime, so the view
// does not write the value back; resets, copies and pastes are written as usual.
class TMemSilentHelper {
public:
    TMemSilentHelper(unsigned char& silentCount, int operation)
        : operation(operation), silentCount(silentCount) {
        if (operation == TMemProxyBasic_vst_rack_qx::kChanged)
            ++silentCount;
    }
    ~TMemSilentHelper() {
        if (operation == TMemProxyBasic_vst_rack_qx::kChanged)
            --silentCount;
    }
    TMemSilentHelper(const TMemSilentHelper&) = delete;
    TMemSilentHelper& operator=(const TMemSilentHelper&) = delete;

private:
    const int operation;
    unsigned char& silentCount;
};
