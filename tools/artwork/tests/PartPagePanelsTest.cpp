// The part and element pages' panels as a musician reads them: a box inside a frame keeps a
// line of its own, the equaliser has its frame, the controller sets' scales read on their
// plates, captions keep clear of the boxes they stand beside, a table's column headings share a
// line, the tree's nodes end inside its pane and the keyboard's knob functions start their
// words on one line.
#include "tools/artwork/ArtworkTable.h"
#include "tools/artwork/CaptionTable.h"
#include "tools/artwork/PanelScript.h"
#include "tools/artwork/tests/GuiTestApp.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

using Artwork::PanelOutline;

std::vector<PanelOutline> outlinesOf(const char* path) {
    for (const Artwork::ImageSpec& spec : Artwork::imageTable())
        if (qstrcmp(spec.path, path) == 0)
            return Artwork::panelOutlines(QString::fromUtf8(spec.args ? spec.args : ""));
    ADD_FAILURE() << path << " is not in the table";
    return {};
}

QImage load(const char* path) {
    ensureGuiApp();
    QImage image(QString::fromLatin1(path));
    EXPECT_FALSE(image.isNull()) << path;
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Two parallel lines nearer than this read as one doubled line, or as a box standing on its
// frame's border.
constexpr int kApart = 3;

// A graph, field or smaller frame inside a frame stands clear of its sides: the ARP Common box
// once shared the page frame's right line, the LFO graphs' lines stood at 508 beside its 510.
TEST(PartPagePanelsTest, BoxesInsideAFrameKeepClearOfItsSides) {
    for (const char* path :
         {":/img/editor/kolq_bak_general.png", ":/img/editor/kolq_bak_voi_general.png",
          ":/img/editor/kolq_bak_arp.png", ":/img/editor/kolq_bak_voi_arp.png",
          ":/img/editor/kolq_bak_lfo.png", ":/img/editor/kolq_bak_lfo_eq.png",
          ":/img/editor/kolq_bak_lfo_eq_drum.png"}) {
        SCOPED_TRACE(path);
        const std::vector<PanelOutline> outlines = outlinesOf(path);
        int nested = 0;
        for (const PanelOutline& frame : outlines) {
            if (frame.kind != PanelOutline::Frame)
                continue;
            for (const PanelOutline& box : outlines) {
                if (&box == &frame || box.kind == PanelOutline::Plate ||
                    !frame.edge.contains(box.edge) || box.edge == frame.edge)
                    continue;
                ++nested;
                EXPECT_GE(box.edge.left() - frame.edge.left(), kApart)
                    << "box at " << box.edge.x() << "," << box.edge.y();
                EXPECT_GE(frame.edge.right() - box.edge.right(), kApart)
                    << "box at " << box.edge.x() << "," << box.edge.y();
            }
        }
        EXPECT_GT(nested, 0);
    }
}

// The general pages' equaliser (curve and knobs, 267..509 by 195..445) stands in a frame of its
// own, whose left side is the left column's right side: one line between them, not two.
TEST(PartPagePanelsTest, TheGeneralPagesFrameTheirEqualiserBesideTheLeftColumn) {
    const QRect equaliser(267, 195, 243, 251);
    for (const char* path :
         {":/img/editor/kolq_bak_general.png", ":/img/editor/kolq_bak_voi_general.png"}) {
        SCOPED_TRACE(path);
        const std::vector<PanelOutline> outlines = outlinesOf(path);
        const PanelOutline* holder = nullptr;
        for (const PanelOutline& o : outlines)
            if (o.kind == PanelOutline::Frame && o.edge.contains(equaliser) &&
                (!holder || holder->edge.contains(o.edge)))
                holder = &o;
        ASSERT_NE(holder, nullptr);
        EXPECT_LT(holder->edge.width(), 300) << "the equaliser's frame is the page's";
        for (const PanelOutline& o : outlines)
            if (o.kind == PanelOutline::Frame && &o != holder &&
                o.edge.top() >= holder->edge.top() && o.edge.right() < holder->edge.left() + 2)
                EXPECT_EQ(o.edge.right(), holder->edge.left())
                    << "left frame at " << o.edge.x() << "," << o.edge.y();
    }
}

// A part page frames what it shows: every caption of its background but the page's title (at
// its top, over the frames) and every graph stand inside a frame. The controller sets' rows and
// graphs once stood on the bare page below the receive switches' frame.
TEST(PartPagePanelsTest, PartPagesFrameEveryCaptionAndGraph) {
    ensureGuiApp();
    for (const char* path :
         {":/img/editor/kolq_bak_general.png", ":/img/editor/kolq_bak_voi_general.png",
          ":/img/editor/kolq_bak_arp.png", ":/img/editor/kolq_bak_lfo.png",
          ":/img/editor/kolq_bak_controlset.png", ":/img/editor/kolq_bak_voi_controlset.png"}) {
        SCOPED_TRACE(path);
        const std::vector<PanelOutline> outlines = outlinesOf(path);
        auto framed = [&](const QRect& r) {
            return std::any_of(outlines.begin(), outlines.end(), [&](const PanelOutline& o) {
                return o.kind == PanelOutline::Frame && o.edge.contains(r);
            });
        };
        for (const Artwork::Caption* caption : Artwork::captionsOf(QString::fromLatin1(path))) {
            const QRect text = caption->textRect();
            if (text.bottom() < 17)
                continue; // the page's title
            EXPECT_TRUE(framed(text))
                << caption->text.toStdString() << " (line " << caption->line << ")";
        }
        for (const PanelOutline& o : outlines)
            if (o.kind == PanelOutline::Graph)
                EXPECT_TRUE(framed(o.edge)) << "graph at " << o.edge.x() << "," << o.edge.y();
    }
}

// The Setup dialog groups its settings in frames inside its window: the ports, the automatic
// synchronisation and the editor's own settings (knobs, sliders, velocity, start-up), which
// once stood unframed under the other two.
TEST(PartPagePanelsTest, TheSetupDialogFramesEachGroupOfSettings) {
    ensureGuiApp();
    const char* path = ":/img/kolq_bak_setup.png";
    const std::vector<PanelOutline> outlines = outlinesOf(path);
    const QRect window(60, 50, 894, 560);
    for (const Artwork::Caption* caption : Artwork::captionsOf(QString::fromLatin1(path))) {
        const QRect text = caption->textRect();
        if (text.bottom() < 100)
            continue; // the window's title
        EXPECT_TRUE(std::any_of(outlines.begin(), outlines.end(),
                                [&](const PanelOutline& o) {
                                    return o.kind == PanelOutline::Frame && o.edge != window &&
                                           o.edge.contains(text);
                                }))
            << caption->text.toStdString() << " (line " << caption->line << ")";
    }
}

// A caption beside a field or graph keeps two pixels of ground from its line, where one pixel
// reads as touching it (the step editor's "Values" once stood so over its box).
TEST(PartPagePanelsTest, CaptionsKeepClearOfTheBoxesBesideThem) {
    ensureGuiApp();
    for (const char* path :
         {":/img/editor/kolq_bak_general.png", ":/img/editor/kolq_bak_voi_general.png",
          ":/img/editor/kolq_bak_arp.png", ":/img/editor/kolq_bak_lfo.png",
          ":/img/editor/kolq_bak_lfo_eq.png", ":/img/editor/kolq_bak_controlset.png"}) {
        SCOPED_TRACE(path);
        const std::vector<PanelOutline> outlines = outlinesOf(path);
        for (const Artwork::Caption* caption : Artwork::captionsOf(QString::fromLatin1(path))) {
            const QRect text = caption->textRect();
            for (const PanelOutline& box : outlines)
                if ((box.kind == PanelOutline::Field || box.kind == PanelOutline::Graph) &&
                    !box.edge.contains(text))
                    EXPECT_FALSE(text.adjusted(-2, -2, 2, 2).intersects(box.edge))
                        << caption->text.toStdString() << " (line " << caption->line << ")";
        }
    }
}

// The all-elements page's column headings, over its first row of controls, stand on one line
// whether they head a list or a knob.
TEST(PartPagePanelsTest, TheAllElementsColumnHeadingsShareOneLine) {
    ensureGuiApp();
    std::vector<int> tops;
    for (const Artwork::Caption* caption :
         Artwork::captionsOf(QStringLiteral(":/img/editor/kolq_bak_efc_elementall.png")))
        if (!caption->controls.isEmpty() && caption->area.top() < 52 &&
            !caption->controls.contains(QStringLiteral("btnsElementSw")))
            tops.push_back(caption->textRect().top());
    ASSERT_EQ(tops.size(), 8u);
    for (int top : tops)
        EXPECT_EQ(top, tops.front());
}

// The scale labels under the controller sets' graphs are black (0,0,0): each stands on a light
// plate, where the page's dark ground would swallow it.
TEST(PartPagePanelsTest, ControllerSetScalesStandOnLightPlates) {
    for (const char* path :
         {":/img/editor/kolq_bak_controlset.png", ":/img/editor/kolq_bak_voi_controlset.png"}) {
        SCOPED_TRACE(path);
        const QImage image = load(path);
        for (int set = 0; set < 6; ++set) {
            // The label frames, 124 by 8, at (9, 281) in the sets' frame at (25, 130), by 163
            // across and 103 down.
            const QRect labels(34 + 163 * (set % 3), 411 + 103 * (set / 3), 124, 8);
            for (const QPoint at : {labels.topLeft(), labels.center(), labels.bottomRight()})
                EXPECT_GT(qGray(image.pixel(at)), 150) << "set " << set + 1;
        }
    }
}

// A tree node's band ends four pixels short of its picture's right side, which lies on the tree
// pane's edge; the band itself reaches that far, in both rows.
TEST(PartPagePanelsTest, TreeNodesEndShortOfThePanesEdge) {
    int nodes = 0;
    for (const Artwork::ImageSpec& spec : Artwork::imageTable()) {
        if (spec.look != Artwork::Look::TreeNode)
            continue;
        ++nodes;
        SCOPED_TRACE(spec.path);
        const QImage image = load(spec.path);
        for (int row = 0; row < spec.rows; ++row) {
            const int y = row * (spec.height / spec.rows) + 4;
            for (int x = spec.width - 4; x < spec.width; ++x)
                EXPECT_EQ(qAlpha(image.pixel(x, y)), 0) << "row " << row << ", x " << x;
            EXPECT_EQ(qAlpha(image.pixel(spec.width - 5, y)), 255) << "row " << row;
        }
    }
    EXPECT_GT(nodes, 0);
}

// The keyboard's four knob functions stand in a column: their words start at one place right
// of their marks, whatever their length.
TEST(PartPagePanelsTest, KnobFunctionWordsStartOnOneLine) {
    std::vector<int> starts;
    for (const char* path :
         {":/img/lower/kolq_nsw_assign_sel_1.png", ":/img/lower/kolq_nsw_assign_sel_2.png",
          ":/img/lower/kolq_nsw_assign_sel_3.png", ":/img/lower/kolq_nsw_assign_sel_4.png"}) {
        const QImage image = load(path);
        // The unchecked row: grey words on the dark face, right of the mark (x 2..8).
        int first = image.width();
        for (int y = 1; y < 10; ++y)
            for (int x = 10; x < image.width() - 1; ++x)
                if (qGray(image.pixel(x, y)) > 110)
                    first = std::min(first, x);
        starts.push_back(first);
    }
    for (int start : starts)
        EXPECT_EQ(start, starts.front());
    EXPECT_LT(starts.front(), 16);
}

// The EQ curves of the part and element pages span 64 gain steps either way of the gain's
// default (their gainMin and gainMax), and a step of the EQ gain reads 0.375 dB: the scale
// beside them marks its ends in dB, as the gain values under it read, not in steps.
TEST(PartPagePanelsTest, PartAndElementEqScalesMarkTheirEndsInDecibels) {
    constexpr int kSpanSteps = 64;
    constexpr double kDecibelsPerStep = 0.375;
    const int decibels = qRound(kSpanSteps * kDecibelsPerStep);
    for (const char* path :
         {":/img/editor/kolq_bak_general.png", ":/img/editor/kolq_bak_voi_general.png",
          ":/img/editor/kolq_bak_lfo_eq.png", ":/img/editor/kolq_bak_lfo_eq_drum.png"}) {
        SCOPED_TRACE(path);
        QString script;
        for (const Artwork::ImageSpec& spec : Artwork::imageTable())
            if (qstrcmp(spec.path, path) == 0)
                script = QString::fromUtf8(spec.args ? spec.args : "");
        int scales = 0;
        for (const QString& command : script.split(QLatin1Char(';'))) {
            const QStringList w = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (w.size() < 7 || w.first() != QLatin1String("eq"))
                continue;
            ++scales;
            EXPECT_EQ(w[5].toInt(), -decibels);
            EXPECT_EQ(w[6].toInt(), decibels);
        }
        EXPECT_EQ(scales, 1);
    }
}

// A voice-mode or drum page that leaves a frame of its multi or normal twin empty keeps the
// frame's heading where the twin has it, as every empty area of the instrument's pages does:
// a bare frame without its name reads as a hole.
TEST(PartPagePanelsTest, PagesKeepTheHeadingsOfTheFramesTheyLeaveEmpty) {
    const struct {
        const char* full;
        const char* twin;
    } twins[] = {
        {":/img/editor/kolq_bak_general.png", ":/img/editor/kolq_bak_voi_general.png"},
        {":/img/editor/kolq_bak_controlset.png", ":/img/editor/kolq_bak_voi_controlset.png"},
        {":/img/editor/kolq_bak_lfo_eq.png", ":/img/editor/kolq_bak_lfo_eq_drum.png"}};
    for (const auto& pair : twins) {
        SCOPED_TRACE(pair.twin);
        const std::vector<PanelOutline> fullFrames = outlinesOf(pair.full);
        const std::vector<PanelOutline> twinFrames = outlinesOf(pair.twin);
        const std::vector<const Artwork::Caption*> twinRows =
            Artwork::captionsOf(QString::fromLatin1(pair.twin));
        int headings = 0;
        for (const Artwork::Caption* heading :
             Artwork::captionsOf(QString::fromLatin1(pair.full))) {
            // A heading names no control and stands in a frame's top left corner.
            if (!heading->controls.isEmpty())
                continue;
            const auto inTopCorner = [&](const PanelOutline& o) {
                return o.kind == PanelOutline::Frame && o.edge.contains(heading->area.topLeft()) &&
                       heading->area.top() - o.edge.top() < 8 &&
                       heading->area.left() - o.edge.left() < 8;
            };
            const auto frame = std::find_if(fullFrames.begin(), fullFrames.end(), inTopCorner);
            if (frame == fullFrames.end() ||
                std::none_of(twinFrames.begin(), twinFrames.end(), [&](const PanelOutline& o) {
                    return o.kind == PanelOutline::Frame && o.edge == frame->edge;
                }))
                continue;
            ++headings;
            EXPECT_TRUE(std::any_of(twinRows.begin(), twinRows.end(),
                                    [&](const Artwork::Caption* row) {
                                        return row->text == heading->text &&
                                               row->area.topLeft() == heading->area.topLeft();
                                    }))
                << heading->text.toStdString();
        }
        EXPECT_GT(headings, 0);
    }
}

// The routing field under an effect page's frames spans them, its lines on the columns of the
// leftmost frame's left line and the rightmost's right one: a field a pixel wider than the row
// of frames above it reads as the frames ending short.
TEST(PartPagePanelsTest, TheRoutingFieldMeetsTheEffectFramesAboveIt) {
    for (const char* path :
         {":/img/editor/kolq_bak_par_com_efc.png", ":/img/editor/kolq_bak_mul_com_efc.png",
          ":/img/editor/kolq_bak_voi_efc.png", ":/img/editor/kolq_bak_ad.png",
          ":/img/editor/kolq_bak_voi_ad.png"}) {
        SCOPED_TRACE(path);
        int left = INT_MAX, right = INT_MIN;
        std::vector<QRect> fields;
        for (const PanelOutline& o : outlinesOf(path)) {
            if (o.kind == PanelOutline::Frame) {
                left = std::min(left, o.edge.left());
                right = std::max(right, o.edge.right());
            } else if (o.kind == PanelOutline::Field) {
                fields.push_back(o.edge);
            }
        }
        ASSERT_EQ(fields.size(), 1u) << "one routing field";
        EXPECT_EQ(fields.front().left(), left);
        EXPECT_EQ(fields.front().right(), right);
    }
}

} // namespace
