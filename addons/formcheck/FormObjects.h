#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <vector>

class QObject;
class QWidget;

// The objects of a form as the check sees them: its visible widgets and labels (CExpress, which
// their host widget draws), where they lie, what they draw under their children and what they
// paint by themselves.
namespace form_check {

// The object's name, or its class when it has none, under its parents up to the form.
QString path(const QObject* object, const QWidget* form);

// The widget that draws the object: a label's host, or the widget itself.
QWidget* hostOf(QObject* object);

// The rectangle an object covers, in the form's coordinates.
QRect formRect(QObject* object, QWidget* form);

// The object's own rectangle in its host's coordinates.
QRect ownRect(QObject* object);

// The background picture an object draws under its children: a frame's or a label's picture,
// or the textured window brush of a widget that fills its background.
QPixmap backgroundOf(QObject* object);

// The visible widgets and labels of the form, parents first, the form itself first of all;
// not those that lie wholly under a widget painting over them.
std::vector<QObject*> formObjects(QWidget* form);

// What an object paints by itself (no children), on a clear picture of its size: where it is
// not clear, whatever lies under it is covered.
QImage ownPainting(QObject* object);

// Whether the picture is painted anywhere inside the rectangle (the picture's coordinates).
bool paintedIn(const QImage& image, const QRect& rect);

// A widget that only holds others and draws nothing of its own.
bool isContainer(QObject* object);

// Whether what an object draws lies above what the widget under draws: it is drawn by that
// widget's child (or deeper), or by a widget stacked after it under a common parent. A label's
// host draws it, so a label counts as drawn by its host after the host's own picture.
bool paintsAbove(QWidget* host, QWidget* under, QObject* object);

} // namespace form_check
