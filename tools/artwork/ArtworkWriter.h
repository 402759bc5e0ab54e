#pragma once

#include "tools/artwork/ArtworkTable.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace Artwork {

// PNG bytes that depend on the pixels alone: no time, no text chunks, a fixed compression.
QByteArray encodePng(const QImage& image);

// Draws every row of the table and writes it: each resource image into the folder of every
// owner under resourceRoot ("<owner>/img/...") with one "<owner>.qrc" per owner, each file row
// into fileRoot. An image whose bytes would not change is left alone; the .qrc files are always
// written, so that whatever depends on them is built again. Returns false with a message
// on the first failure.
bool writeArtwork(const QString& resourceRoot, const QString& fileRoot, QString* error);

// Path of a resource image inside its owner's folder: ":/img/a/b.png" -> "img/a/b.png".
QString resourceFilePath(const ImageSpec& spec);

} // namespace Artwork
