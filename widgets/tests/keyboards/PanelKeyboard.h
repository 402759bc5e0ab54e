#pragma once

#include "widgets/keyboards/CKeyboard.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <cstdlib>

// The keyboard as the keyboard panel's form sets it up: 88 keys from note 21 to note 108 on a
// 677 x 59 widget, with the panel's colours.
namespace panel_keyboard {

inline const QColor kPush(0, 255, 255);
inline const QColor kSelect(110, 64, 0);
inline const QColor kSelectOn(255, 180, 80);
inline const QColor kElementOn(0, 153, 204);
inline const QColor kDisabled(51, 51, 51);

inline void configure(CKeyboard& keyboard) {
    keyboard.setGeometry(0, 0, 677, 59);
    keyboard.setNoteNumMin(21);
    keyboard.setNoteNumMax(108);
    keyboard.setVelocityMin(0);
    keyboard.setVelocityMax(127);
    keyboard.setOctaveWidth(91);
    keyboard.setWhiteKeySize(QSize(13, 55));
    keyboard.setBlackKeySize(QSize(10, 32));
    keyboard.pushKeyColor = kPush;
    keyboard.elementSelectKeyColor = kSelect;
    keyboard.setElementSelectOnKeyColor(kSelectOn);
    keyboard.elementOnKeyColor = kElementOn;
    keyboard.elementOnKeyColorAlpha = 127;
    keyboard.disableKeyColor = kDisabled;
    keyboard.disableKeyColorAlpha = 179;
}

// The widget point that the keyboard takes for the key point p: mouse positions count one
// pixel to the left and three up.
inline QPoint at(const QPoint& p) {
    return p + QPoint(1, 3);
}

// A pixel inside the lower part of a white key, or the middle of a black key, where drawKey
// fills it.
inline QPoint inside(const CKeyboard& keyboard, int note) {
    QRect upper;
    QRect lower;
    keyboard.getKeyRectangles(note, upper, lower);
    return lower.isEmpty() ? upper.center() : lower.center();
}

// The keyboard's picture as its paint event draws it.
inline QImage picture(CKeyboard& keyboard) {
    QImage image(keyboard.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    keyboard.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// A translucent colour as a picture keeps it: each component within one step of rounding.
inline bool near(const QColor& shown, const QColor& expected) {
    const auto close = [](int a, int b) { return std::abs(a - b) <= 1; };
    return close(shown.red(), expected.red()) && close(shown.green(), expected.green()) &&
           close(shown.blue(), expected.blue()) && close(shown.alpha(), expected.alpha());
}

} // namespace panel_keyboard
