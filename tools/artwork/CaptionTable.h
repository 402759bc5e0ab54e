#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <span>
#include <vector>

class QPainter;

// The captions that backgrounds carry, one row each in captions.csv: the background's resource
// path, where the text goes, its font, colour and words. The generator draws them into the
// backgrounds; the form check reads the same rows to find which control each caption names.
namespace Artwork {

struct Caption {
    QString image; // ":/img/..." path of the background that carries the caption
    // Top left of the text; for a centred row the rectangle the text is centred in.
    QRect area;
    bool centred = false;
    QString family; // pixel font family
    QColor colour;
    QString text;

    QFont font() const;
    // Where the text's line lies in the background: its advance by the font's height, placed
    // as it is drawn.
    QRect textRect() const;
    void draw(QPainter& painter) const;
};

// Reads a caption table. A malformed row (unknown font or colour, missing number, empty text)
// fails with a message naming its line; nothing is returned then.
bool readCaptionTable(const QString& path, std::vector<Caption>* rows, QString* error);

// The table the build draws (tools/artwork/captions.csv), read once; throws
// std::runtime_error when it cannot be read.
std::span<const Caption> captionTable();

// The rows of one background, in table order.
std::vector<const Caption*> captionsOf(const QString& image);

} // namespace Artwork
