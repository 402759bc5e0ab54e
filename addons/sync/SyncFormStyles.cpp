/*
 * Builds the controls of the add-on's forms and gives them their look. The popup styles are
 * constant rows of geometry and image paths, and applyPopupStyle puts one row onto a popup
 * together with the font and colours that the popups share. The factory functions follow one
 * pattern: create the widget with its parent, name it, place it, dress it, and return it without
 * keeping a pointer. No state is held between calls; checkSwitch alone builds on another factory,
 * pushButton, and then changes its result.
 */
#include "addons/sync/SyncFormStyles.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/plural/CPluralButtons.h"
#include "widgets/popups/CVPopup.h"

#include <QColor>
#include <QPixmap>

namespace sync_form {

// Rectangles are x, y, width, height, and the widths within a row depend on each other. spinRect
// starts where selectRect ends, here at 107, so the two cover 107 + 17 = 124 pixels, and
// popupGeometry is 5 wider at 129. The other rows keep the same sums, so a changed width means
// changing all three. This is the one row with trim set.
const PopupStyle kPortPopup{{0, 3, 107, 11},
                            {107, 0, 17, 17},
                            {2, 1},
                            {-2, -78, 129, 173},
                            0,
                            ":/img/kolq_pdm_l.png",
                            ":/img/kolq_pdm_arw_up_l.png",
                            ":/img/kolq_pdm_arw_dow_l.png",
                            true};
// Equal to kPopupS except for popupItems: 13 here sets the property, 0 there leaves it alone.
const PopupStyle kDevicePopup{{0, 3, 37, 11},
                              {37, 0, 17, 17},
                              {7, 1},
                              {-2, -78, 59, 173},
                              13,
                              ":/img/kolq_pdm_s.png",
                              ":/img/kolq_pdm_arw_up_s.png",
                              ":/img/kolq_pdm_arw_dow_s.png",
                              false};
// The shorter list is 77 high from y -30, where the long one is 173 high from y -78. Only the
// background is an image of its own; the arrows are those of kPortPopup.
const PopupStyle kPopupL5{{0, 3, 107, 11},
                          {107, 0, 17, 17},
                          {8, 1},
                          {-2, -30, 129, 77},
                          5,
                          ":/img/kolq_pdm_l5.png",
                          ":/img/kolq_pdm_arw_up_l.png",
                          ":/img/kolq_pdm_arw_dow_l.png",
                          false};
const PopupStyle kPopupM{{0, 3, 77, 11},
                         {77, 0, 17, 17},
                         {8, 1},
                         {-2, -78, 99, 173},
                         0,
                         ":/img/kolq_pdm_m.png",
                         ":/img/kolq_pdm_arw_up_m.png",
                         ":/img/kolq_pdm_arw_dow_m.png",
                         false};
const PopupStyle kPopupM5{{0, 3, 77, 11},
                          {77, 0, 17, 17},
                          {8, 1},
                          {-2, -30, 99, 77},
                          0,
                          ":/img/kolq_pdm_m5.png",
                          ":/img/kolq_pdm_arw_up_m.png",
                          ":/img/kolq_pdm_arw_dow_m.png",
                          false};
const PopupStyle kPopupS{{0, 3, 37, 11},
                         {37, 0, 17, 17},
                         {7, 1},
                         {-2, -78, 59, 173},
                         0,
                         ":/img/kolq_pdm_s.png",
                         ":/img/kolq_pdm_arw_up_s.png",
                         ":/img/kolq_pdm_arw_dow_s.png",
                         false};
const PopupStyle kPopupSM5{{0, 3, 55, 11},
                           {55, 0, 17, 17},
                           {8, 1},
                           {-2, -30, 77, 77},
                           5,
                           ":/img/kolq_pdm_sm5.png",
                           ":/img/kolq_pdm_arw_up_sm.png",
                           ":/img/kolq_pdm_arw_dow_sm.png",
                           false};

// Has the rectangles and images of kPortPopup; it differs in the text offset, 8 instead of 2, and
// in not trimming.
const PopupStyle kTemplatePopup{{0, 3, 107, 11},
                                {107, 0, 17, 17},
                                {8, 1},
                                {-2, -78, 129, 173},
                                0,
                                ":/img/kolq_pdm_l.png",
                                ":/img/kolq_pdm_arw_up_l.png",
                                ":/img/kolq_pdm_arw_dow_l.png",
                                false};
// A reference, not a copy: an edit to kPopupS changes the output popups too.
const PopupStyle& kOutputPopup = kPopupS;

// Many values are set through properties found by name at run time. A misspelt name still
// compiles, and QObject then just stores a dynamic property of that name, so the strings must
// match the names CVPopup declares.
void applyPopupStyle(CVPopup* popup, const PopupStyle& style) {
    // The 8 belongs to the family name; the size is the 6 points set next.
    QFont font(QStringLiteral("KORAL QX font 8"));
    font.setPointSize(6);
    popup->setFont(font);
    popup->setFocusPolicy(Qt::ClickFocus);
    popup->setOrientation(Qt::Horizontal);
    popup->setProperty("trim", style.trim);
    // Styles that do not trim leave trimAlignment untouched. The explicit Qt::Alignment makes the
    // variant hold the flags type rather than the single enum value.
    if (style.trim)
        popup->setProperty("trimAlignment", QVariant::fromValue(Qt::Alignment(Qt::AlignHCenter)));
    popup->setProperty("popupOpacity", 1.0);
    popup->setSpinImage(QPixmap(QStringLiteral(":/img/kolq_nsw_incdec.png")));
    popup->setProperty("selectRect", style.selectRect);
    popup->setProperty("spinRect", style.spinRect);
    popup->setProperty("textOffset", style.textOffset);
    popup->setProperty("popupGeometry", style.popupGeometry);
    // 0 skips the call and nothing resets the property, so applying a style with 0 after one with
    // 5 would leave 5 in place.
    if (style.popupItems > 0)
        popup->setProperty("popupItems", style.popupItems);
    popup->setProperty("foregroundColor", QColor(204, 102, 0));
    popup->setPopupBackgroundPixmap(QPixmap(QLatin1String(style.background)));
    popup->setProperty("popupForegroundColor", QColor(153, 153, 153));
    popup->setProperty("oddLineColor", QColor(31, 31, 31));
    popup->setProperty("evenLineColor", QColor(58, 58, 58));
    popup->setProperty("selectForegroundColor", QColor(255, 255, 255));
    popup->setProperty("selectBackgroundColor", QColor(255, 102, 0));
    popup->setProperty("focusForegroundColor", QColor(255, 255, 255));
    popup->setProperty("focusBackgroundColor", QColor(3, 148, 208));
    // A path that is not among the resources gives a null pixmap without an error, so a renamed
    // image shows up only as a missing picture.
    popup->setItemUpImage(QPixmap(QLatin1String(style.itemUp)));
    popup->setItemDownImage(QPixmap(QLatin1String(style.itemDown)));
}

void applyRadioStyle(CRadioButton* button) {
    button->setCombinedImage(QPixmap(QStringLiteral(":/img/kolq_nsw_2_l.png")));
    // The states share one picture, so this count has to match the image file.
    button->setnSubImages(2);
    button->setOnTrigger(CRadioButton::buttonPush);
}

void applyOnOffStyle(COnOffButton* button) {
    button->setCheckable(true);
    button->setOffStateTrigger(COnOffButton::buttonPush);
    button->setOnStateTrigger(COnOffButton::buttonPush);
    button->setCombinedImage(QPixmap(QStringLiteral(":/img/kolq_nsw_set_off_on.png")));
    button->setnSubImages(2);
}

CRadioButton* radio(QWidget* parent, const char* name, const QRect& at) {
    auto* button = new CRadioButton(parent, name);
    // Set here as well as passed to the constructor, so a lookup by object name works whatever the
    // constructor does with its argument.
    button->setObjectName(QLatin1String(name));
    button->setGeometry(at);
    applyRadioStyle(button);
    return button;
}

COnOffButton* onOff(QWidget* parent, const char* name, const QRect& at) {
    auto* button = new COnOffButton(parent, name);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(at);
    applyOnOffStyle(button);
    return button;
}

CVPopup* popup(QWidget* parent, const char* name, const QRect& at, const PopupStyle& style) {
    auto* list = new CVPopup(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(at);
    // The style is only read during this call, so it need not outlive it.
    applyPopupStyle(list, style);
    return list;
}

void setupDialogFrame(QFrame* dialog, const char* name) {
    // A name given before this call survives; the argument is only the fallback.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QLatin1String(name));
    dialog->resize(1014, 655);
    QFont font(QStringLiteral("KORAL QX font 8"));
    font.setPointSize(6);
    dialog->setFont(font);
    // With this policy Qt defers a context menu request to the parent widget.
    dialog->setContextMenuPolicy(Qt::NoContextMenu);
}

CBgFrame* background(QWidget* parent, const char* name, const QRect& at, const char* image) {
    auto* frame = new CBgFrame(parent, name);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(at);
    frame->setBackgroundPixmap(QPixmap(QLatin1String(image)));
    return frame;
}

COnOffButton* pushButton(QWidget* parent, const char* name, const QRect& at, const char* image) {
    auto* button = new COnOffButton(parent, name);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(at);
    // A click does not latch a state here, although the image still has two frames.
    button->setCheckable(false);
    button->setCombinedImage(QPixmap(QLatin1String(image)));
    button->setnSubImages(2);
    return button;
}

CExpress* enterFrame(QWidget* parent, const QRect& at) {
    auto* frame = new CExpress(parent);
    // The name is fixed, so a second frame in the same parent could not be told apart by name.
    frame->setObjectName(QStringLiteral("frameEnter"));
    frame->setGeometry(at);
    frame->setBackgroundPixmap(QPixmap(QStringLiteral(":/img/kolq_bak_enter.png")));
    return frame;
}

COnOffButton* checkSwitch(QWidget* parent, const char* name, const QRect& at) {
    auto* button = pushButton(parent, name, at, ":/img/kolq_nsw_2_l.png");
    // pushButton has just made the button uncheckable, so this must follow that call.
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setOffStateTrigger(COnOffButton::buttonPush);
    button->setOnStateTrigger(COnOffButton::buttonPush);
    return button;
}

CPluralButtons* switchRow(QWidget* parent, const char* name, const QRect& at, int count) {
    auto* row = new CPluralButtons(parent);
    row->setObjectName(QLatin1String(name));
    row->setGeometry(at);
    row->setButtonImage(QPixmap(QStringLiteral(":/img/kolq_nsw_2_l.png")));
    row->setButtonCount(count);
    // Frames per switch, not switches: a row with a count of 4 still has 2 here.
    row->setSubImages(2);
    row->setStartButtonPoint(QPoint(3, 3));
    row->setVertical(false);
    row->setUndoEnable(true);
    row->setFocusPolicy(Qt::ClickFocus);
    row->setButtonInterval(29);
    row->setNamedAddress(QString());
    return row;
}

} // namespace sync_form
