#pragma once

#include "addons/formcheck/FormCheck.h"

#include <QImage>
#include <QPoint>
#include <QRect>

// Where a text's ink lies: its pixels as its font draws them, for the rules that look at the
// ink rather than the line box (a text's first pixel may stand a pixel or two inside its box).
namespace form_check {

struct TextInk {
    QImage mask;   // the text drawn alone: a pixel with any alpha is ink
    QPoint origin; // where the mask's top left lies in the form
    QRect bounds;  // the ink's own bounds in the form; empty for a text with no ink

    bool at(const QPoint& p) const {
        const QPoint in = p - origin;
        return mask.rect().contains(in) &&
               qAlpha(reinterpret_cast<const QRgb*>(mask.constScanLine(in.y()))[in.x()]) != 0;
    }
};

// A background's caption row is drawn as the generator draws it into the picture; another text
// at its line box's baseline in its font.
TextInk inkOf(const FormText& t);

// The y of the text's baseline in the form.
int baselineOf(const FormText& t);

} // namespace form_check
