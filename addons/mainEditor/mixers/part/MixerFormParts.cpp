#include "addons/mainEditor/mixers/part/MixerFormParts.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CTextSlider.h"

#include <QCoreApplication>
#include <QFrame>

namespace mixer_form {

namespace {

QPixmap image(const char* path) {
    return QPixmap(QLatin1String(":/img/") + QLatin1String(path));
}

constexpr int kSpinSize = 17;
// The value-text table of the mixers' dials.
constexpr int kDialTableId = 5;

template <class Widget> Widget* place(Widget* widget, const char* name, const QRect& at) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(at);
    return widget;
}

} // namespace

void setFormFont(QWidget* form) {
    QFont font(QStringLiteral("KORAL QX font 8"));
    font.setPointSize(6);
    font.setWeight(QFont::Normal);
    form->setFont(font);
}

QFrame* group(QWidget* parent, const char* name, const QRect& at) {
    auto* frame = place(new QFrame(parent), name, at);
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

CExpress* express(QWidget* parent, const char* name, const QRect& at, const char* picture) {
    auto* label = new CExpress(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(at);
    if (picture)
        label->setBackgroundPixmap(image(picture));
    return label;
}

CExpress* stripText(QWidget* parent, const char* name, const QRect& at) {
    CExpress* label = express(parent, name, at);
    label->setForegroundColor(kStripTextColor);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

CLabelDisplay* clickArea(QWidget* parent, const char* name, const QRect& at) {
    return place(new CLabelDisplay(parent, name), name, at);
}

CPopupDial* knob(QWidget* parent, const char* name, const QRect& at, const char* picture) {
    auto* dial = place(new CPopupDial(parent), name, at);
    QFont font(QStringLiteral("KORAL QX font 7 Bold"));
    font.setPointSize(5);
    dial->setFont(font);
    dial->setFocusPolicy(Qt::ClickFocus);
    dial->setCombinedImage(image(picture));
    dial->setTableId(kDialTableId);
    dial->setnSubImages(121);
    dial->setDisabledImageIndex(-1);
    dial->setPopupImage(image("common/kolq_knb_pop_up.png"));
    dial->setPopupLabelRect(QRect(22, 76, 51, 12));
    dial->setPopupLabelColor(kPopupLabelColor);
    return dial;
}

CPopupDial* partEqGain(QWidget* parent, const char* name, int x) {
    CPopupDial* dial = knob(parent, name, {x, 2, 23, 23}, "common/kolq_knb_s_center.png");
    dial->setReplaceBefore(QStringLiteral("dB$"));
    dial->setReplaceAfter(QString());
    return dial;
}

CFader* levelFader(QWidget* parent, const char* name, const QRect& at) {
    auto* fader = place(new CFader(parent), name, at);
    fader->setOrientation(Qt::Horizontal);
    fader->setStripPixmap(image("common/kolq_sld_level_all.png"));
    // The knob is the strip's 9-pixel cell; the whole strip lies 1 pixel in, 3 down.
    fader->setKnobSlider(QRect(0, 0, 9, 9));
    fader->setEntireSliderSize(QRect(1, 3, 52, 9));
    return fader;
}

CTextSlider* levelText(QWidget* parent, const char* name, const QRect& at) {
    auto* text = place(new CTextSlider(parent, name), name, at);
    text->setOrientation(Qt::Horizontal);
    text->setEditable(true);
    text->setForegroundColor(kValueTextColor);
    text->setAlignment(Qt::AlignCenter);
    text->setFormatLabel(QStringLiteral("%.0f"));
    return text;
}

CTextSlider* levelTextBeside(QWidget* parent, const char* name, const CFader* fader) {
    // The track ends a pixel inside the fader's box: a field from the box's right edge on keeps
    // that pixel of ground between the two, where one over the box's end ran into the track.
    const QRect f = fader->geometry();
    return levelText(parent, name, {f.right() + 1, f.y() + 4, 25, 10});
}

COnOffButton* pressSwitch(QWidget* parent, const char* name, const QRect& at, const char* picture) {
    auto* button = place(new COnOffButton(parent, name), name, at);
    button->setOnStateTrigger(COnOffButton::buttonPush);
    button->setOffStateTrigger(COnOffButton::buttonPush);
    button->setnSubImages(2);
    if (picture) {
        button->setCombinedImage(image(picture));
    } else {
        // A button judges the pointer where its picture lies, or a few rows off when it has
        // none: a clear picture of its own size keeps a thin area clickable where it is.
        QPixmap clear(at.width(), 2 * at.height());
        clear.fill(Qt::transparent);
        button->setCombinedImage(clear);
    }
    return button;
}

CVPopup* popup(QWidget* parent, const char* name, const QRect& at, const char* list, const char* up,
               const char* down, const char* spin) {
    auto* box = place(new CVPopup(parent), name, at);
    popupLook(box, list, up, down, spin);
    return box;
}

void popupLook(CVPopup* box, const char* list, const char* up, const char* down, const char* spin) {
    const QSize size = box->size();
    box->setFocusPolicy(Qt::ClickFocus);
    box->setOrientation(Qt::Horizontal);
    box->setPopupOpacity(1.0);
    box->setPopupBackgroundPixmap(image(list));
    box->setItemUpImage(image(up));
    box->setItemDownImage(image(down));
    // The value text beside the spin arrows (17 x 17 at the right), the list opening upward
    // over the strip.
    const int spinWidth = spin ? kSpinSize : 0;
    if (spin) {
        box->setSpinImage(image(spin));
        box->setSpinRect(QRect(size.width() - kSpinSize, 0, kSpinSize, kSpinSize));
    }
    box->setSelectRect(QRect(0, 3, size.width() - spinWidth, 11));
    box->setTextOffset(QPoint(8, 1));
    box->setPopupGeometry(QRect(-2, -78, size.width() + 5, 173));
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box->setForegroundColor(kValueTextColor);
    box->setPopupForegroundColor(QColor(153, 153, 153));
    box->setOddLineColor(QColor(31, 31, 31));
    box->setEvenLineColor(QColor(58, 58, 58));
    box->setSelectForegroundColor(QColor(255, 255, 255));
    box->setSelectBackgroundColor(QColor(255, 102, 0));
    box->setFocusForegroundColor(QColor(255, 255, 255));
    box->setFocusBackgroundColor(QColor(3, 148, 208));
}

void categoryLook(CVPopup* box) {
    box->setCategorySplit(QStringLiteral(":"));
    box->setTrim(true);
    box->setTrimLabel(QString(QChar(0xFB02)));
    // The list opens over the form, wider than the popup, with a column of categories and a bar
    // that marks the current one.
    box->setCategoryTextOffset(QPoint(0, 1));
    box->setPopupGeometry(QRect(-59, -118, 186, 249));
    box->setPopupItems(17);
    box->setCategoryWidth(38);
    box->setCategoryHSpacer(5);
    box->setCategorizeWidth(3);
    box->setPartitionColor(QColor(120, 120, 120));
    box->setCategorizeColor(QColor(255, 102, 0));
}

void bind(TMemProxy_vst_rack_qx* control, const char* context, const char* address) {
    control->setNamedAddress(QCoreApplication::translate(context, address));
}

void bind(TMemProxy_vst_rack_qx* control, const char* context, const QString& address) {
    control->setNamedAddress(QCoreApplication::translate(context, address.toLatin1().constData()));
}

} // namespace mixer_form
