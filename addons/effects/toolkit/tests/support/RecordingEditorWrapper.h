#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "addons/effects/toolkit/buffers/YVuBuffer.h"
#include "addons/effects/toolkit/interfaces/YEditorWrapper.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"

// The toolkit editor's host in the tests: it answers the effect properties the editor asks for
// from a storage and a level buffer of the test's, records the edits it is sent, and makes
// bitmaps through a factory the test may set.
class RecordingEditorWrapper : public YEditorWrapper {
public:
    YJ5VParameterStorage* storage = nullptr;
    YVuBuffer* vuBuffer = nullptr;
    std::vector<std::pair<std::int64_t, float>> sent;
    std::vector<std::pair<std::int64_t, std::int64_t>> sizes;
    std::vector<std::int64_t> bitmapRequests;
    std::function<YBitmapImp*(std::int64_t)> makeBitmap;
    std::function<YTextEditImp*()> makeTextEdit;
    std::function<YMatrixMenuImp*()> makeMatrixMenu;
    int idleStuff = 0;

    bool HPX_SetEffectProperty(std::int64_t, const void*) override { return false; }
    bool HPX_GetEffectProperty(std::int64_t id, void* out) override {
        if (out == nullptr) {
            return false;
        }
        if (id == 2) {
            *static_cast<YJ5VParameterStorage**>(out) = storage;
            return true;
        }
        if (id == 3) {
            *static_cast<YVuBuffer**>(out) = vuBuffer;
            return true;
        }
        return false;
    }
    void HPX_SetEffectParameter(std::int64_t index, float value) override {
        sent.emplace_back(index, value);
        // The host passes the edit on to the effect, whose storage then holds it.
        if (storage != nullptr) {
            storage->SetNormalizedValue(index, value);
        }
    }
    void HPX_SetSize(std::int64_t width, std::int64_t height) override {
        sizes.emplace_back(width, height);
    }
    void HPX_DoIdleStuff() override { ++idleStuff; }
    YBitmapImp* HPX_CreateBitmapImp(std::int64_t resourceID) override {
        bitmapRequests.push_back(resourceID);
        return makeBitmap ? makeBitmap(resourceID) : nullptr;
    }
    YMatrixMenuImp* HPX_CreateMatrixMenuImp() override {
        return makeMatrixMenu ? makeMatrixMenu() : nullptr;
    }
    YTextEditImp* HPX_CreateTextEditImp() override {
        return makeTextEdit ? makeTextEdit() : nullptr;
    }
};
