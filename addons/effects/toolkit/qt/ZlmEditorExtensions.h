#pragma once

#include "addons/effects/toolkit/qt/ZlmEditor.h"
#include "genericeditor/IEditorExtensions_vst_rack_qx.h"

// The instrument's parameter block an effect window edits: its sixteen parameters are
// "<parameterBlock>/kParameter1" to "16"; a block with a level meter names its meter address.
struct ZlmPlacement {
    ZlmEditor::EAssignBlock block;
    const char* parameterBlock;
    const char* meterAddress;
};

inline constexpr ZlmPlacement kZlmVoiceInsertionPlacement{
    ZlmEditor::kVoiceInsertion, "FCkVoiceInsertionBlockParam16",
    "FCkVoiceInsertionBlockMeter/kLevelMeter"};
inline constexpr ZlmPlacement kZlmChorusPlacement{ZlmEditor::kChorus, "00kMultiChorusParam16",
                                                  nullptr};
inline constexpr ZlmPlacement kZlmReverbPlacement{ZlmEditor::kReverb, "00kMultiReverbParam16",
                                                  nullptr};
inline constexpr ZlmPlacement kZlmAdInsertionPlacement{ZlmEditor::kAdInsertion,
                                                       "FDkMultiInsertionBlockParam16",
                                                       "FDkMultiInsertionBlockMeter/kLevelMeter"};
inline constexpr ZlmPlacement kZlmMasterPlacement{ZlmEditor::kMaster, "00kMultiMasterEffectParam16",
                                                  "00kMultiMasterEffectMeter/kLevelMeter"};

// An effect widget T as the host's editor window: it has no private state, runs no command and
// knows the add-on that made it.
template <class T>
class ZlmEditorIEditorExtensions : public T, public IEditorExtensions_vst_rack_qx {
public:
    ZlmEditorIEditorExtensions(QWidget* parent, const char* name, Qt::WindowFlags flags,
                               ZlmEditor::EAssignBlock block)
        : T(parent, name, flags, block) {}

    void ppd_save(QVariant*) override {}
    void ppd_load(const QVariant*) override {}
    HRESULT EX_execute() override { return E_NOTIMPL; }
    // Null out changes nothing; without an add-on out receives null.
    HRESULT EX_module(IGenericEditorPluginInterface** out) override {
        if (out == nullptr)
            return E_FAIL;
        *out = addOn_;
        return addOn_ != nullptr ? S_OK : E_FAIL;
    }
    void setAddOn(IGenericEditorPluginInterface* addOn) { addOn_ = addOn; }

private:
    IGenericEditorPluginInterface* addOn_ = nullptr;
};

// The window on one placement's block: binding it creates the sixteen parameter notifiers
// and, with WithMeter, the block's meter notifier. A second binding with the same memory API
// changes nothing; one with another API replaces the first set.
template <class T, const ZlmPlacement& P, bool WithMeter>
class ZlmPlacementEditorExtensions : public ZlmEditorIEditorExtensions<T> {
public:
    explicit ZlmPlacementEditorExtensions(QWidget* parent = nullptr, const char* name = nullptr,
                                          Qt::WindowFlags flags = {})
        : ZlmEditorIEditorExtensions<T>(parent, name, flags, P.block) {}

    void EX_postInitialize(IMemAPI* api) override {
        this->bindPlacement(api, P.parameterBlock, WithMeter ? P.meterAddress : nullptr);
    }
};

template <class T>
using ZlmInsertionEditorIEditorExtensions =
    ZlmPlacementEditorExtensions<T, kZlmVoiceInsertionPlacement, false>;
template <class T>
using ZlmAdInsertionEditorIEditorExtensions =
    ZlmPlacementEditorExtensions<T, kZlmAdInsertionPlacement, false>;
template <class T>
using ZlmMasterEditorIEditorExtensions =
    ZlmPlacementEditorExtensions<T, kZlmMasterPlacement, false>;
template <class T>
using ZlmReverbEditorIEditorExtensions =
    ZlmPlacementEditorExtensions<T, kZlmReverbPlacement, false>;
template <class T>
using ZlmChorusEditorIEditorExtensions =
    ZlmPlacementEditorExtensions<T, kZlmChorusPlacement, false>;
template <class T>
using ZlmInsertionEditorIEditorExtensionsWithMeter =
    ZlmPlacementEditorExtensions<T, kZlmVoiceInsertionPlacement, true>;
template <class T>
using ZlmAdInsertionEditorIEditorExtensionsWithMeter =
    ZlmPlacementEditorExtensions<T, kZlmAdInsertionPlacement, true>;
template <class T>
using ZlmMasterEditorIEditorExtensionsWithMeter =
    ZlmPlacementEditorExtensions<T, kZlmMasterPlacement, true>;
