/*
 * Joins an effect, its editor and its storage to the widget, and makes the toolkit's bitmap, menu
 * and text objects. Property calls pass to the editor or the effect and answer false while there
 * is none. Parameter edits are split by the storage's index map between the widget and the effect.
 * The storage must be set before bitmaps are made or parameters edited, since both look things up
 * in it.
 */
#include "addons/effects/toolkit/qt/YJ5VWrapper.h"

#include "addons/effects/toolkit/editor/YGuiEditor.h"
#include "addons/effects/toolkit/model/YEffect.h"
#include "addons/effects/toolkit/qt/YJ5VBitmapImp.h"
#include "addons/effects/toolkit/qt/YJ5VMatrixMenuImp.h"
#include "addons/effects/toolkit/qt/YJ5VTextEditImp.h"
#include "addons/effects/toolkit/qt/ZlmEditor.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"

// The editor is closed while the effect still exists. The effect takes its storage with it, so the
// pointer to the storage is cleared last.
YJ5VWrapper::~YJ5VWrapper() {
    SetGuiEditor(nullptr);
    SetEffect(nullptr);
    SetParameterStorage(nullptr);
}

void YJ5VWrapper::SetEffect(YEffect* effect) {
    if (effect == effect_) {
        return;
    }
    if (effect_ != nullptr) {
        effect_->DoDispose();
        delete effect_;
    }
    effect_ = effect;
}

void YJ5VWrapper::SetGuiEditor(YGuiEditor* editor) {
    if (editor == editor_) {
        return;
    }
    if (editor_ != nullptr) {
        editor_->DoClose();
        delete editor_;
    }
    editor_ = editor;
}

bool YJ5VWrapper::HPX_SetEditorProperty(std::int64_t id, const void* value) {
    return editor_ != nullptr && editor_->SetEditorProperty(id, value);
}

bool YJ5VWrapper::HPX_GetEditorProperty(std::int64_t id, void* out) {
    return editor_ != nullptr && editor_->GetEditorProperty(id, out);
}

HPX_TimeInfo& YJ5VWrapper::HPX_GetTimeInfo(HPX_TimeInfo& info) {
    info = HPX_TimeInfo{};
    info.flags = 2;
    return info;
}

bool YJ5VWrapper::HPX_SetEffectProperty(std::int64_t id, const void* value) {
    return effect_ != nullptr && effect_->SetEffectProperty(id, value);
}

bool YJ5VWrapper::HPX_GetEffectProperty(std::int64_t id, void* out) {
    return effect_ != nullptr && effect_->GetEffectProperty(id, out);
}

void YJ5VWrapper::HPX_SetEffectParameter(std::int64_t index, float value) {
    if (storage_ == nullptr) {
        return;
    }
    const int bound = storage_->HPXIndexToJ5VIndex(index);
    // Only unbound parameters are set in the effect here. A bound one is left alone until the
    // instrument's value arrives through ZlmEditor::parameterChanged.
    if (bound < 0 || bound >= YJ5VParameterStorage::kBoundParameters) {
        if (effect_ != nullptr) {
            effect_->DoSetParameter(index, value);
        }
        return;
    }
    // The instrument takes whole units: a value between two of them is the lower one.
    const int units = static_cast<int>(storage_->NormalizedToZKit(index, value));
    if (widget_ != nullptr) {
        widget_->parameterNotifier(bound, units);
    }
}

YBitmapImp* YJ5VWrapper::HPX_CreateBitmapImp(std::int64_t resourceID) {
    const char* name =
        storage_ != nullptr ? storage_->HPXResourceIDToJ5VPixmapName(resourceID) : nullptr;
    return name != nullptr ? new YJ5VBitmapImp(resourceID, QString::fromLatin1(name)) : nullptr;
}

YMatrixMenuImp* YJ5VWrapper::HPX_CreateMatrixMenuImp() {
    return new YJ5VMatrixMenuImp;
}

YTextEditImp* YJ5VWrapper::HPX_CreateTextEditImp() {
    return new YJ5VTextEditImp;
}
