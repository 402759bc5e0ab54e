#pragma once

#include "addons/effects/toolkit/qt/ZlmEditor.h"

class YZLM_EQ733Editor;

// The equaliser's effect widget: its effect, storage, layout and DSP core. No meter.
class ZlmEq733Editor : public ZlmEditor {
    Q_OBJECT

public:
    ZlmEq733Editor(QWidget* parent, const char* name, Qt::WindowFlags flags, EAssignBlock block);
    ~ZlmEq733Editor() override;
};
