#pragma once

#include "addons/effects/toolkit/menus/YMatrixMenuImp.h"

// This host opens no popups: a matrix menu keeps its items and shows its choice only.
class YJ5VMatrixMenuImp : public YMatrixMenuImp {
public:
    bool TakeFocus(YEvent*, const YPoint&, std::int64_t, std::int64_t, std::uint64_t) override {
        return false;
    }
    bool LooseFocus(bool) override { return false; }
};
