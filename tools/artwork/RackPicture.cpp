#include "tools/artwork/RackPicture.h"

#include "tools/artwork/Drawing.h"
#include "tools/artwork/Palette.h"

namespace Artwork {

namespace P = Palette;

namespace {

const QColor kFace(74, 76, 80);
const QColor kEar(58, 60, 63);
const QColor kEdgeLight(112, 114, 118);
const QColor kEdgeDark(30, 31, 33);
const QColor kKnob(38, 39, 41);

// A round dial seen from the front, its pointer turned by the given number of eighths from
// straight up (negative to the left).
void dial(QPainter& p, const QPoint& centre, int radius, int eighths) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kEdgeLight, 1));
    p.setBrush(kKnob);
    p.drawEllipse(QPointF(centre) + QPointF(0.5, 0.5), radius, radius);
    p.translate(QPointF(centre) + QPointF(0.5, 0.5));
    p.rotate(45.0 * eighths);
    p.setPen(QPen(P::White, 1.5));
    p.drawLine(QPointF(0, -radius + 2), QPointF(0, -radius / 2.0));
    p.restore();
}

} // namespace

void drawRackUnit(QPainter& p, const QRect& r) {
    const int h = r.height();
    const int ear = h * 3 / 10;
    // The case: its face between the two ears, lit from above.
    Drawing::bevel(p, r, kFace, false);
    for (const QRect& e :
         {QRect(r.left(), r.top(), ear, h), QRect(r.right() - ear + 1, r.top(), ear, h)}) {
        Drawing::bevel(p, e, kEar, false);
        // Two oblong mounting holes in each ear.
        for (const int y : {r.top() + h / 5, r.bottom() - h / 5 - 3})
            p.fillRect(QRect(e.left() + ear / 4, y, ear / 2, 4), kEdgeDark);
    }
    const int left = r.left() + ear + h / 6;
    const int right = r.right() - ear - h / 6;
    // The display: a dark window set into the face with a lit line of status marks.
    const QRect display(left, r.top() + h / 5, (right - left) / 4, h * 3 / 5);
    Drawing::bevel(p, display.adjusted(-1, -1, 1, 1), kEdgeDark, true);
    p.fillRect(display, P::colour("lcd"));
    for (int x = display.left() + 6; x + 8 < display.right() - 4; x += 12)
        p.fillRect(QRect(x, display.top() + 6, 8, 3), P::Info);
    p.fillRect(QRect(display.left() + 6, display.center().y(), display.width() / 2, 2),
               P::Lit.darker(160));
    // The dials: a row of seven beside the display.
    const int radius = h / 5;
    const int dialsLeft = display.right() + h / 2;
    const int pitch = radius * 3;
    const int eighths[] = {-2, -1, 0, 1, 2, 0, -1};
    int x = dialsLeft;
    for (const int turn : eighths) {
        dial(p, QPoint(x + radius, r.top() + h * 2 / 5), radius, turn);
        x += pitch;
    }
    // The volume dial, larger, between the dials and the power switch.
    dial(p, QPoint(right - h * 2, r.center().y()), h / 4, 1);
    // The keys under the dials, one lit, and the power switch with its lamp at the right end.
    for (int i = 0; i < 7; ++i) {
        const QRect key(dialsLeft + i * pitch, r.bottom() - h / 4 - 2, radius * 2, h / 8 + 2);
        Drawing::bevel(p, key, i == 0 ? P::Accent : kKnob, false);
    }
    const QRect power(right - h / 3, r.top() + h / 3, h / 3, h / 3);
    Drawing::bevel(p, power, kKnob, false);
    Drawing::lamp(p, QRect(power.left() - h / 4, power.top(), h / 6, h / 6), true, P::Lit);
}

} // namespace Artwork
