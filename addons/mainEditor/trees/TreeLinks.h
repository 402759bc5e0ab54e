#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

class CExpress;
class QWidget;

// The drawing rules every tree follows: page images swap their "_off" and "_on" names, and a
// line joins the checked tab to the checked page.
namespace TreeLinks {

// The folder of the trees' images.
QString imagePath(const QString& name);
// The trees' image of that name (null when there is none). The images are compiled in and never
// change, so the pixmap cache is asked by the path alone: a pixmap loaded from a path asks it by
// the file's time and size as well, two look-ups of the file for every state a tab shows.
QPixmap image(const QString& name);
// name with every "_off" turned into "_on" (on) or every "_on" into "_off".
QString switchedImage(QString name, bool on);

struct Line {
    QPoint start;
    QPoint end;
};
// From just right of from's middle to just left of to's middle, in tree coordinates; both
// points (0,0) when either widget is missing.
Line lineBetween(const QWidget* tree, const QWidget* from, const QWidget* to);
// What a tree's link layer shows: the line last drawn on it, at that size, in that colour.
struct Shown {
    Line line;
    QSize size;
    QRgb colour = 0;
    bool drawn = false;
};
// Paints line on a transparent layer of the tree's size: one segment when level, else three
// turning halfway; nothing when either end is (0,0). A layer that shows that line at that size
// in that colour already (every selection of the same page draws its link again) is left as it
// is: it would get the same pixels.
void drawLine(CExpress* layer, const QSize& size, const Line& line, const QColor& colour,
              Shown& shown);

} // namespace TreeLinks
