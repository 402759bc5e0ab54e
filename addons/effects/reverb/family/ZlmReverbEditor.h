#pragma once

#include "addons/effects/reverb/family/ReverbModel.h"
#include "addons/effects/toolkit/qt/ZlmEditor.h"

class YEffect;
class YPluginCore;
class YZLM_ReverbEditor;

// The effect widget of a reverb: its effect, storage, layout and DSP core made from the room's
// or the hall's tables; no meter.
class ZlmReverbEditor : public ZlmEditor {
public:
    ~ZlmReverbEditor() override;

    YZLM_ReverbEditor* layout() const { return layout_; }

protected:
    using MakeCore = YPluginCore* (*)(YEffect* effect);
    ZlmReverbEditor(QWidget* parent, const char* name, Qt::WindowFlags flags, EAssignBlock block,
                    const reverb::ReverbModel& model, MakeCore makeCore);

private:
    YZLM_ReverbEditor* layout_ = nullptr;
};

class ZlmReverbRoomEditor : public ZlmReverbEditor {
    Q_OBJECT
public:
    ZlmReverbRoomEditor(QWidget* parent, const char* name, Qt::WindowFlags flags,
                        EAssignBlock block);
};

class ZlmReverbHallEditor : public ZlmReverbEditor {
    Q_OBJECT
public:
    ZlmReverbHallEditor(QWidget* parent, const char* name, Qt::WindowFlags flags,
                        EAssignBlock block);
};
