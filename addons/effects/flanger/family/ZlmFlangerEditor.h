#pragma once

#include "addons/effects/toolkit/qt/ZlmEditor.h"

class YZLM_FlangerEditor;

// The flanger's effect widget: its effect, storage, layout and DSP core. No meter.
class ZlmFlangerEditor : public ZlmEditor {
    Q_OBJECT

public:
    ZlmFlangerEditor(QWidget* parent, const char* name, Qt::WindowFlags flags, EAssignBlock block);
    ~ZlmFlangerEditor() override;

    YZLM_FlangerEditor* layout() const { return layout_; }

private:
    YZLM_FlangerEditor* layout_ = nullptr;
};
