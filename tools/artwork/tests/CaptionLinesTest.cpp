// Captions that several pictures repeat stand alike: the windows' titles on one line beside their
// close button, and a panel's knob captions in one font (a smaller one among them reads as a
// caption of another kind).
#include "tools/artwork/ArtworkTable.h"
#include "tools/artwork/CaptionTable.h"
#include "tools/artwork/tests/GuiTestApp.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include <map>

namespace {

class CaptionLinesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApp(); }
};

bool windowBackground(const QString& image) {
    for (const Artwork::ImageSpec& spec : Artwork::imageTable())
        if (image == QLatin1String(spec.path))
            return spec.kind == Artwork::Kind::Background && spec.width == 1014 &&
                   spec.height == 655;
    return false;
}

// Every window that covers the main window has its close button at 77,60 and its title right of
// it, from x 110 (the import window's title once stood above the button, over its file row).
TEST_F(CaptionLinesTest, WindowTitlesStandOnOneLineBesideTheCloseButton) {
    int titles = 0;
    for (const Artwork::Caption& c : Artwork::captionTable()) {
        if (!windowBackground(c.image) || c.area.x() != 110)
            continue;
        ++titles;
        EXPECT_EQ(c.area.y(), 62) << c.text.toStdString() << " of " << c.image.toStdString();
    }
    EXPECT_GT(titles, 1);
}

// The wah panels print their knobs' captions centred over each knob.
TEST_F(CaptionLinesTest, WahPanelsPrintTheirKnobCaptionsInOneFont) {
    std::map<QString, std::pair<QString, int>> first;
    int captions = 0;
    for (const Artwork::Caption& c : Artwork::captionTable()) {
        if (!c.image.startsWith(QLatin1String(":/img/zwah_bak_")) || !c.centred)
            continue;
        ++captions;
        const std::pair<QString, int> font(c.family, QFontInfo(c.font()).pixelSize());
        const auto& panelsFont = first.emplace(c.image, font).first->second;
        EXPECT_TRUE(panelsFont == font)
            << c.text.toStdString() << " of " << c.image.toStdString() << " in "
            << font.first.toStdString() << " " << font.second << " px, not "
            << panelsFont.first.toStdString() << " " << panelsFont.second << " px";
    }
    EXPECT_EQ(first.size(), 3u);
    EXPECT_GT(captions, 3);
}

// The flanger and the phasers print the captions of their lower row (the switches' names and
// the knobs' beside them, in the colour of the panel's title) on one line: a switch's name, in a
// smaller font, stands on the knob captions' baseline, not a pixel or two off it.
TEST_F(CaptionLinesTest, LowerRowCaptionsOfThePhaserAndFlangerShareOneBaseline) {
    for (const char* image :
         {":/img/flng_bak.png", ":/img/phas_bak_st.png", ":/img/phas_bak_mo.png"}) {
        const std::vector<const Artwork::Caption*> rows = Artwork::captionsOf(QLatin1String(image));
        QColor heading;
        for (const Artwork::Caption* c : rows)
            if (c->controls.isEmpty())
                heading = c->colour;
        std::map<int, QStringList> baselines;
        for (const Artwork::Caption* c : rows)
            if (!c->controls.isEmpty() && c->colour == heading && c->area.y() > 60)
                baselines[c->textRect().top() + QFontMetrics(c->font()).ascent()] << c->text;
        EXPECT_EQ(baselines.size(), 1u) << image << ": " << [&] {
            QStringList lines;
            for (const auto& [baseline, texts] : baselines)
                lines << QStringLiteral("%1 at %2").arg(texts.join(QLatin1Char('/'))).arg(baseline);
            return lines.join(QStringLiteral(", ")).toStdString();
        }();
        EXPECT_GE(baselines.begin()->second.size(), 3) << image;
    }
}

} // namespace
