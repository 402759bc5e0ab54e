// The dialogs' backgrounds as a musician reads them: the VSTi setup's diagram leads every
// channel to its output, boxes stacked in one column line up or stand clearly apart, and the
// About box shows the instrument beside its labels.
#include "tools/artwork/ArtworkTable.h"
#include "tools/artwork/PanelScript.h"
#include "tools/artwork/tests/GuiTestApp.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Artwork::PanelOutline;

QImage load(const char* path) {
    ensureGuiApp();
    QImage image(QString::fromLatin1(path));
    EXPECT_FALSE(image.isNull()) << path;
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool isWire(const QImage& image, const QPoint& at) {
    return image.rect().contains(at) && image.pixel(at) == qRgb(255, 255, 255);
}

// The points the white wires reach from the given starting points, through pixels that touch
// side by side.
QSet<quint64> wiresFrom(const QImage& image, const std::vector<QPoint>& starts) {
    const auto key = [](const QPoint& p) {
        return (quint64(quint32(p.x())) << 32) | quint32(p.y());
    };
    QSet<quint64> seen;
    std::vector<QPoint> open;
    for (const QPoint& s : starts)
        if (isWire(image, s) && !seen.contains(key(s))) {
            seen.insert(key(s));
            open.push_back(s);
        }
    while (!open.empty()) {
        const QPoint p = open.back();
        open.pop_back();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + step;
            if (isWire(image, q) && !seen.contains(key(q))) {
                seen.insert(key(q));
                open.push_back(q);
            }
        }
    }
    return seen;
}

// Every channel of the VSTi setup, left and right, is wired from its popup's field to the DAW
// box at its own row: the left fields once had no wire at all, so the diagram read as if only
// the right channels reached the host.
TEST(DialogPicturesTest, EveryVstiChannelIsWiredToItsOwnOutput) {
    const QImage image = load(":/img/kolq_bak_set_vsti.png");
    constexpr int dawLeft = 700; // the DAW box's left line
    for (int output = 1; output <= 8; ++output) {
        const int top = 179 + 42 * (output - 1);
        for (const int fieldLeft : {384, 529}) {
            SCOPED_TRACE(testing::Message() << "output " << output << ", field at " << fieldLeft);
            // The pixels just outside the field's edge (one pixel beyond the drawn line).
            const QRect edge(fieldLeft - 1, top - 1, 126, 19);
            std::vector<QPoint> starts;
            for (int x = edge.left(); x <= edge.right(); ++x)
                starts.insert(starts.end(),
                              {QPoint(x, edge.top() - 1), QPoint(x, edge.bottom() + 1)});
            for (int y = edge.top(); y <= edge.bottom(); ++y)
                starts.insert(starts.end(),
                              {QPoint(edge.left() - 1, y), QPoint(edge.right() + 1, y)});
            const QSet<quint64> reached = wiresFrom(image, starts);
            bool atDaw = false;
            int lowest = 0;
            int highest = image.height();
            for (const quint64 k : reached) {
                const int x = int(k >> 32);
                const int y = int(quint32(k));
                lowest = std::max(lowest, y);
                highest = std::min(highest, y);
                if (x == dawLeft - 1)
                    atDaw = true;
            }
            EXPECT_TRUE(atDaw);
            // Its own row's wire, joining no other row.
            EXPECT_GE(highest, top - 1);
            EXPECT_LT(lowest, top + 42 - 1);
        }
    }
}

// The DAW box names the plug-in's outputs the channels are led to: each name reads as brightly as
// its row's number and wire, not dim grey on the panel like a control's caption.
TEST(DialogPicturesTest, EveryVstiOutputNameReadsAsBrightlyAsItsRowNumber) {
    const QImage image = load(":/img/kolq_bak_set_vsti.png");
    const auto brightest = [&](const QRect& r) {
        int most = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                most = std::max(most, qGray(image.pixel(x, y)));
        return most;
    };
    for (int output = 1; output <= 8; ++output) {
        SCOPED_TRACE(testing::Message() << "output " << output);
        const int top = 182 + 42 * (output - 1);
        const int number = brightest(QRect(372, top, 8, 10));
        EXPECT_GT(number, 200);
        EXPECT_EQ(brightest(QRect(705, top, 60, 10)), number);
    }
}

// Two boxes of a dialog's window, one over the other along most of the narrower one's width,
// whose left or right sides differ by one or two pixels read as meant to line up and missing:
// the Auto Sync window's progress slot once stood two pixels left of and one short of the
// setting frames above it.
TEST(DialogPicturesTest, BoxesOneOverAnotherLineUpOrStandClearlyApart) {
    constexpr int kApart = 3;
    for (const Artwork::ImageSpec& spec : Artwork::imageTable()) {
        if (spec.kind != Artwork::Kind::Background || spec.look != Artwork::Look::Panel ||
            spec.width != 1014 || spec.height != 655)
            continue;
        const std::vector<PanelOutline> outlines =
            Artwork::panelOutlines(QString::fromUtf8(spec.args ? spec.args : ""));
        std::vector<QRect> boxes;
        for (const PanelOutline& o : outlines)
            if (o.kind == PanelOutline::Frame || o.kind == PanelOutline::Field ||
                o.kind == PanelOutline::Box || o.kind == PanelOutline::Graph)
                boxes.push_back(o.edge);
        for (const QRect& a : boxes)
            for (const QRect& b : boxes) {
                if (a.bottom() >= b.top())
                    continue; // a stands over b, wholly above it
                const int across =
                    std::min(a.right(), b.right()) - std::max(a.left(), b.left()) + 1;
                if (2 * across < std::min(a.width(), b.width()) ||
                    2 * std::min(a.width(), b.width()) < std::max(a.width(), b.width()))
                    continue; // not one column of boxes of like widths
                for (const int off : {a.left() - b.left(), a.right() - b.right()})
                    EXPECT_TRUE(off == 0 || std::abs(off) >= kApart)
                        << spec.path << ": the box at " << a.x() << "," << a.y() << " " << a.width()
                        << "x" << a.height() << " and the one under it at " << b.x() << "," << b.y()
                        << " " << b.width() << "x" << b.height();
            }
    }
}

std::vector<PanelOutline> outlinesOf(const char* path) {
    for (const Artwork::ImageSpec& spec : Artwork::imageTable())
        if (QLatin1String(spec.path) == QLatin1String(path))
            return Artwork::panelOutlines(QString::fromUtf8(spec.args ? spec.args : ""));
    ADD_FAILURE() << path << " is not in the table";
    return {};
}

// The Setup and Auto Sync windows show the one port panel at one place (225, 133 for its
// picture): they frame it alike, where their frames once stood two pixels apart, and close the
// field of its last direction row, which runs past the panel's picture, with the line the
// picture cannot draw (the row's box once stood open at its bottom, on the frame's line).
TEST(DialogPicturesTest, WindowsWithThePortPanelFrameItAlikeAndCloseItsBoxes) {
    const QRect panel(225, 133, 564, 248);
    const char* windows[] = {":/img/kolq_bak_setup.png", ":/img/kolq_bak_sync.png"};
    std::string framesOfFirst;
    for (const char* window : windows) {
        SCOPED_TRACE(window);
        std::string frames;
        int count = 0;
        for (const PanelOutline& o : outlinesOf(window))
            if (o.kind == PanelOutline::Frame && o.edge.intersects(panel) &&
                !o.edge.contains(panel)) {
                const QRect& e = o.edge;
                frames += std::to_string(e.x()) + "," + std::to_string(e.y()) + " " +
                          std::to_string(e.width()) + "x" + std::to_string(e.height()) + "; ";
                ++count;
            }
        EXPECT_EQ(count, 2);
        if (framesOfFirst.empty())
            framesOfFirst = frames;
        else
            EXPECT_EQ(frames, framesOfFirst);
        const QImage image = load(window);
        for (const char* picture :
             {":/img/kolq_bak_set_and_sync.png", ":/img/kolq_vst_bak_set_and_sync.png"})
            for (const PanelOutline& o : outlinesOf(picture)) {
                const QRect edge = o.edge.translated(panel.topLeft());
                if (o.kind != PanelOutline::Field || edge.bottom() <= panel.bottom())
                    continue;
                for (int x = edge.left(); x <= edge.right(); ++x)
                    ASSERT_EQ(image.pixel(x, panel.bottom() + 1), qRgb(76, 76, 76))
                        << picture << " field at " << o.area.x() << "," << o.area.y() << ", x "
                        << x;
            }
    }
}

// The About box shows the instrument under its title and leaves the bands of its three labels
// (version, rights notice, plug-in line) plain, so that they read on the panel's black.
TEST(DialogPicturesTest, AboutBoxesShowTheInstrumentClearOfTheirLabels) {
    for (const char* path :
         {":/img/kolq_bak_about.png", ":/img/kolq_vst_standalone_bak_about.png"}) {
        SCOPED_TRACE(path);
        const QImage image = load(path);
        const QRgb black = image.pixel(600, 450);
        const QRect picture(150, 236, 714, 100); // between the subtitle and the version line
        QSet<QRgb> colours;
        int drawn = 0;
        for (int y = picture.top(); y <= picture.bottom(); ++y)
            for (int x = picture.left(); x <= picture.right(); ++x)
                if (image.pixel(x, y) != black) {
                    ++drawn;
                    colours.insert(image.pixel(x, y));
                }
        EXPECT_GT(drawn, picture.width() * picture.height() / 3);
        EXPECT_GE(colours.size(), 6);
        for (const QRect band :
             {QRect(150, 341, 714, 11), QRect(150, 353, 714, 11), QRect(150, 543, 680, 11)})
            for (int y = band.top(); y <= band.bottom(); ++y)
                for (int x = band.left(); x <= band.right(); ++x)
                    ASSERT_EQ(image.pixel(x, y), black) << x << "," << y;
    }
}

} // namespace
