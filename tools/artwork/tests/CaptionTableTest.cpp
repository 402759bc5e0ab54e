// The backgrounds' caption table: every row names a background of the image table and its text
// fits, as drawn, inside that background and within the width of the box a centred row gives it,
// without running into another caption, and names what it stands by in a few words; a malformed
// row is refused with its line.
#include "tools/artwork/CaptionTable.h"
#include "tools/artwork/ArtworkTable.h"
#include "tools/artwork/tests/GuiTestApp.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

class CaptionTableTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApp(); }
};

QString describe(const Artwork::Caption& c) {
    const QRect r = c.textRect();
    return QStringLiteral("\"%1\" of %2 at (%3,%4 %5x%6)")
        .arg(c.text, c.image)
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

TEST_F(CaptionTableTest, EveryCaptionFitsItsBackgroundAndItsBoxWithoutMeetingAnother) {
    QHash<QString, QSize> backgrounds;
    for (const Artwork::ImageSpec& spec : Artwork::imageTable())
        if (spec.kind == Artwork::Kind::Background)
            backgrounds.insert(QString::fromUtf8(spec.path), Artwork::cellSize(spec));
    QHash<QString, std::vector<const Artwork::Caption*>> drawn;
    for (const Artwork::Caption& c : Artwork::captionTable()) {
        SCOPED_TRACE(describe(c).toStdString());
        ASSERT_TRUE(backgrounds.contains(c.image));
        const QRect text = c.textRect();
        EXPECT_TRUE(QRect(QPoint(), backgrounds.value(c.image)).contains(text));
        if (c.centred)
            EXPECT_LE(text.width(), c.area.width());
        drawn[c.image].push_back(&c);
    }
    // Captions that follow their controls may share a place: their controls never show at once.
    for (const auto& rows : drawn)
        for (size_t i = 0; i < rows.size(); ++i)
            for (size_t j = i + 1; j < rows.size(); ++j) {
                const Artwork::Caption& a = *rows[i];
                const Artwork::Caption& b = *rows[j];
                if (!a.follows.isEmpty() && !b.follows.isEmpty())
                    continue;
                EXPECT_FALSE(a.textRect().intersects(b.textRect()))
                    << describe(a).toStdString() << " meets " << describe(b).toStdString();
            }
}

// Where a row says its text lies is where it is drawn: the form check measures every caption
// by its text rectangle, so the drawing and the rectangle must agree for a centred row (centred
// in its box) and a left one (from its corner).
TEST_F(CaptionTableTest, EveryCaptionIsDrawnWhereItsTextRectangleSays) {
    for (const Artwork::Caption& c : Artwork::captionTable()) {
        SCOPED_TRACE(describe(c).toStdString());
        const QRect text = c.textRect();
        QImage image(text.right() + 40, text.bottom() + 40, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            c.draw(painter);
        }
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isNull());
        EXPECT_TRUE(text.contains(ink)) << "ink at (" << ink.x() << "," << ink.y() << " "
                                        << ink.width() << "x" << ink.height() << ")";
    }
}

// A caption names a control, a group or a page, in a few words, as the instrument's panels do:
// it never tells the musician in a sentence why a page is empty (a page the instrument leaves
// empty shows its frame and title).
bool readsAsAName(const QString& text) {
    int words = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); }))
            ++words;
    return words <= 4 && !text.contains(QStringLiteral(": "));
}

TEST_F(CaptionTableTest, EveryCaptionIsANameAndNoneANoteToTheMusician) {
    EXPECT_TRUE(readsAsAName(QStringLiteral("MASTER EFFECT / MASTER EQ")));
    EXPECT_TRUE(readsAsAName(QStringLiteral("Gain(dB)")));
    EXPECT_FALSE(readsAsAName(QStringLiteral("Only the multi mode shows these")));
    EXPECT_FALSE(readsAsAName(QStringLiteral("Note: see below")));
    for (const Artwork::Caption& c : Artwork::captionTable())
        EXPECT_TRUE(readsAsAName(c.text)) << describe(c).toStdString();
}

// The large mixers are their small twins with more controls: each heads every column the small
// one heads (the part number, mute, solo, voice, pan and level), in the multi strip's row or the
// strips' head. The medium layout, beside a library, keeps the columns up to the voice fields.
TEST_F(CaptionTableTest, TheLargeMixersHeadEveryColumnTheirSmallTwinsHead) {
    const struct {
        const char* small;
        const char* large;
        int upToX; // the small one's columns the large one shows: those starting left of it
    } twins[] = {
        {"kolq_bak_part_mix_s.png", "kolq_bak_part_mix_l.png", 805},
        {"kolq_bak_part_mix_op.png", "kolq_bak_part_mix_l.png", 805},
        {"kolq_bak_part_mix_s.png", "kolq_bak_part_mix_m.png", 100},
        {"kolq_bak_voi_mix_s.png", "kolq_bak_voi_mix_l.png", 805},
        {"kolq_bak_voi_mix_s.png", "kolq_bak_voi_mix_m.png", 100},
        {"kolq_bak_adhbus_mix_s.png", "kolq_bak_adhbus_mix_l.png", 805},
        {"kolq_bak_voi_adhbus_mix_s.png", "kolq_bak_voi_adhbus_mix_l.png", 805},
    };
    constexpr int tabRow = 507;   // the bottom tabs, which every mixer draws alike
    constexpr int stripHead = 40; // below it: the head of the sixteen strips' columns
    const auto heads = [&](const char* image, int upToX) {
        QSet<QString> texts;
        for (const Artwork::Caption* c :
             Artwork::captionsOf(QStringLiteral(":/img/mixer/") + QLatin1String(image)))
            if (c->area.y() < tabRow && c->area.x() < upToX)
                texts.insert(QStringLiteral("%1 in the %2")
                                 .arg(c->text, c->area.y() < stripHead
                                                   ? QStringLiteral("multi strip")
                                                   : QStringLiteral("strip head")));
        return texts;
    };
    for (const auto& t : twins) {
        SCOPED_TRACE(std::string(t.small) + " and " + t.large);
        const QSet<QString> large = heads(t.large, 805);
        const QSet<QString> small = heads(t.small, t.upToX);
        EXPECT_FALSE(small.isEmpty());
        for (const QString& text : small)
            EXPECT_TRUE(large.contains(text)) << text.toStdString() << " is missing";
    }
}

// The audio input goes by the mixers' names wherever it is named: its mixer tab, tree and effect
// page are the AUDIO INPUT, and its one part is hBus, as the part's select button in the mixer
// reads; a third spelling would read as another part.
TEST_F(CaptionTableTest, TheAudioInputGoesByTheMixersNamesWhereverItIsNamed) {
    const struct {
        const char* image;
        const char* control; // the control the caption names; empty for the picture's title
    } places[] = {
        {":/img/mixer/kolq_bak_part_mix_l.png", "selectADhBus"},
        {":/img/mixer/kolq_bak_part_mix_s.png", "selectADhBus"},
        {":/img/mixer/kolq_bak_voi_mix_l.png", "selectADhBus"},
        {":/img/center/kolq_bak_inf_ad_hbus.png", ""},
        {":/img/editor/kolq_bak_ad.png", ""},
        {":/img/editor/kolq_bak_voi_ad.png", ""},
        {":/img/kolq_bak_mix_init.png", "btnHBUS"},
    };
    const QStringList names = {QStringLiteral("AUDIO INPUT"), QStringLiteral("AUDIO INPUT EFFECT"),
                               QStringLiteral("hBus")};
    for (const auto& place : places) {
        SCOPED_TRACE(place.image);
        const Artwork::Caption* named = nullptr;
        for (const Artwork::Caption* c : Artwork::captionsOf(QLatin1String(place.image)))
            if (*place.control ? c->controls.contains(QLatin1String(place.control))
                               : c->controls.isEmpty()) {
                named = c;
                break;
            }
        ASSERT_NE(named, nullptr);
        EXPECT_TRUE(names.contains(named->text)) << describe(*named).toStdString();
    }
}

TEST_F(CaptionTableTest, AMalformedRowIsRefusedWithItsLine) {
    const char* header = "image,x,y,width,height,align,font,colour,text,follows,controls\n";
    const struct {
        const char* row;
        const char* why;
    } cases[] = {
        {":/img/a.png,1,2,,,left,font9,caption,Pan,,pan", "font font9"},
        {":/img/a.png,1,2,,,left,font7,mauve,Pan,,pan", "colour mauve"},
        {":/img/a.png,1,2,,,centre,font7,caption,Pan,,pan", "rectangle"},
        {":/img/a.png,x,2,,,left,font7,caption,Pan,,pan", "no number"},
        {":/img/a.png,1,2,,,left,font7,caption,,,pan", "no text"},
        {":/img/a.png,1,2,,,left,font7,caption,Pan,", "fields"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const QString path = dir.filePath(QStringLiteral("captions.csv"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(header);
        file.write(":/img/a.png,1,2,,,left,font7,caption,Cutoff,,cutoff\n");
        file.write(c.row);
        file.write("\n");
        file.close();
        std::vector<Artwork::Caption> rows;
        QString error;
        EXPECT_FALSE(Artwork::readCaptionTable(path, &rows, &error));
        EXPECT_TRUE(error.startsWith(path + QStringLiteral(":3: "))) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.why))) << error.toStdString();
        EXPECT_TRUE(rows.empty());
    }
}

} // namespace
