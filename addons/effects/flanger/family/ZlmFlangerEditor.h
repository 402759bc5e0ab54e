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

    // The chorus block's flanger has no MIX: there its knob is greyed and out of use and its value
    // hidden, instead of a live knob over a value that reads "----".
    // Asked again whenever the block's parameters are read anew: a window is bound to its
    // block's channel after it opens.
    void setParameterNotifier(int index, CSimpleNotifier* notifier) override;
    void parameterChanged(int index, int value) override;

private:
    void showMixWhereUsed(int index);

    YZLM_FlangerEditor* layout_ = nullptr;
};
