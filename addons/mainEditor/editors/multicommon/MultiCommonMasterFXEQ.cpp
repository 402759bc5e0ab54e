#include "addons/mainEditor/editors/multicommon/MultiCommonMasterFXEQ.h"

#include "addons/mainEditor/editors/effect/EffectParamPages.h"
#include "addons/mainEditor/editors/multicommon/MasterEqHandles.h"
#include "utilities/fonts/ProductFonts.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/curves/CMasterEqCurve.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/text/CTextSlider.h"

#include <QFrame>

MultiCommonMasterFXEQ::MultiCommonMasterFXEQ(MainEditorIEditorExtensions_vst_rack_qx* window)
    : CEditor(window), bands([this](int band) { bandChanged(band); }) {
    setupUi(this);
    effectPage = new EffectParamMaster(masterFXBackground);
    // The master effect's switch stands in the effect's framed left column, under the template,
    // with the block's other settings: the title row above the frames has no header picture and
    // no frame to hold it. The row's label names the switch, just left of it, set in from the
    // column's line as the column's captions are.
    masterOnOff->setParent(masterFXBackground);
    masterOnOff->setGeometry(QRect(77, 101, 28, 11));
    masterOnOff->raise();
    masterOnOff->show();
    CExpress* title = effectPage->effectTitleLabel;
    title->setGeometry(QRect(6, 100, 65, 13));
    title->setFont(ProductFonts::pixelFont(ProductFonts::Font7Reg));
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The pictures' caption grey, which stands out of the panel as small text needs.
    title->setForegroundColor(QColor(160, 160, 160));
    title->setText(QStringLiteral("Master Effect"));
    // The strip over the frames, which the other effect pages give their block's header picture,
    // carries the frame's heading as the master EQ's frame carries "MASTER EQ": in its font and
    // colour, from the same left edge. Empty, it reads as a header bar that lost its title.
    auto* heading = new CExpress(effectPage);
    heading->setObjectName(QStringLiteral("masterEffectHeading"));
    heading->setGeometry(QRect(5, 0, 120, 13));
    heading->setFont(ProductFonts::pixelFont(ProductFonts::Font8));
    heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    heading->setForegroundColor(Qt::white);
    heading->setText(QStringLiteral("MASTER EFFECT"));
    marker = new CExpress(this);
    marker->setGeometry(QRect(QPoint(0, 0), master_eq_handles::kHandleSize));
    marker->hide();
    for (CRadioButton* shape : {lowShape1, highShape1, lowShape2, highShape2})
        connect(shape, &CRadioButton::toggled, this, &MultiCommonMasterFXEQ::widgetShowHide);
    connect(masterEq, &CEqCurve::mouseOnHandle, this, &MultiCommonMasterFXEQ::showStateHandle);
    for (int band = 0; band < kBands; ++band)
        for (int row = 0; row < kRows; ++row) {
            appendHandleTarget(knob(band, static_cast<Row>(row)), band);
            appendHandleTarget(readout(band, static_cast<Row>(row)), band);
        }
}

void MultiCommonMasterFXEQ::initialize(J5VIMemAPI_vst_rack_qx* api) {
    CEditor::initialize(api);
    effectPage->initialize(api);
    widgetShowHide();
}

void MultiCommonMasterFXEQ::widgetShowHide() {
    LateUpdater late(this);
    CEditor::widgetShowHide();
    const bool lowPeaking = lowShape1->isChecked();
    const bool highPeaking = highShape1->isChecked();
    lowQ->setVisible(lowPeaking);
    textLowQ->setVisible(lowPeaking);
    highQ->setVisible(highPeaking);
    textHighQ->setVisible(highPeaking);
}

void MultiCommonMasterFXEQ::appendHandleTarget(CPopupDial* knob, int band) {
    HandleTargets<MultiCommonMasterFXEQ>::append(this, bands, knob, band,
                                                 &MultiCommonMasterFXEQ::targetPopupOpened,
                                                 &MultiCommonMasterFXEQ::targetPopupClosed);
}

void MultiCommonMasterFXEQ::appendHandleTarget(CTextSlider* readout, int band) {
    HandleTargets<MultiCommonMasterFXEQ>::append(this, bands, readout, band);
}

bool MultiCommonMasterFXEQ::eventFilter(QObject* watched, QEvent* event) {
    bands.filter(watched, event);
    return false;
}

void MultiCommonMasterFXEQ::targetPopupOpened(CPopupDial* knob) {
    bands.popupOpened(knob);
}

void MultiCommonMasterFXEQ::targetPopupClosed(CPopupDial* knob) {
    bands.popupClosed(knob);
}

void MultiCommonMasterFXEQ::bandChanged(int band) {
    masterEq->setSpotlight(band);
    showStateHandle(band);
}

void MultiCommonMasterFXEQ::showStateHandle(int band) {
    showBandMark(*marker, master_eq_handles::handleInfoArray(), band);
}
