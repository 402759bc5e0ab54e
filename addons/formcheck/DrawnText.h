#pragma once

#include <QFont>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QString>
#include <vector>

class QObject;
class QWidget;

// The texts a control draws, recorded from its own painting: each text run as the painter laid
// it out, with the font, the line box and the clip in force. A control is drawn as it draws its
// buffer (the widget library's controls), its label (CExpress), or through QWidget::render.
namespace form_check {

struct DrawnText {
    QString text;
    QFont font;
    QRect rect; // the run's line box (advance by ascent plus descent), in the drawer's coordinates
    QRect clip; // the clip in force, or the drawer's whole area when none
    QPointF origin; // where the run's baseline starts, as drawn (a centred run may fall between
                    // pixels)
};

// A picture the drawer puts on itself, as drawn (the part of the pixmap the painter took).
struct DrawnPicture {
    QPixmap pixmap;
    QRect rect; // where it lies, in the drawer's coordinates
};

// What the object draws, in its own coordinates (a widget's, or a label's rectangle).
std::vector<DrawnText> drawnTexts(QObject* object);
std::vector<DrawnPicture> drawnPictures(QObject* object);

} // namespace form_check
