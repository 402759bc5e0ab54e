#pragma once

#include "addons/mainEditor/editors/base/CPartEditor.h"
#include "addons/mainEditor/editors/element/HandleSpotlight.h"
#include "addons/mainEditor/trees/PartTreeMime.h"
#include "ui_PartCommonLFO.h"

#include <QList>

// PartCommonLFOMimeSignature (PartTreeMime.h) is the MIME type under which the part tree copies and
// pastes this page's parameters.

// The common LFO page of a part's voice: wave, speeds, times, phase, the three destination boxes
// and the user wave with its step editor and eight templates, over a graph of the resulting
// shape whose time handles light up for the time control under the mouse or with its popup
// open. A drum voice has no common LFO, so the page then shows only its background. Qt class
// name "PartCommonLFO".
class PartCommonLFO : public CPartEditor_vst_rack_qx, public Ui::PartCommonLFO {
    Q_OBJECT

public:
    explicit PartCommonLFO(MainEditorIEditorExtensions_vst_rack_qx* window);
    // Takes the template buttons' texts off the window's information line.
    ~PartCommonLFO() override;

    // Watches the time controls for the spotlight; never consumes an event.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Follows the mode and the part's two insertion types; the controls are bound by setPart.
    void initialize(J5VIMemAPI_vst_rack_qx* api) override;
    // Binds the page to part and hands the part's user wave and step count to the graph and the
    // step editor, then applies the visibility rules.
    void setPart(int part) override;

    // The handle lit on the graph, -1 for none.
    int targetHandle() const { return spotlight.lastSpotlight(); }
    // The template buttons with their information texts, in registration order.
    struct Template {
        COnOffButton_vst_rack_qx* button;
        QString text;
    };
    QList<Template> templates() const;

protected slots:
    void widgetShowHide() override;
    void updateVoiceType() override;
    void updateInsertionParam();

private slots:
    void targetPopupOpened(CPopupDial* pDial);
    void targetPopupClosed(CPopupDial* pDial);

private:
    QList<QWidget*> userValueTexts;
    HandleSpotlight spotlight;
};
