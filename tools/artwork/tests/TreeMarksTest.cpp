// The trees mark one thing as current, one way in every tree: the current page has the orange
// face and the current tab the blue one. The page or tab a group keeps checked while another
// group is current looks like its neighbours, and a tree whose only tab and page are always
// current draws them with the same faces.
#include "tools/artwork/ArtworkTable.h"
#include "tools/artwork/CaptionTable.h"
#include "tools/artwork/Palette.h"
#include "tools/artwork/tests/GuiTestApp.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstring>

namespace {

namespace P = Artwork::Palette;

QImage load(const char* path) {
    ensureGuiApp();
    QImage image(QString::fromLatin1(path));
    EXPECT_FALSE(image.isNull()) << path;
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool hasArg(const Artwork::ImageSpec& spec, const char* arg) {
    return spec.args && QString::fromLatin1(spec.args).split(u' ').contains(QLatin1String(arg));
}

// The unchecked and the checked frame of a node or tab differ only while its group is current.
TEST(TreeMarksTest, OnlyTheCurrentGroupsCheckedPageOrTabLooksSelected) {
    int current = 0, kept = 0;
    for (const Artwork::ImageSpec& spec : Artwork::imageTable()) {
        const bool node = spec.look == Artwork::Look::TreeNode;
        if ((!node && spec.look != Artwork::Look::TreeTab) || spec.rows != 2)
            continue;
        SCOPED_TRACE(spec.path);
        const bool groupCurrent = node ? hasArg(spec, "on") : !hasArg(spec, "off");
        const QImage image = load(spec.path);
        const int h = spec.height / 2;
        const QImage unchecked = image.copy(0, 0, spec.width, h);
        const QImage checked = image.copy(0, h, spec.width, h);
        if (groupCurrent) {
            ++current;
            EXPECT_NE(checked, unchecked);
            // The mark is the face every tree gives its current page or tab.
            const QPoint face = node ? QPoint(spec.width - 10, h / 2) : QPoint(3, h / 2);
            EXPECT_EQ(checked.pixelColor(face), node ? P::Accent : P::Info);
        } else {
            ++kept;
            EXPECT_EQ(checked, unchecked);
        }
    }
    EXPECT_GT(current, 0);
    EXPECT_GT(kept, 0);
}

// The audio-input tree has one tab and one page and the voice-mode global tree one tab, each
// always current: their backgrounds draw them with the current faces.
TEST(TreeMarksTest, TreesWithOneTabAndPageDrawThemCurrent) {
    const struct {
        const char* path;
        QPoint inside;
        QColor face;
    } marks[] = {
        {":/img/center/kolq_bak_inf_ad_hbus.png", {26, 47}, P::Info},    // the tab "A"
        {":/img/center/kolq_bak_inf_ad_hbus.png", {190, 46}, P::Accent}, // the page "Effect"
        {":/img/center/kolq_bak_inf_voi_global.png", {26, 47}, P::Info}, // the tab "G"
    };
    for (const auto& m : marks) {
        SCOPED_TRACE(m.path);
        EXPECT_EQ(load(m.path).pixelColor(m.inside), m.face) << m.inside.x() << "," << m.inside.y();
    }
}

} // namespace

namespace {

// The box around the pixels of one colour inside a region of an image, moved by offset.
QRect inkBox(const QImage& image, const QRect& region, const QColor& ink, QPoint offset) {
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (image.rect().contains(x, y) && qAlpha(image.pixel(x, y)) == 255 &&
                QColor(image.pixel(x, y)).rgb() == ink.rgb())
                box |= QRect(x, y, 1, 1);
    return box.translated(offset);
}

} // namespace

// In voice mode the part tree's voice-common label covers the caption that heads its tabs in
// multi mode: it is lettered as every tree heads its tabs, in the caption colour, starting and
// standing on the line where the caption it replaces does.
TEST(TreeMarksTest, TheVoiceCommonLabelHeadsTheTreeAsTheOtherTreesCaptionsDo) {
    const QImage label = load(":/img/center/kolq_txt_inf_voicecommon.png");
    const QRect lettered = inkBox(label, label.rect(), P::Caption, QPoint(6, 20));
    // The caption it covers follows the label (shown while it is hidden): drawn here alone.
    QImage tree(203, 60, QImage::Format_ARGB32);
    tree.fill(Qt::transparent);
    for (const Artwork::Caption* c :
         Artwork::captionsOf(QStringLiteral(":/img/center/kolq_bak_inf_par_com.png"), true))
        if (c->follows.contains(QStringLiteral("!labelVoiceCommon"))) {
            QPainter p(&tree);
            c->draw(p);
        }
    const QRect heading = inkBox(tree, tree.rect(), P::Caption, QPoint());
    ASSERT_FALSE(lettered.isEmpty());
    ASSERT_FALSE(heading.isEmpty());
    EXPECT_EQ(lettered.left(), heading.left());
    EXPECT_EQ(lettered.bottom(), heading.bottom());
    EXPECT_EQ(lettered.height(), heading.height());
}
