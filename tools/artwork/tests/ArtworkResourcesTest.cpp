// Every image the editor loads is in the resources at its size and cell grid, with something
// drawn in every cell; each owner's resource set lists exactly its own rows.
#include "tools/artwork/ArtworkTable.h"
#include "tools/artwork/ArtworkWriter.h"
#include "tools/artwork/CaptionTable.h"
#include "tools/artwork/tests/GuiTestApp.h"
#include "utilities/images/PixmapFunctions.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Holds three accounts of the same pictures against each other: the inventory file, the image
// table and the .qrc files in the install root. The parsed inventory feeds the first two tests,
// one opening the pictures and examining their pixels, the other comparing paths and grids with
// the table. The last test leaves the inventory aside and compares the table with the .qrc text.
// No test depends on another's result, since each reads its own input afresh.
struct InventoryRow {
    QString path;
    QSize size;
    QSize grid; // columns x rows
};

// Fields are path, width, height, columns, rows. A line with another field count fails the calling
// test but is skipped, so no index runs past the list.
QList<InventoryRow> inventory() {
    QFile file(QStringLiteral(KRQX_ARTWORK_INVENTORY));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << KRQX_ARTWORK_INVENTORY;
    QList<InventoryRow> rows;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        const QList<QByteArray> f = line.split(',');
        EXPECT_EQ(f.size(), 5) << line.constData();
        if (f.size() == 5) {
            rows.push_back({QString::fromUtf8(f[0]), QSize(f[1].toInt(), f[2].toInt()),
                            QSize(f[3].toInt(), f[4].toInt())});
        }
    }
    return rows;
}

// The editor loads its images by resource path through the utilities' image loader; the files
// beside the module by their path in the install root.
QImage loadImage(const QString& path) {
    // The loader takes the path without its colon: ":/img/a.png" is passed as "/img/a.png".
    if (path.startsWith(QLatin1Char(':'))) {
        return NS_Utilities_vst_rack_qx::loadPixmap(path.mid(1)).toImage();
    }
    return QImage(QStringLiteral(KRQX_INSTALL_ROOT "/") + path);
}

// QRect's bottom() and right() are the last pixels inside, hence <=. An image without an alpha
// channel reads as opaque, so its first pixel already counts.
bool cellHasPixels(const QImage& image, const QRect& cell) {
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return true;
            }
        }
    }
    return false;
}

class ArtworkResourcesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApp(); }
};

TEST_F(ArtworkResourcesTest, EveryInventoryImageLoadsAtItsSizeAndGridWithEveryCellDrawn) {
    const QList<InventoryRow> rows = inventory();
    // Pinned so that a short or unreadable inventory cannot pass by looping over little; adding or
    // removing a row means changing this number.
    ASSERT_EQ(rows.size(), 443);
    for (const InventoryRow& row : rows) {
        SCOPED_TRACE(row.path.toStdString());
        const QImage image = loadImage(row.path);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), row.size);
        // A remainder would leave pixels outside every cell: 130 wide in 4 columns gives cells of
        // 32 and 2 columns unchecked.
        ASSERT_EQ(row.size.width() % row.grid.width(), 0);
        ASSERT_EQ(row.size.height() % row.grid.height(), 0);
        const int w = row.size.width() / row.grid.width();
        const int h = row.size.height() / row.grid.height();
        for (int r = 0; r < row.grid.height(); ++r) {
            for (int c = 0; c < row.grid.width(); ++c) {
                EXPECT_TRUE(cellHasPixels(image, QRect(c * w, r * h, w, h)))
                    << "empty cell " << c << "," << r;
            }
        }
    }
}

TEST_F(ArtworkResourcesTest, TableDrawsExactlyTheInventoryWithItsGrids) {
    QHash<QString, InventoryRow> byPath;
    for (const InventoryRow& row : inventory()) {
        EXPECT_FALSE(byPath.contains(row.path)) << row.path.toStdString();
        byPath.insert(row.path, row);
    }
    QSet<QString> drawn;
    for (const Artwork::ImageSpec& spec : Artwork::imageTable()) {
        const QString path = QString::fromUtf8(spec.path);
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(drawn.contains(path));
        drawn.insert(path);
        // Must stop here on a missing path: operator[] below would insert an empty row and so
        // change the size compared at the end.
        ASSERT_TRUE(byPath.contains(path));
        EXPECT_EQ(byPath[path].grid, QSize(spec.cols, spec.rows));
        EXPECT_NE(spec.owners, 0u);
    }
    // Each drawn path is known to be in the inventory by now, so equal counts mean equal sets.
    EXPECT_EQ(drawn.size(), byPath.size());
}

TEST_F(ArtworkResourcesTest, EachOwnersResourceSetListsItsOwnRowsOnly) {
    for (const Artwork::OwnerInfo& owner : Artwork::owners()) {
        SCOPED_TRACE(owner.name);
        QFile qrc(QStringLiteral(KRQX_INSTALL_ROOT "/artwork/") + QLatin1String(owner.name) +
                  QStringLiteral(".qrc"));
        ASSERT_TRUE(qrc.open(QIODevice::ReadOnly));
        QSet<QString> listed;
        // Only aliases are read; "img/a.png" becomes ":/img/a.png" to match the table's form.
        const QRegularExpression alias(QStringLiteral("alias=\"([^\"]+)\""));
        for (auto it = alias.globalMatch(QString::fromUtf8(qrc.readAll())); it.hasNext();) {
            listed.insert(QStringLiteral(":/") + it.next().captured(1));
        }
        QSet<QString> expected;
        QStringList images;
        for (const Artwork::ImageSpec& spec : Artwork::imageTable()) {
            // Owners are bits, so a picture shared by two owners is expected in both sets.
            if (!Artwork::isFile(spec) && (spec.owners & owner.owner) != 0) {
                expected.insert(QString::fromUtf8(spec.path));
                images << QString::fromUtf8(spec.path);
            }
        }
        EXPECT_FALSE(expected.isEmpty());
        // With the captions its forms show with their controls, when its backgrounds have any.
        if (!Artwork::followingCaptionLines(images).isEmpty())
            expected.insert(QStringLiteral(":/captions/") + QLatin1String(owner.name) +
                            QStringLiteral(".txt"));
        EXPECT_EQ(listed, expected);
    }
}

} // namespace
