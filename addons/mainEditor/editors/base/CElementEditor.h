#pragma once

#include "addons/mainEditor/editors/base/CPartEditor.h"

// A page that shows one element (or drum key) of a part's voice: its element addresses ("FC")
// are bound to that element of the part. Its Qt class name is "CElementEditor".
class CElementEditor : public CPartEditor {
    Q_OBJECT

public:
    using CPartEditor::CPartEditor;

    // Keeps the element shown and changes the part.
    void setPart(int part) override;
    // Binds the page's controls to element of part and rebuilds a shown compare overlay.
    virtual void setPartElement(int part, int element);
    int element() const { return currentElement; }

private:
    int currentElement = 0;
};

using CElementEditor_vst_rack_qx = CElementEditor;
