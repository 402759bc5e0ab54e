/*
 * Paints the images of the table and lays them out as labelled tiles on PNG sheets.
 * writeContactSheets collects the tiles for one kind at a time, thumbnail brings each picture to a
 * viewable size, and writeSheet has layoutSheet arrange them before it encodes and saves the
 * result. A last sheet uses captionOverlay in place of thumbnail, to show where captions fall on
 * their backgrounds. The first failure stops the run, and sheets already written stay on disk.
 */
#include "tools/artwork/ContactSheet.h"

#include "tools/artwork/ArtworkTable.h"
#include "tools/artwork/ArtworkWriter.h"
#include "tools/artwork/CaptionTable.h"
#include "tools/artwork/Painters.h"
#include "tools/artwork/Palette.h"
#include "utilities/fonts/ProductFonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <vector>

namespace Artwork {

namespace {

constexpr int SheetWidth = 1400;
constexpr int Gap = 10;
constexpr int LabelHeight = 12;
// Less than the room between the sheet's margins (1380), so a picture reduced to this width fits
// in a row.
constexpr int MaxThumbWidth = 520;

// What a tile shows of an image: the whole image, or for a strip of many rows three cells side
// by side; small images are enlarged, wide ones reduced.
QImage thumbnail(const ImageSpec& spec, const QImage& image) {
    QImage shown = image;
    // Strips of up to four rows are shown whole. With 101 rows the picks are 0, 50 and 100.
    if (spec.rows > 4) {
        const QSize cell = cellSize(spec);
        const int picks[] = {0, spec.rows / 2, spec.rows - 1};
        // Three cells and two gaps of 4 pixels, hence the 8.
        QImage row(spec.width * 3 + 8, cell.height(), QImage::Format_ARGB32_Premultiplied);
        row.fill(Qt::transparent);
        QPainter p(&row);
        for (int i = 0; i < 3; ++i) {
            p.drawImage(QPoint(i * (spec.width + 4), 0), image,
                        QRect(0, picks[i] * cell.height(), spec.width, cell.height()));
        }
        // Painting has to end before row is copied, since the copy shares its pixels.
        p.end();
        shown = row;
    }
    if (shown.width() > MaxThumbWidth) {
        return shown.scaledToWidth(MaxThumbWidth, Qt::SmoothTransformation);
    }
    // Both limits must hold, so a narrow but tall image keeps its size. A 32 by 32 picture becomes
    // 96 by 96, and the default fast scaling keeps its pixels hard-edged.
    const int zoom = shown.width() <= 40 && shown.height() <= 120 ? 3 : 1;
    return zoom == 1 ? shown : shown.scaled(shown.size() * zoom);
}

struct Tile {
    QString label;
    QImage picture;
};

// Fills rows from left to right and starts a new one when a tile would cross the right margin. Two
// passes are needed because the sheet's height is known only once the last tile has its place.
QImage layoutSheet(const std::vector<Tile>& tiles) {
    const QFont font = ProductFonts::pixelFont(ProductFonts::Font8);
    const QFontMetrics metrics(font);
    // First pass: positions in rows; second: draw.
    struct Placed {
        // Points into the caller's vector, which outlives this function's use of it.
        const Tile* tile;
        QPoint at;
    };
    std::vector<Placed> placed;
    int x = Gap;
    int y = Gap;
    int rowHeight = 0;
    for (const Tile& t : tiles) {
        // The wider of picture and label, so that a long name does not run into the next tile.
        const int w = qMax(t.picture.width(), metrics.horizontalAdvance(t.label));
        // The row's right limit is 1390: a tile 520 wide at x = 900 would end at 1420 and wraps.
        // The test x > Gap keeps a tile too wide for the sheet from leaving an empty row above it.
        if (x + w > SheetWidth - Gap && x > Gap) {
            x = Gap;
            y += rowHeight + Gap;
            rowHeight = 0;
        }
        placed.push_back({&t, QPoint(x, y)});
        x += w + Gap;
        rowHeight = qMax(rowHeight, LabelHeight + t.picture.height());
    }
    // With no tiles this is still a valid image, 1400 by 20.
    QImage sheet(SheetWidth, y + rowHeight + Gap, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(96, 96, 104));
    QPainter p(&sheet);
    p.setFont(font);
    for (const Placed& pl : placed) {
        p.setPen(Qt::white);
        p.drawText(QRect(pl.at, QSize(SheetWidth, LabelHeight)), Qt::AlignLeft | Qt::AlignTop,
                   pl.tile->label);
        const QRect area(pl.at + QPoint(0, LabelHeight), pl.tile->picture.size());
        // A checkerboard under each picture shows its transparent parts.
        for (int cy = area.top(); cy <= area.bottom(); cy += 4) {
            for (int cx = area.left(); cx <= area.right(); cx += 4) {
                const bool dark = ((cx - area.left()) / 4 + (cy - area.top()) / 4) % 2 == 0;
                // Clipping to area cuts the squares at the right and bottom edges when the
                // picture's size is no multiple of 4.
                p.fillRect(QRect(cx, cy, 4, 4).intersected(area),
                           dark ? QColor(150, 150, 150) : QColor(190, 190, 190));
            }
        }
        p.drawImage(area.topLeft(), pl.tile->picture);
    }
    return sheet;
}

// The background with the lines of its caption table outlined: each text's line box, and for a
// centred row the rectangle it is centred in.
QImage captionOverlay(const ImageSpec& spec) {
    QImage image = paintImage(spec).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    for (const Caption* caption : captionsOf(QString::fromUtf8(spec.path))) {
        if (caption->centred) {
            p.setPen(QColor(0, 200, 255));
            // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
            // height, so both shrink by one to keep the outline inside the area.
            p.drawRect(caption->area.adjusted(0, 0, -1, -1));
        }
        p.setPen(QColor(255, 0, 255));
        p.drawRect(caption->textRect().adjusted(0, 0, -1, -1));
    }
    // The captions its form shows with their controls, drawn here in green.
    for (const Caption* caption : captionsOf(QString::fromUtf8(spec.path), true)) {
        // Works on a copy, because the pointer leads to the shared table, whose colour must not
        // change.
        Caption shown = *caption;
        shown.colour = QColor(0, 220, 0);
        shown.draw(p);
    }
    return image;
}

bool writeSheet(const QString& path, const std::vector<Tile>& tiles, QString* error) {
    QFile out(path);
    // The sheet is laid out and encoded only if the file could be opened.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(encodePng(layoutSheet(tiles))) < 0) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace

bool writeContactSheets(const QString& folder, QString* error) {
    if (!QDir().mkpath(folder)) {
        *error = "cannot make " + folder;
        return false;
    }
    const Kind kinds[] = {Kind::Background, Kind::Button, Kind::Knob,   Kind::Slider,
                          Kind::Meter,      Kind::Led,    Kind::Cursor, Kind::Graph,
                          Kind::Strip,      Kind::Icon,   Kind::Other};
    // Goes through the whole image table once per kind. A kind with no images still gets its
    // sheet, holding only the background colour.
    for (const Kind kind : kinds) {
        std::vector<Tile> tiles;
        for (const ImageSpec& spec : imageTable()) {
            if (spec.kind != kind) {
                continue;
            }
            const QString name = QFileInfo(QString::fromUtf8(spec.path)).fileName();
            // The label gives the size from the table, not that of the scaled thumbnail.
            tiles.push_back({QStringLiteral("%1 %2x%3").arg(name).arg(spec.width).arg(spec.height),
                             thumbnail(spec, paintImage(spec))});
        }
        if (!writeSheet(folder + '/' + QString::fromLatin1(kindName(kind)) + ".png", tiles, error))
            return false;
    }
    // The caption table: every background that carries captions, each caption outlined.
    std::vector<Tile> tiles;
    for (const ImageSpec& spec : imageTable()) {
        // Asks for the drawn captions only, so a background whose captions all follow controls
        // gets no tile, and the label's count leaves followers out.
        const auto rows = captionsOf(QString::fromUtf8(spec.path));
        if (rows.empty())
            continue;
        const QString name = QFileInfo(QString::fromUtf8(spec.path)).fileName();
        // The overlay skips thumbnail and stays at full size, so its one-pixel outlines are not
        // blurred by scaling.
        tiles.push_back(
            {QStringLiteral("%1: %2 captions").arg(name).arg(rows.size()), captionOverlay(spec)});
    }
    return writeSheet(folder + QStringLiteral("/captions.png"), tiles, error);
}

} // namespace Artwork
