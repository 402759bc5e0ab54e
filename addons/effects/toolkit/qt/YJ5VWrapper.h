#pragma once

#include "addons/effects/toolkit/interfaces/YEditorWrapper.h"
#include "addons/effects/toolkit/interfaces/YEffectWrapper.h"

class YEffect;
class YGuiEditor;
class YJ5VParameterStorage;
class ZlmEditor;

// The host of one effect widget's toolkit objects: the effect and its layout editor reach the
// widget only through it. It owns effect and editor; an edit of a parameter bound to the
// instrument goes to the widget in the instrument's units (which writes the memory API and
// comes back as the instrument's value), any other edit straight into the effect.
class YJ5VWrapper : public YEffectWrapper, public YEditorWrapper {
public:
    explicit YJ5VWrapper(ZlmEditor* widget) : widget_(widget) {}
    YJ5VWrapper(const YJ5VWrapper&) = delete;
    YJ5VWrapper& operator=(const YJ5VWrapper&) = delete;
    // Closes and deletes the editor, then disposes and deletes the effect.
    ~YJ5VWrapper() override;

    bool HPX_SetEditorProperty(std::int64_t id, const void* value) override;
    bool HPX_GetEditorProperty(std::int64_t id, void* out) override;
    void HPX_ParameterInfoChanged(std::int64_t) override {}
    // Every value 0, the flag word 2: this host runs no transport.
    HPX_TimeInfo& HPX_GetTimeInfo(HPX_TimeInfo& info) override;

    virtual void PostConstructor() {}
    virtual void PreDestructor() {}
    // Replacing the effect disposes and deletes the one before; the same one changes nothing.
    virtual void SetEffect(YEffect* effect);
    // Not owned: the effect owns its storage.
    virtual void SetParameterStorage(YJ5VParameterStorage* storage) { storage_ = storage; }
    // Replacing the editor closes and deletes the one before; the same one changes nothing.
    virtual void SetGuiEditor(YGuiEditor* editor);

    bool HPX_SetEffectProperty(std::int64_t id, const void* value) override;
    bool HPX_GetEffectProperty(std::int64_t id, void* out) override;
    void HPX_SetEffectParameter(std::int64_t index, float value) override;
    void HPX_SetSize(std::int64_t, std::int64_t) override {}
    void HPX_DoIdleStuff() override {}
    // Null for an id that is not in the effect's bitmap table.
    YBitmapImp* HPX_CreateBitmapImp(std::int64_t resourceID) override;
    YMatrixMenuImp* HPX_CreateMatrixMenuImp() override;
    YTextEditImp* HPX_CreateTextEditImp() override;

    YEffect* effect() const { return effect_; }
    YJ5VParameterStorage* storage() const { return storage_; }
    YGuiEditor* guiEditor() const { return editor_; }

private:
    ZlmEditor* widget_;
    YEffect* effect_ = nullptr;
    YJ5VParameterStorage* storage_ = nullptr;
    YGuiEditor* editor_ = nullptr;
};
