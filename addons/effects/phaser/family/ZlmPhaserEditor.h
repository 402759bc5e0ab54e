/*
 * Declares the phaser widget and its stereo and mono forms. The base takes a PhaserModel and
 * passes it to the layout; each derived class merely fixes which model that is.
 */
#pragma once

#include "addons/effects/phaser/family/PhaserModel.h"
#include "addons/effects/toolkit/qt/ZlmEditor.h"

class YZLM_PhaserEditor;

// The effect widget of a phaser: its effect, storage, layout and DSP core made from the phaser's
// tables. No meter.
class ZlmPhaserEditor : public ZlmEditor {
public:
    // The layout keeps a reference to the model, so it has to live at least as long as the widget.
    ZlmPhaserEditor(QWidget* parent, const char* name, Qt::WindowFlags flags, EAssignBlock block,
                    const phaser::PhaserModel& model);
    ~ZlmPhaserEditor() override;

    YZLM_PhaserEditor* layout() const { return layout_; }

private:
    YZLM_PhaserEditor* layout_ = nullptr;
};

// Its constructor takes the same four arguments as ZlmEditor, so code templated on the widget type
// can create it without knowing about models.
class ZlmPhaserStereoEditor : public ZlmPhaserEditor {
    Q_OBJECT
public:
    ZlmPhaserStereoEditor(QWidget* parent, const char* name, Qt::WindowFlags flags,
                          EAssignBlock block)
        : ZlmPhaserEditor(parent, name, flags, block, phaser::kPhaserStereo) {}
};

class ZlmPhaserMonoEditor : public ZlmPhaserEditor {
    Q_OBJECT
public:
    ZlmPhaserMonoEditor(QWidget* parent, const char* name, Qt::WindowFlags flags,
                        EAssignBlock block)
        : ZlmPhaserEditor(parent, name, flags, block, phaser::kPhaserMono) {}
};
