#include "addons/mainEditor/editors/effect/EffectParamSuperClassForm.h"

#include "addons/mainEditor/mixers/part/MixerFormParts.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CTextSlider.h"

#include <QMetaObject>
#include <QStackedWidget>

namespace Ui {

namespace {

const QString kTrimMarker = QStringLiteral("\uFB02");
const QColor kValueColor(204, 102, 0);

QPixmap image(const char* path) {
    return QPixmap(QLatin1String(path));
}

QByteArray numbered(const char* stem, int n) {
    return QByteArray(stem) + QByteArray::number(n);
}

// The left column stands in a frame of its own, as the page's parameters do beside it: its lists
// keep two pixels of ground inside the frame's line on either side, so they stand three pixels
// in and three narrower than the frame's bare column would give them.
constexpr int kColumnX = 4;
constexpr int kColumnWidth = 121;
constexpr int kSpinWidth = 17;

// What both popups of the left column share.
CVPopup* columnPopup(QWidget* page, const char* name, int y, const char* list) {
    CVPopup* box = mixer_form::popup(page, name, QRect(kColumnX, y, kColumnWidth, 17), list,
                                     "common/kolq_pdm_arw_up_l.png",
                                     "common/kolq_pdm_arw_dow_l.png", "common/kolq_nsw_incdec.png");
    box->setSpinRect(QRect(kColumnWidth - kSpinWidth, 0, kSpinWidth, 17));
    box->setSelectRect(QRect(0, 3, kColumnWidth - kSpinWidth, 11));
    box->setTextOffset(QPoint(8, 1));
    box->setForegroundColor(kValueColor);
    box->setPopupForegroundColor(QColor(153, 153, 153));
    box->setOddLineColor(QColor(31, 31, 31));
    box->setEvenLineColor(QColor(58, 58, 58));
    box->setSelectForegroundColor(Qt::white);
    box->setSelectBackgroundColor(QColor(255, 102, 0));
    box->setFocusForegroundColor(Qt::white);
    box->setFocusBackgroundColor(QColor(3, 148, 208));
    return box;
}

} // namespace

void EffectParamSuperClass::setupUi(QWidget* page) {
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("EffectParamSuperClass"));
    page->resize(503, 194);
    mixer_form::setFormFont(page);
    page->setFocusPolicy(Qt::ClickFocus);

    effectTitleLabel = mixer_form::express(page, "effectTitleLabel", QRect(5, 0, 498, 13));
    effectCategory = mixer_form::clickArea(page, "effectCategory", QRect(kColumnX + 8, 25, 99, 12));
    effectCategory->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    effectCategory->setForegroundColor(kValueColor);

    effectType = columnPopup(page, "effectType", 50, "common/kolq_pdm_ll.png");
    effectType->setLoop(false);
    mixer_form::categoryLook(effectType);
    effectPreset = columnPopup(page, "effectPreset", 78, "common/kolq_pdm_l.png");
    effectPreset->setPopupGeometry(QRect(-2, -78, 129, 173));

    stackParamAddOn = new QStackedWidget(page);
    stackParamAddOn->setObjectName(QStringLiteral("stackParamAddOn"));
    stackParamAddOn->setGeometry(128, 13, 375, 180);
    effectParamBackground = new EffectParamPanel(stackParamAddOn, "effectParamBackground");
    effectParamBackground->setObjectName(QStringLiteral("effectParamBackground"));
    effectParamBackground->setBackgroundPixmap(
        image(":/img/editor/kolq_bak_efc_detail_par_knob.png"));
    effectParamBackground->setCellPixmap(image(":/img/editor/kolq_bak_efc_detail_cell.png"),
                                         image(":/img/editor/kolq_bak_efc_detail_cell_bottom.png"));
    effectAddOnBackground = new CBgFrame(stackParamAddOn, "effectAddOnBackground");
    effectAddOnBackground->setObjectName(QStringLiteral("effectAddOnBackground"));
    stackParamAddOn->addWidget(effectParamBackground);
    stackParamAddOn->addWidget(effectAddOnBackground);

    for (int i = 0; i < kCells; ++i) {
        const int n = i + 1;
        const QPoint cell = EffectParamPanel::cellOrigin(i);
        // 90 wide, the width of the longest names the cells show (18 characters of 5 pixels),
        // from the cell's third pixel: the ink keeps a pixel from the cell's frame on both
        // sides, and the fourth column's title ends inside the 375-pixel panel.
        CExpress* title =
            mixer_form::express(effectParamBackground, numbered("effectTitleParam", n).constData(),
                                QRect(cell + QPoint(2, 3), QSize(90, 8)));
        title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        title->setForegroundColor(Qt::black);
        title->setTrim(true);
        title->setTrimLabel(kTrimMarker);
        effectTitleParam[i] = title;

        CPopupDial* dial = mixer_form::knob(
            effectParamBackground, numbered("effectDialParam", n).constData(),
            QRect(cell + QPoint(1, 13), QSize(23, 23)), "common/kolq_knb_s_indicator_off.png");
        dial->setOrientation(Qt::Horizontal);
        dial->setTableId(5);
        dial->setTrimLabel(kTrimMarker);
        // The pop-up shows the number without its unit.
        dial->setReplaceBefore(QStringLiteral("([-+0-9.]+k{0,1})(ms|Hz|dB|deg)$"));
        dial->setReplaceAfter(QStringLiteral("\\1"));
        effectDialParam[i] = dial;

        auto* text =
            new CTextSlider(effectParamBackground, numbered("effectTextParam", n).constData());
        text->setObjectName(QLatin1String(numbered("effectTextParam", n)));
        text->setGeometry(QRect(cell + QPoint(24, 14), QSize(66, 10)));
        text->setOrientation(Qt::Horizontal);
        text->setTrim(true);
        text->setTrimLabel(kTrimMarker);
        text->setForegroundColor(kValueColor);
        text->setAlignment(Qt::AlignCenter);
        effectTextParam[i] = text;
    }
    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void EffectParamSuperClass::retranslateUi(QWidget*) {}

} // namespace Ui
