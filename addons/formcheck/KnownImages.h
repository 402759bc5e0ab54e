#pragma once

#include "tools/artwork/PanelScript.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <vector>

// The images of the artwork table, known by their pixels: the check finds which background a
// widget shows by comparing what it was given with every image the editor loads by name.
namespace form_check {

// The resource path of the table's image with these pixels; empty when none has them. The
// backgrounds that carry captions are compared first: a plain panel may share its pixels with
// another one, a captioned background never does. A picture drawn over a table image, which it
// keeps in four fifths of its pixels, is known as that image.
QString imagePathOf(const QPixmap& pixmap);

// The images of the table with the same pixels as this one (itself among them): a form that
// shows one of them shows them all, to the eye and to the check.
QStringList samePixels(const QString& image);

// The pixels of the table's image of that path (a cell of a strip named by its "#n" path among
// them); read from the path itself for any other picture.
QImage pixelsOf(const QString& image);

// Whether the picture is a layer drawn at run time over what lies under it (a line between a
// tree's node and its page): clear nearly everywhere, it carries no captions of its own.
bool isLayer(const QPixmap& pixmap);

// The boxes the image's panel script outlines, in the image's coordinates (none for an image
// drawn otherwise).
const std::vector<Artwork::PanelOutline>& outlinesOf(const QString& image);

} // namespace form_check
