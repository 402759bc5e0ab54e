#pragma once

#include <QStringList>

class QWidget;

// The pictures a form's widgets paint as their ground (a frame's background, a textured window
// brush), drawn at twice the size as the screen's scale 2 draws them, must be their own pixels
// doubled: a picture the painter smooths as it scales blurs the captions and field lines drawn
// into it, grey between the lines where the picture has none.
namespace form_check {

// One finding for each widget of the form (the form too) whose ground picture, with nothing of
// its own drawn over it in text, differs at twice the size from its pixels doubled.
QStringList blurredPictures(QWidget* form);

} // namespace form_check
