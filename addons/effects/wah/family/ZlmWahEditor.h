#pragma once

#include "addons/effects/toolkit/qt/ZlmEditor.h"
#include "addons/effects/wah/family/WahModel.h"

class YZLM_WahEditor;

// The effect widget of a wah: its effect, storage, layout and DSP core made from the wah's
// tables, and an LED meter of eight steps.
class ZlmWahEditor : public ZlmEditor {
public:
    static constexpr int kVuIndexNum = 8;

    ZlmWahEditor(QWidget* parent, const char* name, Qt::WindowFlags flags, EAssignBlock block,
                 const WahModel& model);
    ~ZlmWahEditor() override;

    // Levels 0..7 fall on the eight LED frames.
    float J5VMeterToHPXMeter(int level) override;

    YZLM_WahEditor* layout() const { return layout_; }

private:
    YZLM_WahEditor* layout_ = nullptr;
};

class ZlmWahTouchEditor : public ZlmWahEditor {
    Q_OBJECT
public:
    ZlmWahTouchEditor(QWidget* parent, const char* name, Qt::WindowFlags flags, EAssignBlock block)
        : ZlmWahEditor(parent, name, flags, block, kWahTouch) {}
};

class ZlmWahAutoEditor : public ZlmWahEditor {
    Q_OBJECT
public:
    ZlmWahAutoEditor(QWidget* parent, const char* name, Qt::WindowFlags flags, EAssignBlock block)
        : ZlmWahEditor(parent, name, flags, block, kWahAuto) {}
};

class ZlmWahPedalEditor : public ZlmWahEditor {
    Q_OBJECT
public:
    ZlmWahPedalEditor(QWidget* parent, const char* name, Qt::WindowFlags flags, EAssignBlock block)
        : ZlmWahEditor(parent, name, flags, block, kWahPedal) {}
};
