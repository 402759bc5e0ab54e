/*
 * Builds one list of named ARGB32 pictures from the artwork tables and answers questions about
 * pixmaps and image paths from it. The list is filled on first use and kept for the life of the
 * program, and its order decides which name wins when several entries have equal pixels. Lookups
 * by pixmap remember their answers by cache key, while lookups by path walk the list each time.
 * Panel outlines come from a separate map, also built once, keyed by plain resource path.
 */
#include "addons/formcheck/KnownImages.h"

#include "addons/common/EnterFrameAnimation.h"
#include "tools/artwork/ArtworkTable.h"
#include "tools/artwork/CaptionTable.h"

#include <QHash>
#include <QImage>
#include <QSet>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace form_check {

namespace {

struct Known {
    QString path;
    QImage image;
};

// Captioned backgrounds first, then every other image the resources of this program hold.
const std::vector<Known>& knownImages() {
    // The first call must come after the application object exists, because the glow step below
    // creates pixmaps.
    static const std::vector<Known> all = [] {
        std::vector<Known> out;
        QSet<QString> taken;
        auto add = [&](const QString& path) {
            // A path in both tables keeps its earlier place among the captioned images, so an
            // exact match finds it before a plain panel with equal pixels.
            if (taken.contains(path))
                return;
            taken.insert(path);
            // One common format lets images be compared by value and their scan lines be read as
            // QRgb.
            const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
            if (!image.isNull())
                out.push_back({path, image});
        };
        for (const Artwork::Caption& c : Artwork::captionTable())
            add(c.image);
        for (const Artwork::ImageSpec& spec : Artwork::imageTable())
            if (!Artwork::isFile(spec))
                add(QString::fromUtf8(spec.path));
        // A widget that shows one state of a strip of cells is given that cell alone.
        for (const Artwork::ImageSpec& spec : Artwork::imageTable()) {
            // A picture of a single cell is already listed whole under its plain path.
            if (Artwork::isFile(spec) || spec.cols * spec.rows <= 1)
                continue;
            const QImage whole =
                QImage(QString::fromUtf8(spec.path)).convertToFormat(QImage::Format_ARGB32);
            if (whole.isNull())
                continue;
            // Cells are numbered row by row from 0: in a strip of 4 columns, row 1 and column 2
            // give "#6".
            const QSize cell = Artwork::cellSize(spec);
            for (int row = 0; row < spec.rows; ++row)
                for (int col = 0; col < spec.cols; ++col)
                    out.push_back(
                        {QStringLiteral("%1#%2")
                             .arg(QString::fromUtf8(spec.path))
                             .arg(row * spec.cols + col),
                         whole.copy(QRect(QPoint(col * cell.width(), row * cell.height()), cell))});
        }
        // A dialog's Enter frame breathes through faded copies of its image: each is that
        // image, whatever step of its glow the form is shown at.
        for (const Artwork::ImageSpec& spec : Artwork::imageTable()) {
            if (spec.look != Artwork::Look::Glow)
                continue;
            const QPixmap image(QString::fromUtf8(spec.path));
            if (image.isNull())
                continue;
            const EnterFrameAnimation glow(image);
            for (int i = 0; i < EnterFrameAnimation::kFadedFrames; ++i)
                out.push_back({QStringLiteral("%1~%2").arg(QString::fromUtf8(spec.path)).arg(i),
                               glow.faded(i).toImage().convertToFormat(QImage::Format_ARGB32)});
        }
        return out;
    }();
    return all;
}

} // namespace

QString imagePathOf(const QPixmap& pixmap) {
    if (pixmap.isNull())
        return {};
    // Misses are stored too, as an empty path, so an unknown picture is searched for only once. A
    // pixmap that is painted on gets a new cache key and is looked up afresh.
    static QHash<qint64, QString> byKey;
    const auto found = byKey.constFind(pixmap.cacheKey());
    if (found != byKey.constEnd())
        return *found;
    QString path;
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (const Known& k : knownImages())
        if (k.image.size() == image.size() && k.image == image) {
            path = k.path;
            break;
        }
    // A picture drawn over one of the table's (a routing diagram with its wiring and knobs
    // drawn in) is known by the image whose pixels it keeps most, in four fifths of them at least.
    if (path.isEmpty()) {
        const qsizetype pixels = qsizetype(image.width()) * image.height();
        // The count to beat, not to equal: a 100 by 50 picture has 5000 pixels, so 4000 equal ones
        // are not enough and 4001 are. Each better match raises it, and on a tie the earlier entry
        // stays.
        qsizetype best = pixels * 8 / 10;
        for (const Known& k : knownImages()) {
            // Cells match only exactly, in the pass above; faded "~" copies do take part here.
            if (k.image.size() != image.size() || k.path.contains(QLatin1Char('#')))
                continue;
            qsizetype same = 0;
            for (int y = 0; y < image.height(); ++y) {
                const auto* a = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                const auto* b = reinterpret_cast<const QRgb*>(k.image.constScanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    same += a[x] == b[x];
            }
            if (same > best) {
                best = same;
                path = k.path;
            }
        }
    }
    byKey.insert(pixmap.cacheKey(), path);
    return path;
}

QImage pixelsOf(const QString& image) {
    // Names ending in "#n" or "~n" exist only in this list and are no resource paths, so the list
    // has to be asked before loading.
    for (const Known& k : knownImages())
        if (k.path == image)
            return k.image;
    return QImage(image).convertToFormat(QImage::Format_ARGB32);
}

QStringList samePixels(const QString& image) {
    QStringList out;
    const std::vector<Known>& known = knownImages();
    const auto self =
        std::find_if(known.begin(), known.end(), [&](const Known& k) { return k.path == image; });
    if (self == known.end())
        return {image};
    for (const Known& k : known)
        if (!k.path.contains(QLatin1Char('#')) && k.image == self->image)
            out << k.path;
    return out;
}

bool isLayer(const QPixmap& pixmap) {
    // Read once for each picture: every form of the walk shows most of them again.
    static QHash<qint64, bool> byKey;
    const auto found = byKey.constFind(pixmap.cacheKey());
    if (found != byKey.constEnd())
        return *found;
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    qsizetype clear = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            clear += qAlpha(line[x]) == 0;
    }
    // At least 95 percent fully transparent, in whole numbers: of 4000 pixels, 3800 clear ones
    // suffice, since 76000 >= 76000. An empty pixmap passes as well, with 0 >= 0.
    const bool layer = clear * 20 >= qsizetype(image.width()) * image.height() * 19;
    byKey.insert(pixmap.cacheKey(), layer);
    return layer;
}

const std::vector<Artwork::PanelOutline>& outlinesOf(const QString& image) {
    static const std::map<QString, std::vector<Artwork::PanelOutline>> all = [] {
        std::map<QString, std::vector<Artwork::PanelOutline>> out;
        for (const Artwork::ImageSpec& spec : Artwork::imageTable())
            if (spec.look == Artwork::Look::Panel)
                out[QString::fromUtf8(spec.path)] =
                    Artwork::panelOutlines(QString::fromUtf8(spec.args ? spec.args : ""));
        return out;
    }();
    // Static, so that the reference returned for an image without outlines stays valid after the
    // call.
    static const std::vector<Artwork::PanelOutline> none;
    const auto found = all.find(image);
    return found == all.end() ? none : found->second;
}

} // namespace form_check
