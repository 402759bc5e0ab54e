#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "addons/effects/toolkit/storage/YParameterStorageBase.h"

class J5VIMemAPI_vst_rack_qx;
class TMemProxy_vst_rack_qx;

// A toolkit parameter bound (or not) to one of the sixteen parameters of the instrument's
// effect block: 16 bytes an entry; a toolkit index of -2 ends an effect's table.
struct HPX_J5VIndexInfo {
    std::int64_t hpxIndex;
    // 0..15 = the block's kParameter number minus 1; -1 = the effect's own parameter.
    std::int32_t j5vIndex;
    std::int32_t reserved;
};

// A toolkit bitmap id and the Qt resource image it stands for (":/img/..."); an id of 0 or a
// null name ends an effect's table.
struct HPX_J5VBitmapInfo {
    std::int64_t resourceID;
    const char* name;
};

// The storage that effects, controls and the toolkit editor hold: the toolkit's storage, to
// which the effect window's binding adds the map from toolkit indexes to the instrument
// block's sixteen parameters, the effect's image names, and the instrument's own ranges and
// texts through the memory API. Unbound (no memory API, no proxy) it behaves as its base.
class YJ5VParameterStorage : public YParameterStorageBase {
public:
    static constexpr int kBoundParameters = 16;

    // Not owned; null until the window is bound.
    virtual void SetMemAPI(J5VIMemAPI_vst_rack_qx* api) { memApi_ = api; }
    // Copy the static table up to its end entry; null empties the table.
    virtual void SetIndexInfoList(const HPX_J5VIndexInfo* list);
    virtual void SetBitmapInfoList(const HPX_J5VBitmapInfo* list);
    // Memory-API index 0..15; others are ignored. Not owned.
    virtual void SetMemProxy(int index, TMemProxy_vst_rack_qx* proxy);
    // Takes the instrument's range of memory-API index into the toolkit parameter it is bound
    // to; true when the ZKit minimum, maximum or resolution changed. An instrument range with
    // equal ends keeps the toolkit's.
    virtual bool UpdateJ5VParameterInfo(int index);
    // The first entry's toolkit index for the memory-API index; -2 when none.
    virtual std::int64_t J5VIndexToHPXIndex(int index) const;
    // The first entry's memory-API index for the toolkit index; -1 when none.
    virtual int HPXIndexToJ5VIndex(std::int64_t index) const;
    // Null when the id is not in the table.
    virtual const char* HPXResourceIDToJ5VPixmapName(std::int64_t id) const;
    virtual TMemProxy_vst_rack_qx* GetMemProxyByHPXIndex(std::int64_t index) const;
    virtual TMemProxy_vst_rack_qx* GetMemProxyByJ5VIndex(int index) const;
    // A bound parameter shows the instrument's text of the value (its integer when the
    // instrument has none), cut to length characters with the terminator at text[length].
    void ZKitToDisplay(std::int64_t index, float value, char* text,
                       std::int64_t length) const override;

    J5VIMemAPI_vst_rack_qx* memAPI() const { return memApi_; }

private:
    J5VIMemAPI_vst_rack_qx* memApi_ = nullptr;
    std::vector<HPX_J5VIndexInfo> indexes_;
    std::vector<HPX_J5VBitmapInfo> bitmaps_;
    std::array<TMemProxy_vst_rack_qx*, kBoundParameters> proxies_{};
};
