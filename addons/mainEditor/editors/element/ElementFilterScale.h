#pragma once

#include "addons/mainEditor/editors/base/CElementEditor.h"
#include "addons/mainEditor/editors/element/HandleSpotlight.h"
#include "ui_ElementFilterScale.h"

// The filter key-scaling page of an element: four break points (keys) and the offset at each,
// drawn as the points of `scaleGraph` and edited with a dial and a text per value. The point the
// control under the mouse (or the dial whose popup is open) edits is lit on the graph.
class ElementFilterScale : public CElementEditor_vst_rack_qx, public Ui::ElementFilterScale {
    Q_OBJECT

public:
    explicit ElementFilterScale(MainEditorIEditorExtensions_vst_rack_qx* owner);

    // Watches the registered controls for the spotlight; never consumes an event.
    bool eventFilter(QObject* watched, QEvent* event) override;
    int lastSpotlight() const { return spotlight.lastSpotlight(); }

private slots:
    void targetPopupOpened(CPopupDial* pDial);
    void targetPopupClosed(CPopupDial* pDial);

private:
    HandleSpotlight spotlight;
};
