#pragma once

#include <QRect>

class CBgFrame;
class CExpress;
class COnOffButton;
class CPluralButtons;
class CRadioButton;
class CVPopup;
class QFrame;
class QWidget;

// The looks the add-on's forms give their controls, one table row per popup style.
namespace sync_form {

struct PopupStyle {
    QRect selectRect;
    QRect spinRect;
    QPoint textOffset;
    QRect popupGeometry;
    int popupItems; // 0: the popup's own
    const char* background;
    const char* itemUp;
    const char* itemDown;
    bool trim;
};

// The panel's port popups and its device-number popup.
extern const PopupStyle kPortPopup;
extern const PopupStyle kDevicePopup;
// The Setup dialog's popups.
extern const PopupStyle kPopupL5;
extern const PopupStyle kPopupM;
extern const PopupStyle kPopupM5;
// The hardware utility's small and small five-line popups.
extern const PopupStyle kPopupS;
extern const PopupStyle kPopupSM5;

void applyPopupStyle(CVPopup* popup, const PopupStyle& style);
// Two frames of ":/img/kolq_nsw_2_l.png", switched on press.
void applyRadioStyle(CRadioButton* button);
// Checkable, both triggers on press, the "Off" / "On" strip.
void applyOnOffStyle(COnOffButton* button);

// The forms' controls, named and placed in their parent, with the looks above.
CRadioButton* radio(QWidget* parent, const char* name, const QRect& at);
COnOffButton* onOff(QWidget* parent, const char* name, const QRect& at);
CVPopup* popup(QWidget* parent, const char* name, const QRect& at, const PopupStyle& style);

// The initialise dialogs' template and output-template popups.
extern const PopupStyle kTemplatePopup;
// The small list (the add-on's own images: the editor's shared copies belong to another add-on).
extern const PopupStyle& kOutputPopup;

// A dialog's frame as every form sets it: the object name unless it has one, 1014 x 655, the
// forms' font at 6 points and no context menu.
void setupDialogFrame(QFrame* dialog, const char* name);
CBgFrame* background(QWidget* parent, const char* name, const QRect& at, const char* image);
// A plain button from a two-state image.
COnOffButton* pushButton(QWidget* parent, const char* name, const QRect& at, const char* image);
// The frame that glows around a dialog's Enter button.
CExpress* enterFrame(QWidget* parent, const QRect& at);
// A checkable 15 x 15 switch without focus, switched on press.
COnOffButton* checkSwitch(QWidget* parent, const char* name, const QRect& at);
// A row of count switches, 29 pixels apart, unbound.
CPluralButtons* switchRow(QWidget* parent, const char* name, const QRect& at, int count);

} // namespace sync_form
