#pragma once

#include "addons/mainEditor/editors/base/CPartEditor.h"
#include "addons/mainEditor/editors/element/HandleSpotlight.h"
#include "ui_PartCommonGeneral.h"

#include <QStringList>

#include <optional>

class CExpress;
class CSimpleNotifier;

// The general page of a part: voice name and categories, part and key modes, micro tuning,
// pitch, the part's three-band EQ with its curve, velocity sense and limits, portamento,
// envelope and filter offsets, output and sends. Which controls show follows the editor mode,
// the voice type and the output select; the EQ band the user works on is marked above its
// dial column and spotlit on the curve.
class PartCommonGeneral : public CPartEditor_vst_rack_qx, public Ui::PartCommonGeneral {
    Q_OBJECT

public:
    explicit PartCommonGeneral(MainEditorIEditorExtensions_vst_rack_qx* owner);
    // Takes the scale name off the window's information line.
    ~PartCommonGeneral() override;

    // Follows enter and leave of the EQ controls; never consumes an event.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Follows the part's scale and the user table's name.
    void initialize(J5VIMemAPI_vst_rack_qx* api) override;
    void setPart(int part) override;
    // The part's routing and limits, which a paste between voice and multi mode leaves alone.
    QStringList excludeDiffModeCopyParameterList() const override;

    // The band now marked by hover or open popup (0 low, 1 mid, 2 high), -1 for none.
    int targetHandle() const { return spotlight.lastSpotlight(); }
    CExpress* handleMarker() const { return marker; }

protected slots:
    void widgetShowHide() override;
    void updateMode() override;
    void updateVoiceType() override;
    void updateMicroTuningScale();

private slots:
    void showStateHandle(int band);
    void targetPopupOpened(CPopupDial* pDial);
    void targetPopupClosed(CPopupDial* pDial);

private:
    void showMicroTuningRoot();

    CSimpleNotifier* scaleNotifier = nullptr;
    CSimpleNotifier* nameNotifier = nullptr;
    bool rebindingName = false;
    // The scale names the micro-tuning popup's labels were made from; none since a drum voice.
    std::optional<QStringList> scaleNames;
    CExpress* marker;
    HandleSpotlight spotlight;
};
