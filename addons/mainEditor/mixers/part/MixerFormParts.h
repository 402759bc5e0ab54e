#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class CExpress;
class CFader;
class CLabelDisplay;
class COnOffButton;
class CPopupDial;
class CTextSlider;
class CVPopup;
class QFrame;
class QWidget;
class TMemProxy_vst_rack_qx;

// What every part-mixer form is built from, set up alike in all four forms: the white voice
// texts, the knobs with their pop-up, the level fader and its typed value, the switches that
// act at the press, the value popups.
namespace mixer_form {

inline const QColor kValueTextColor{204, 102, 0};
inline const QColor kStripTextColor{255, 255, 255};
inline const QColor kPopupLabelColor{51, 254, 255};

// The forms' own font: "KORAL QX font 8" at point size 6.
void setFormFont(QWidget* form);

QFrame* group(QWidget* parent, const char* name, const QRect& at);
// A light label; with an image path, showing that picture.
CExpress* express(QWidget* parent, const char* name, const QRect& at, const char* image = nullptr);
// A white text, left-aligned and vertically centred.
CExpress* stripText(QWidget* parent, const char* name, const QRect& at);
CLabelDisplay* clickArea(QWidget* parent, const char* name, const QRect& at);
// A knob of 121 pictures with the pop-up of the mixers.
CPopupDial* knob(QWidget* parent, const char* name, const QRect& at, const char* image);
// A part EQ gain's knob at x on a strip's row, its pop-up showing the gain without the unit.
CPopupDial* partEqGain(QWidget* parent, const char* name, int x);
CFader* levelFader(QWidget* parent, const char* name, const QRect& at);
CTextSlider* levelText(QWidget* parent, const char* name, const QRect& at);
// A level fader's value text, right of the fader on its track's line.
CTextSlider* levelTextBeside(QWidget* parent, const char* name, const CFader* fader);
// An on/off switch of two pictures that switches at the press; no image: an invisible area,
// hit exactly where it lies.
COnOffButton* pressSwitch(QWidget* parent, const char* name, const QRect& at,
                          const char* image = nullptr);
// A value popup; up and down are the list's arrow pictures.
CVPopup* popup(QWidget* parent, const char* name, const QRect& at, const char* list, const char* up,
               const char* down, const char* spin = nullptr);
// Gives a popup of the form its look for its size: the list and arrow pictures, the spin part
// at the right, the value text in the field beside it and the list opening over the form.
void popupLook(CVPopup* box, const char* list, const char* up, const char* down,
               const char* spin = "common/kolq_nsw_incdec.png");
// The look of a popup of effect types shown as "category:type": trimmed, its list a column of
// categories beside seventeen types.
void categoryLook(CVPopup* box);

// The named address of a control, passed through the translation with the form's class name as
// context (the untranslated text is the address itself).
void bind(TMemProxy_vst_rack_qx* control, const char* context, const char* address);
void bind(TMemProxy_vst_rack_qx* control, const char* context, const QString& address);

} // namespace mixer_form
