/*
 * Turns a comma-separated table into Caption rows, measures and paints a row's text, and hands out
 * rows by background. readCaptionTable splits each line with fields, resolves the font key with
 * familyOf and checks the values before it keeps the row. captionTable runs it once and holds the
 * result for the rest of the program. captionsOf and followingCaptionLines filter that one shared
 * vector, so the pointers captionsOf returns point into it and stay valid.
 */
#include "tools/artwork/CaptionTable.h"

#include "tools/artwork/Palette.h"
#include "utilities/fonts/ProductFonts.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <stdexcept>

namespace Artwork {

namespace {

// The table's font keys and the families they stand for.
QString familyOf(const QString& key) {
    if (key == QLatin1String("font10"))
        return ProductFonts::Font10;
    if (key == QLatin1String("font8"))
        return ProductFonts::Font8;
    if (key == QLatin1String("font7"))
        return ProductFonts::Font7Reg;
    if (key == QLatin1String("font7bold"))
        return ProductFonts::Font7Bold;
    if (key == QLatin1String("screen7"))
        return ProductFonts::Screen7;
    // An unknown key gives an empty string, which readCaptionTable reports as a font error.
    return {};
}

// One CSV line: fields separated by commas, a field in double quotes may hold commas and
// doubled quotes.
QStringList fields(const QString& line) {
    // Walks the line once, with quoted telling whether a comma is text or a separator. For example
    // a,"b,""c""",d gives three fields: a, then b,"c" and then d.
    QStringList out;
    QString current;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar ch = line[i];
        if (quoted) {
            if (ch == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                current += ch;
                // Steps over the second quote of a doubled pair; otherwise it would be taken as
                // the closing quote.
                ++i;
            } else if (ch == QLatin1Char('"')) {
                quoted = false;
            } else {
                current += ch;
            }
        } else if (ch == QLatin1Char('"')) {
            quoted = true;
        } else if (ch == QLatin1Char(',')) {
            out << current;
            current.clear();
        } else {
            current += ch;
        }
    }
    // The last field has no comma after it, so it is added here. A line that ends in a comma
    // therefore still yields its empty last field, which keeps the column count right.
    out << current;
    return out;
}

constexpr int kColumns = 11; // image,x,y,width,height,align,font,colour,text,follows,controls

} // namespace

QFont Caption::font() const {
    return ProductFonts::pixelFont(family);
}

QRect Caption::textRect() const {
    const QFontMetrics metrics(font());
    const QSize size(metrics.horizontalAdvance(text), metrics.height());
    // A left-aligned row may have a zero width and height, so only its top left corner is used
    // here.
    if (!centred)
        return QRect(area.topLeft(), size);
    // Half the spare room goes on each side: text of 40 by 12 in an area at (10, 20) of 100 by 30
    // starts at (40, 29).
    return QRect(area.left() + (area.width() - size.width()) / 2,
                 area.top() + (area.height() - size.height()) / 2, size.width(), size.height());
}

void Caption::draw(QPainter& painter) const {
    painter.save();
    painter.setFont(font());
    painter.setPen(colour);
    // A centred row needs the full area for Qt to centre in, while a left row needs the measured
    // box because its own area may be empty.
    if (centred)
        painter.drawText(area, Qt::AlignCenter, text);
    else
        painter.drawText(textRect(), Qt::AlignLeft | Qt::AlignTop, text);
    painter.restore();
}

bool readCaptionTable(const QString& path, std::vector<Caption>* rows, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    // Rows gather here and reach the caller only after the last line has passed, so a failure
    // leaves *rows untouched.
    std::vector<Caption> read;
    int number = 0;
    while (!file.atEnd()) {
        // Each line is parsed alone, so a quoted field cannot run over a line break. Trimming also
        // removes the line ending, which would otherwise stick to the last field.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Counted before the skip, so that blank lines and the header still count and messages
        // give the true line in the file.
        ++number;
        if (number == 1 || line.isEmpty())
            continue; // the header
        const QStringList f = fields(line);
        auto fail = [&](const QString& why) {
            *error = QStringLiteral("%1:%2: %3").arg(path).arg(number).arg(why);
            return false;
        };
        // Must come before the indexing below, which reads f[0] to f[10] unchecked.
        if (f.size() != kColumns)
            return fail(QStringLiteral("%1 fields, not %2").arg(f.size()).arg(kColumns));
        Caption c;
        c.image = f[0];
        bool ok[4] = {true, true, true, true};
        const int x = f[1].toInt(&ok[0]);
        const int y = f[2].toInt(&ok[1]);
        // An empty width or height means 0 and leaves its ok flag true; an empty x or y fails,
        // since toInt rejects an empty string.
        const int w = f[3].isEmpty() ? 0 : f[3].toInt(&ok[2]);
        const int h = f[4].isEmpty() ? 0 : f[4].toInt(&ok[3]);
        if (!ok[0] || !ok[1] || !ok[2] || !ok[3])
            return fail(QStringLiteral("a position or size is no number"));
        c.area = QRect(x, y, w, h);
        if (f[5] == QLatin1String("centre"))
            c.centred = true;
        else if (f[5] != QLatin1String("left"))
            return fail(QStringLiteral("alignment %1").arg(f[5]));
        if (c.centred && (w <= 0 || h <= 0))
            return fail(QStringLiteral("a centred caption needs its rectangle"));
        c.family = familyOf(f[6]);
        if (c.family.isEmpty())
            return fail(QStringLiteral("font %1").arg(f[6]));
        // An unknown colour arrives as an exception and is turned into the same line-numbered
        // message as the other errors.
        try {
            c.colour = Palette::colour(f[7]);
        } catch (const std::invalid_argument&) {
            return fail(QStringLiteral("colour %1").arg(f[7]));
        }
        c.text = f[8];
        // Skipping empty parts makes an empty column an empty list instead of a list with one
        // empty name. captionsOf and followingCaptionLines rely on this to tell drawn rows from
        // following ones.
        c.follows = f[9].split(QLatin1Char('|'), Qt::SkipEmptyParts);
        c.controls = f[10].split(QLatin1Char('|'), Qt::SkipEmptyParts);
        c.line = number;
        if (c.image.isEmpty() || c.text.isEmpty())
            return fail(QStringLiteral("no background or no text"));
        read.push_back(std::move(c));
    }
    *rows = std::move(read);
    return true;
}

std::span<const Caption> captionTable() {
    // Initialised on the first call. If the read throws, the static stays unset and the next call
    // tries again.
    static const std::vector<Caption> rows = [] {
        std::vector<Caption> out;
        QString error;
        if (!readCaptionTable(QStringLiteral(KRQX_ARTWORK_CAPTIONS), &out, &error))
            throw std::runtime_error(error.toStdString());
        return out;
    }();
    return rows;
}

// The comparison picks one of two groups: with followers false a row needs an empty follows list,
// with true a filled one. The pointers are into the shared table and are not owned by the caller.
std::vector<const Caption*> captionsOf(const QString& image, bool followers) {
    std::vector<const Caption*> out;
    for (const Caption& c : captionTable())
        if (c.image == image && c.follows.isEmpty() != followers)
            out.push_back(&c);
    return out;
}

// Lines come out in table order, whatever the order of images. The font is written as its resolved
// family, not as the table's key.
QByteArray followingCaptionLines(const QStringList& images) {
    QByteArray out;
    for (const Caption& c : captionTable()) {
        if (c.follows.isEmpty() || !images.contains(c.image))
            continue;
        const QStringList fields = {c.image,
                                    QString::number(c.area.x()),
                                    QString::number(c.area.y()),
                                    QString::number(c.area.width()),
                                    QString::number(c.area.height()),
                                    c.centred ? QStringLiteral("1") : QStringLiteral("0"),
                                    c.family,
                                    c.colour.name(),
                                    c.text,
                                    c.follows.join(QLatin1Char('|'))};
        out += fields.join(QLatin1Char('\t')).toUtf8() + '\n';
    }
    return out;
}

} // namespace Artwork
