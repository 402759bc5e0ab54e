#pragma once

#include <QRect>

class CExpress;
class COnOffButton;
class CRadioButton;
class CVPopup;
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
// A button that is not checkable, drawn from a two-frame image (the dialogs' plate buttons).
COnOffButton* pushButton(QWidget* parent, const char* name, const QRect& at, const char* image);
// The frame around a dialog's Enter button, on which the glow runs.
CExpress* enterFrame(QWidget* parent, const QRect& at);

} // namespace sync_form
