/*
 * Lays out the master effect and master EQ page and binds its controls to the multi's parameters.
 * The knobs and readouts form a grid of rows (frequency, gain, Q) by bands, described by constant
 * tables of member pointers, names and row settings. setupUi creates the grid and stores each
 * control through its table entry; retranslateUi then reaches the same controls through knob() and
 * readout() and binds them. The curve is bound to a joined list of the bands' addresses, so it
 * shares its parameters with the grid.
 */
#include "addons/mainEditor/editors/multicommon/MultiCommonMasterFXEQForm.h"

#include "addons/mainEditor/editors/multicommon/MultiCommonPageForm.h"
#include "addons/mainEditor/mixers/part/MixerFormParts.h"
#include "utilities/widgets/SharpGround.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/curves/CMasterEqCurve.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/text/CTextSlider.h"

#include <QFrame>
#include <QMetaObject>
#include <QPalette>
#include <QPixmap>

namespace {

using Form = Ui::MultiCommonMasterFXEQ;
constexpr const char* kContext = "MultiCommonMasterFXEQ";
constexpr int kBands = Form::kBands;

// The controls of each row, band by band from the low band up.
using KnobRow = std::array<CPopupDial * Form::*, kBands>;
using TextRow = std::array<CTextSlider * Form::*, kBands>;
// Indexed by row first, then band. The row order must match kRowSpecs and the values of Row, as
// one row number indexes all of them.
constexpr std::array<KnobRow, Form::kRows> kKnobs{{
    {&Form::lowFreq, &Form::lowMidFreq, &Form::midFreq, &Form::highMidFreq, &Form::highFreq},
    {&Form::lowGain, &Form::lowMidGain, &Form::midGain, &Form::highMidGain, &Form::highGain},
    {&Form::lowQ, &Form::lowMidQ, &Form::midQ, &Form::highMidQ, &Form::highQ},
}};
// Same order as kKnobs: a readout and its knob have the same row and band, and through them the
// same address.
constexpr std::array<TextRow, Form::kRows> kTexts{{
    {&Form::textLowFreq, &Form::textLowMidFreq, &Form::textMidFreq, &Form::textHighMidFreq,
     &Form::textHighFreq},
    {&Form::textLowGain, &Form::textLowMidGain, &Form::textMidGain, &Form::textHighMidGain,
     &Form::textHighGain},
    {&Form::textLowQ, &Form::textLowMidQ, &Form::textMidQ, &Form::textHighMidQ, &Form::textHighQ},
}};

// Object name stems by band; with a row's suffix they give the member's own name, such as "lowMid"
// + "Gain".
constexpr std::array<const char*, kBands> kBandNames{"low", "lowMid", "mid", "highMid", "high"};
constexpr std::array<const char*, kBands> kTextNames{"textLow", "textLowMid", "textMid",
                                                     "textHighMid", "textHigh"};

// What a row is: its name, the knob's picture and y, the readout's format and the unit its
// display text drops.
struct RowSpec {
    // Completes both object names of a row: "Freq" makes "lowFreq" for the knob and "textLowFreq"
    // for the readout.
    const char* suffix;
    const char* knobImage;
    int y;
    const char* format;
    // Null where the display text has no unit to drop, as for Q; the replacement is then not set
    // at all.
    const char* unit;
    // The address part before the band number, which counts from 1.
    const char* parameter;
};
constexpr std::array<RowSpec, Form::kRows> kRowSpecs{{
    {"Freq", "common/kolq_knb_l_left.png", 391, "%g", "Hz$", "kEqFrequency"},
    {"Gain", "common/kolq_knb_l_center.png", 442, "%.0f", "dB$", "kEqGain"},
    {"Q", "common/kolq_knb_l_left.png", 493, "%.1f", nullptr, "kEqQ"},
}};

// Left edge of a band's knobs, with band counted from 0: band 3 stands at 179 + 66 x 3 = 377.
int columnX(int band) {
    return 179 + 66 * band;
}

// Returns an owning array, not a pointer: constData() on the temporary stays valid until the full
// expression that uses it ends, and must not be kept longer.
QByteArray name(const char* stem, const char* suffix) {
    return QByteArray(stem) + suffix;
}

// Creates one button of a shape pair. The two buttons of a pair differ in place, picture and on
// value; the on value is what tells them apart, since both are bound to the same parameter.
CRadioButton* shapeButton(QFrame* group, const char* objectName, int x, int onValue,
                          const char* image) {
    auto* button = new CRadioButton(group, objectName);
    button->setObjectName(QLatin1String(objectName));
    // Coordinates are relative to the group: buttons 28 wide at x 0 and 31 fill its 59 pixels with
    // a gap of 3.
    button->setGeometry(x, 0, 28, 11);
    button->setOnValue(onValue);
    button->setnSubImages(2);
    button->setCombinedImage(QPixmap(QLatin1String(":/img/editor/") + QLatin1String(image)));
    button->setUndoEnable(true);
    button->setFocusPolicy(Qt::ClickFocus);
    button->setOnTrigger(CRadioButton::buttonPush);
    return button;
}

void setupCurve(CMasterEqCurve* curve) {
    curve->setBandCount(kBands);
    curve->setHandleImage(QPixmap(QStringLiteral(":/img/editor/kolq_mkr_eq_5.png")));
    curve->setProperty("nHandleImages", kBands);
    curve->setCrossLrCursorPixmap(QPixmap(QStringLiteral(":/img/editor/kolq_cur_crs_x.png")));
    curve->setCrossLrCursorPixmapCount(3);
    curve->setCrossUpDownCursorPixmap(QPixmap(QStringLiteral(":/img/editor/kolq_cur_crs_y.png")));
    curve->setCrossUpDownCursorPixmapCount(3);
    curve->setUpDownCursorPixmap(QPixmap(QStringLiteral(":/img/editor/kolq_cur_up_dow.png")));
    curve->setUpDownCursorPixmapCount(3);
    curve->setCrossCursorPixmap(QPixmap(QStringLiteral(":/img/editor/kolq_cur_crs_scale.png")));
    curve->setCrossCursorPixmapCount(16);
    // The two points are corners that both belong to the area: it is 352 - 18 + 1 = 335 wide and
    // 88 - 10 + 1 = 79 high, inside a curve of 364 by 103.
    curve->setGraphArea(QRect(QPoint(18, 10), QPoint(352, 88)));
    curve->setGainMin(-24);
    curve->setGainMax(24);
    curve->setRealgainMin(-12);
    curve->setRealgainMax(12);
    curve->setRatioValue(3.8);
}

// The curve's list: gain, frequency, Q and shape of each band; the middle bands have no shape.
QString curveAddresses() {
    QString list;
    for (int band = 1; band <= kBands; ++band) {
        const QString n = QString::number(band);
        const QString block = QStringLiteral("00kMultiMasterEqParam8/");
        // The separator goes before every band but the first, so the list does not begin with an
        // empty entry.
        if (band > 1)
            list += QLatin1Char(';');
        // The separator after Q is written even when no shape follows. Bands 3 and 4 thus keep an
        // empty fourth entry, and the entries of the bands after them stay in step at four per
        // band.
        list += block + QStringLiteral("kEqGain") + n + QLatin1Char(';') + block +
                QStringLiteral("kEqFrequency") + n + QLatin1Char(';') + block +
                QStringLiteral("kEqQ") + n + QLatin1Char(';');
        if (band == 1 || band == 2 || band == 5)
            list += block + QStringLiteral("kEqShape") + n;
    }
    return list;
}

} // namespace

namespace Ui {

// Creates the controls in three steps: the effect frame with its switch, the curve with the shape
// buttons, then the grid. Binding comes after them all.
void MultiCommonMasterFXEQ::setupUi(QWidget* page) {
    multicommon_form::setupPage(page, kContext, ":/img/editor/kolq_bak_mst_fx_eq.png");

    masterFXBackground = mixer_form::group(page, "masterFXBackground", QRect(6, 17, 503, 194));
    QPalette palette = masterFXBackground->palette();
    // The picture becomes the brush of the frame's own background role, and a child widget paints
    // that brush itself only with autoFillBackground on.
    palette.setBrush(masterFXBackground->backgroundRole(),
                     QPixmap(QStringLiteral(":/img/editor/kolq_bak_efc_detail_mul_com.png")));
    masterFXBackground->setPalette(palette);
    masterFXBackground->setAutoFillBackground(true);
    NS_Utilities_vst_rack_qx::keepGroundPictureSharp(masterFXBackground);

    // This place is provisional: the editor's constructor moves the switch into
    // masterFXBackground, with a new geometry relative to that frame.
    masterOnOff = mixer_form::pressSwitch(page, "masterOnOff", QRect(107, 18, 28, 11),
                                          "common/kolq_nsw_1_l.png");
    masterOnOff->setUndoEnable(true);
    masterOnOff->setFocusPolicy(Qt::NoFocus);

    masterEq = new CMasterEqCurve(page, "masterEq");
    masterEq->setObjectName(QStringLiteral("masterEq"));
    masterEq->setGeometry(145, 236, 364, 103);
    setupCurve(masterEq);

    // Each shape group starts 14 pixels left of its band's column: 179 - 14 = 165 for the low
    // band, 443 - 14 = 429 for the high one.
    lowShapeButtonGroup = mixer_form::group(page, "lowShapeButtonGroup", QRect(165, 355, 59, 11));
    // On value 1 is the peaking shape: the editor shows the band's Q knob and readout while this
    // button is checked, and hides them for the shelving button with value 0.
    lowShape1 =
        shapeButton(lowShapeButtonGroup, "lowShape1", 0, 1, "kolq_nsw_mst_fx_eq_shape_1.png");
    lowShape2 =
        shapeButton(lowShapeButtonGroup, "lowShape2", 31, 0, "kolq_nsw_mst_fx_eq_shape2.png");
    highShapeButtonGroup = mixer_form::group(page, "highShapeButtonGroup", QRect(429, 355, 59, 11));
    highShape1 =
        shapeButton(highShapeButtonGroup, "highShape1", 0, 1, "kolq_nsw_mst_fx_eq_shape_1.png");
    highShape2 =
        shapeButton(highShapeButtonGroup, "highShape2", 31, 0, "kolq_nsw_mst_fx_eq_shape_3.png");

    // Row 1, band 3 gives the knob "highMidGain" at (377, 442) and the readout "textHighMidGain"
    // at (407, 443).
    for (int row = 0; row < kRows; ++row) {
        const RowSpec& spec = kRowSpecs[static_cast<std::size_t>(row)];
        for (int band = 0; band < kBands; ++band) {
            const auto b = static_cast<std::size_t>(band);
            const int x = columnX(band);
            CPopupDial* dial = mixer_form::knob(page, name(kBandNames[b], spec.suffix).constData(),
                                                QRect(x, spec.y, 31, 31), spec.knobImage);
            this->*kKnobs[static_cast<std::size_t>(row)][b] = dial;
            CTextSlider* text =
                mixer_form::levelText(page, name(kTextNames[b], spec.suffix).constData(),
                                      QRect(x + 30, spec.y + 1, 32, 10));
            text->setFormatLabel(QLatin1String(spec.format));
            if (spec.unit) {
                text->setReplaceBefore(QLatin1String(spec.unit));
                text->setReplaceAfter(QString());
            }
            // A typed number picks the value whose display shows the nearest number: the
            // values are steps of the instrument's tables, not hertz or decibels.
            text->setUseTableId(true);
            text->setConvertK(row == Freq);
            this->*kTexts[static_cast<std::size_t>(row)][b] = text;
        }
    }
    // The grid must be complete here, because binding fetches every knob and readout from the
    // members filled above.
    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

// Gives each control its parameter address. Controls that show one value get the same address:
// both buttons of a shape pair, a knob and its readout, and the curve along with them.
void MultiCommonMasterFXEQ::retranslateUi(QWidget*) {
    mixer_form::bind(masterOnOff, kContext, "00kMultiMasterEffectParam8/kOnOff");
    mixer_form::bind(masterEq, kContext, curveAddresses());
    // The low band is number 1 and the high band number 5 in the addresses, hence kEqShape1 and
    // kEqShape5.
    for (CRadioButton* low : {lowShape1, lowShape2})
        mixer_form::bind(low, kContext, "00kMultiMasterEqParam8/kEqShape1");
    for (CRadioButton* high : {highShape1, highShape2})
        mixer_form::bind(high, kContext, "00kMultiMasterEqParam8/kEqShape5");
    for (int row = 0; row < kRows; ++row)
        for (int band = 0; band < kBands; ++band) {
            // Bands count from 0 in the tables but from 1 in the addresses: the Q row of band 4
            // becomes "00kMultiMasterEqParam8/kEqQ5".
            const QString address =
                QStringLiteral("00kMultiMasterEqParam8/") +
                QLatin1String(kRowSpecs[static_cast<std::size_t>(row)].parameter) +
                QString::number(band + 1);
            mixer_form::bind(knob(band, static_cast<Row>(row)), kContext, address);
            mixer_form::bind(readout(band, static_cast<Row>(row)), kContext, address);
        }
}

// Neither index is checked: band must be 0 to kBands - 1 and row below kRows. The result is
// meaningful once setupUi has stored the controls.
CPopupDial* MultiCommonMasterFXEQ::knob(int band, Row row) const {
    return this->*kKnobs[static_cast<std::size_t>(row)][static_cast<std::size_t>(band)];
}

// The readout beside knob(band, row), under the same limits on both indices.
CTextSlider* MultiCommonMasterFXEQ::readout(int band, Row row) const {
    return this->*kTexts[static_cast<std::size_t>(row)][static_cast<std::size_t>(band)];
}

} // namespace Ui
