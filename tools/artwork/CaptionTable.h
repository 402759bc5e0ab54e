#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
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
    // For a caption of a control that its form shows for some settings only: the object names
    // of the controls it follows. Such a caption is not drawn into the background; the form
    // shows it while one of the controls shows (the generator writes these rows into each
    // owner's resources, ":/captions/<owner>.txt").
    QStringList follows;
    // The object names of the controls the caption names (a control's own object name, or for an
    // effect editor's control its parameter's name): the check matches each caption to these.
    // Empty for a title or a group's heading, which names no control. Never drawn.
    QStringList controls;
    int line = 0; // the row's line in its table, for messages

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

// The rows of one background, in table order: the captions drawn into it, or with followers
// true those that follow their controls.
std::vector<const Caption*> captionsOf(const QString& image, bool followers = false);

// The following captions of the given backgrounds as the editor reads them: one line each, the
// fields separated by tabs (image, x, y, width, height, centred 0/1, font family, colour
// #rrggbb, text, the followed object names joined by "|").
QByteArray followingCaptionLines(const QStringList& images);

} // namespace Artwork
