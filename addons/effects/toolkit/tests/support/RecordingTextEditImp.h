#pragma once

#include <string>

#include "addons/effects/toolkit/storage/HPX_StorageRecords.h"
#include "addons/effects/toolkit/texts/YTextEditImp.h"

// An editing box that starts editing when asked and hands back the text the test typed.
class RecordingTextEditImp : public YTextEditImp {
public:
    std::string started;
    std::string typed;
    bool editing = false;

    void SetText(const char* text) override { started = text; }
    void GetText(char* buffer, std::int64_t length) override {
        CopyTextOut(typed.c_str(), buffer, length);
    }
    bool TakeFocus(YEvent*, const YPoint&, std::int64_t, std::int64_t, std::uint64_t) override {
        editing = true;
        return true;
    }
    bool LooseFocus(bool) override {
        editing = false;
        return true;
    }
    bool IsEdit() const override { return editing; }
};
