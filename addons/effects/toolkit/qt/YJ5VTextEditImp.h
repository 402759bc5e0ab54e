#pragma once

#include "addons/effects/toolkit/texts/YTextEditImp.h"

// This host offers no in-place typing: a text field stays a readout that can be dragged.
class YJ5VTextEditImp : public YTextEditImp {
public:
    void SetText(const char*) override {}
    // Leaves the caller's buffer as it is.
    void GetText(char*, std::int64_t) override {}
    bool TakeFocus(YEvent*, const YPoint&, std::int64_t, std::int64_t, std::uint64_t) override {
        return false;
    }
    bool LooseFocus(bool) override { return false; }
};
