#pragma once

#include "addons/mainEditor/editors/base/CEditor.h"

#include <QStringList>

// A page that shows one part's parameters: its controls' current-part addresses ("FE") are
// bound to the part it is set to. Its Qt class name is "CPartEditor".
class CPartEditor : public CEditor {
    Q_OBJECT

public:
    using CEditor::CEditor;

    // Follows the editor-state mode only: the controls are bound by setPart.
    void initialize(J5VIMemAPI_vst_rack_qx* api) override;
    // Binds the page's controls to part (0-15) and rebuilds a shown compare overlay.
    virtual void setPart(int part);
    // For pages that bind their control groups themselves: stores the part only.
    virtual void setPartWithoutAssign(int part);
    // Addresses a copy of the page's parameters leaves out; none here.
    virtual QStringList excludeCopyParameterList() const;
    // Addresses a paste between modes leaves out; none here.
    virtual QStringList excludeDiffModeCopyParameterList() const;

    // Whether the part holds a drum voice; the page adapts in updateVoiceType.
    void setVoiceType(bool drum);
    int part() const { return currentPart; }
    bool isDrumVoice() const { return drumVoice; }

protected slots:
    virtual void updateVoiceType();

protected:
    void storePart(int part) { currentPart = part; }

private:
    int currentPart = 0;
    bool drumVoice = false;
};

using CPartEditor_vst_rack_qx = CPartEditor;
