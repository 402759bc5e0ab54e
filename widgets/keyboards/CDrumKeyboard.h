#pragma once

#include "widgets/keyboards/CKeyboard.h"

// The keyboard as a chooser of drum keys: every click switches the element key it hits (also
// above or below the keys) on or off and plays the note, a drag paints the same state over the
// keys it crosses, and only the switched-on keys and the sounding notes are drawn. Used
// unbound, so the element states are the keyboard's own. Qt class name "CDrumKeyboard".
class CDrumKeyboard : public CKeyboard {
    Q_OBJECT

public:
    explicit CDrumKeyboard(QWidget* parent = nullptr, const char* name = nullptr);

    void repaintScreenPrimitive(QPainter& painter) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

using CDrumKeyboard_vst_rack_qx = CDrumKeyboard;
