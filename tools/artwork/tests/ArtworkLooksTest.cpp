// Pictures whose look carries function: keys where the keyboard widget hits them, graph scales
// under the transparent curve widgets, strips whose frames run from minimum to maximum, bars that
// stay transparent inside.
#include "tools/artwork/ArtworkTable.h"
#include "tools/artwork/PanelScript.h"
#include "tools/artwork/tests/GuiTestApp.h"

#include "utilities/fonts/ProductFonts.h"

#include <QColor>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

class ArtworkLooksTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApp(); }
    static QImage load(const char* path) {
        QImage image(QString::fromLatin1(path));
        EXPECT_FALSE(image.isNull()) << path;
        return image.convertToFormat(QImage::Format_ARGB32);
    }
};

int brightness(QRgb p) {
    return qGray(p);
}

// Notes 21 to 108, octave 91 px, white keys 13x55, black keys 10x32: points inside a key's
// rectangle as the keyboard widget computes it, relative to the widget's top left.
struct KeyPoint {
    int note;
    QPoint at;
    bool black;
};
const KeyPoint KeyPoints[] = {
    {21, {6, 45}, false},   // A0: lower rectangle 0..12
    {22, {12, 10}, true},   // A#0: 8..17 (half the black width left of the seam)
    {23, {19, 45}, false},  // B0: 13..25
    {24, {32, 45}, false},  // C1: 26..38
    {25, {38, 16}, true},   // C#1: 34..43
    {60, {305, 45}, false}, // C4: 299..311, three octaves of 91 above C1
    {61, {311, 16}, true},  // C#4: 307..316
    {108, {669, 50}, false} // C8: 663..675
};

void expectKeys(const QImage& image, QPoint origin) {
    for (const KeyPoint& k : KeyPoints) {
        SCOPED_TRACE(k.note);
        const int b = brightness(image.pixel(origin + k.at));
        if (k.black) {
            EXPECT_LT(b, 60);
        } else {
            EXPECT_GT(b, 180);
        }
    }
}

TEST_F(ArtworkLooksTest, KeyboardBackgroundsDrawTheKeysWhereTheKeyboardWidgetHitsThem) {
    expectKeys(load(":/img/lower/kolq_bak_key.png"), QPoint(312, 47));
    expectKeys(load(":/img/kolq_bak_init_voi_key_1.png"), QPoint(6, 30));
}

TEST_F(ArtworkLooksTest, MasterEqScaleHasItsZeroLineWhereTheCurveDrawsZeroDecibels) {
    const QImage image = load(":/img/editor/kolq_bak_mst_fx_eq.png");
    // Curve widget at (145,236); 0 dB at widget y 49; plot from x 18 to 352.
    const int y = 236 + 49;
    for (int x : {145 + 20, 145 + 180, 145 + 350}) {
        EXPECT_GT(brightness(image.pixel(x, y)), brightness(image.pixel(x, y - 3)) + 30) << x;
    }
}

int accentPixels(const QImage& image, const QRect& cell) {
    int n = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() == 255 && c.red() > 150 && c.green() > 60 && c.green() < 140 &&
                c.blue() < 60) {
                ++n;
            }
        }
    }
    return n;
}

TEST_F(ArtworkLooksTest, LeftOriginDialsFillTheirArcFromMinimumToMaximum) {
    struct Strip {
        const char* path;
        int frames;
    };
    for (const Strip s :
         {Strip{":/img/common/kolq_knb_s_left.png", 121},
          Strip{":/img/common/kolq_knb_l_left.png", 121}, Strip{":/img/comp_knb.png", 31}}) {
        SCOPED_TRACE(s.path);
        const QImage image = load(s.path);
        const int h = image.height() / s.frames;
        int previous = -1;
        for (int f : {0, s.frames / 4, s.frames / 2, s.frames - 1}) {
            const int n = accentPixels(image, QRect(0, f * h, image.width(), h));
            EXPECT_GT(n, previous) << "frame " << f;
            previous = n;
        }
    }
}

TEST_F(ArtworkLooksTest, CentreOriginDialsAreEmptyInTheMiddleAndFullAtBothEnds) {
    const QImage image = load(":/img/common/kolq_knb_l_center.png");
    const int h = image.height() / 121;
    const int middle = accentPixels(image, QRect(0, 60 * h, image.width(), h));
    EXPECT_GT(accentPixels(image, QRect(0, 0, image.width(), h)), middle + 10);
    EXPECT_GT(accentPixels(image, QRect(0, 120 * h, image.width(), h)), middle + 10);
}

TEST_F(ArtworkLooksTest, PopupDialKeepsTheValueBandPlainInEveryFrame) {
    const QImage image = load(":/img/common/kolq_knb_pop_up.png");
    const int h = image.height() / 121;
    ASSERT_EQ(h, 95);
    for (int f = 0; f < 121; f += 12) {
        const QRgb ground = image.pixel(22, f * h + 76);
        for (int y = 76; y <= 87; ++y) {
            for (int x = 22; x <= 72; ++x) {
                ASSERT_EQ(image.pixel(x, f * h + y), ground)
                    << "frame " << f << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(ArtworkLooksTest, TransferBarsAreTransparentInsideAndOutlinedInTheirColour) {
    struct Bar {
        const char* path;
        QColor outline;
    };
    for (const Bar b : {Bar{":/img/kolq_bar_receiving.png", QColor(3, 148, 208)},
                        Bar{":/img/kolq_bar_sending.png", QColor(3, 148, 208)},
                        Bar{":/img/kolq_bar_sync_rato.png", QColor(0, 204, 0)}}) {
        SCOPED_TRACE(b.path);
        const QImage image = load(b.path);
        for (int f = 0; f < 3; ++f) {
            EXPECT_EQ(image.pixel(0, f * 35 + 17), b.outline.rgba());
            // Left of the centred word the inside shows what the bar paints under it.
            EXPECT_EQ(qAlpha(image.pixel(12, f * 35 + 17)), 0);
        }
    }
}

TEST_F(ArtworkLooksTest, LedsAndSwitchesAreBrighterOnThanOff) {
    for (const char* path : {":/img/editor/kolq_nsw_efc_lcd.png", ":/img/lower/kolq_led_key.png",
                             ":/img/common/kolq_nsw_3.png", ":/img/common/kolq_nsw_2_s.png"}) {
        SCOPED_TRACE(path);
        const QImage image = load(path);
        const int h = image.height() / 2;
        const QPoint centre(image.width() / 2, h / 2);
        EXPECT_GT(brightness(image.pixel(centre + QPoint(0, h))),
                  brightness(image.pixel(centre)) + 40);
    }
}

// A switch that reads "Off" and "On" (or "All Off" and "All On") is one kind of control
// wherever it stands, on a page or in a dialog: its on frame lights the cyan lamp and its off
// frame does not, and neither takes the orange of a pressed push button.
TEST_F(ArtworkLooksTest, OffOnSwitchesLightTheirLampInPagesAndDialogsAlike) {
    int switches = 0;
    for (const Artwork::ImageSpec& spec : Artwork::imageTable()) {
        const QStringList words = QString::fromLatin1(spec.captions).split(u'|');
        if (spec.kind != Artwork::Kind::Button || spec.rows != 2 || words.size() != 2 ||
            !words[0].endsWith(QLatin1String("Off")) || !words[1].endsWith(QLatin1String("On")))
            continue;
        SCOPED_TRACE(spec.path);
        ++switches;
        const QImage image = load(spec.path);
        const int h = spec.height / 2;
        const auto count = [&](int row, const QColor& colour) {
            int n = 0;
            for (int y = row * h; y < (row + 1) * h; ++y)
                for (int x = 0; x < spec.width; ++x)
                    n += image.pixelColor(x, y) == colour;
            return n;
        };
        EXPECT_EQ(count(0, QColor(0, 255, 255)), 0) << "the off frame lights its lamp";
        EXPECT_GT(count(1, QColor(0, 255, 255)), 0) << "the on frame lights no lamp";
        EXPECT_LT(count(1, QColor(255, 102, 0)), spec.width * h / 4) << "an orange on frame";
    }
    EXPECT_GE(switches, 4);
}

// The word on an Off/On switch shows whole in each of its frames: neither its lamp nor the
// switch's edge cuts a letter off. The word's grey or white ink spans as wide as the word in
// one of the pixel fonts a switch letters its words in.
TEST_F(ArtworkLooksTest, OffOnSwitchWordsShowWholeBesideTheirLamp) {
    for (const Artwork::ImageSpec& spec : Artwork::imageTable()) {
        const QStringList words = QString::fromLatin1(spec.captions).split(u'|');
        if (spec.kind != Artwork::Kind::Button || spec.rows != 2 || words.size() != 2 ||
            !words[0].endsWith(QLatin1String("Off")) || !words[1].endsWith(QLatin1String("On")))
            continue;
        const QImage image = load(spec.path);
        const int h = spec.height / 2;
        for (int row = 0; row < 2; ++row) {
            SCOPED_TRACE(std::string(spec.path) + " frame " + std::to_string(row));
            int left = spec.width, right = -1;
            for (int y = row * h; y < (row + 1) * h; ++y)
                for (int x = 0; x < spec.width; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.alpha() == 255 && c.red() == c.green() && c.green() == c.blue() &&
                        c.red() >= 120) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                }
            ASSERT_GE(right, left) << "no word";
            std::vector<int> widths;
            for (const QString& family :
                 {ProductFonts::Font10, ProductFonts::Font8, ProductFonts::Font7Reg})
                widths.push_back(QFontMetrics(ProductFonts::pixelFont(family))
                                     .tightBoundingRect(words[row])
                                     .width());
            EXPECT_NE(std::find(widths.begin(), widths.end(), right - left + 1), widths.end())
                << "\"" << words[row].toStdString() << "\" spans " << right - left + 1
                << " px, cut short of its width in every font";
        }
    }
}

TEST_F(ArtworkLooksTest, LevelFaderFillsFurtherWithEveryFewFrames) {
    const QImage image = load(":/img/common/kolq_sld_level_all.png");
    auto filled = [&](int frame) {
        int n = 0;
        for (int x = 0; x < 52; ++x) {
            n += accentPixels(image, QRect(x, frame * 9 + 4, 1, 1));
        }
        return n;
    };
    EXPECT_EQ(filled(0), 0);
    EXPECT_LT(filled(32), filled(64));
    EXPECT_LT(filled(64), filled(127));
}

} // namespace

namespace {

// The routing diagram as its page composes it: the background, then each overlay at its point.
struct Overlay {
    const char* path;
    QPoint at;
};

QImage compose(const char* background, std::initializer_list<Overlay> overlays) {
    QImage image = QImage(QString::fromLatin1(background)).convertToFormat(QImage::Format_ARGB32);
    QPainter p(&image);
    for (const Overlay& o : overlays) {
        p.drawImage(o.at, QImage(QString::fromLatin1(o.path)));
    }
    return image;
}

bool wireAt(const QImage& image, int x, int y) {
    const QColor c = QColor::fromRgba(image.pixel(x, y));
    return c.red() > 200 && c.green() > 100 && c.blue() < 80; // the orange of the wiring
}

} // namespace

TEST_F(ArtworkLooksTest, RoutingDiagramWiresMeetTheBackgroundsLinesAtTheirPoints) {
    // A voice: the element bus at (64,11), the insertion wiring at (108,13); the signal runs
    // along y 50 from the bus into the wiring, unbroken where the two images meet, and leaves
    // it towards the sends. The bus joins the eight elements' lines (y 8 to 85 at x 66); a drum
    // voice's one key line joins it at the top, and the bus ends where the signal leaves it.
    const QImage voice = compose(":/img/editor/kolq_efc_bak_lcd_normal.png",
                                 {{":/img/editor/kolq_efc_arw_normal.png", {64, 11}},
                                  {":/img/editor/kolq_efc_lcd_wire_4.png", {108, 13}}});
    for (int x = 67; x <= 200; ++x) {
        EXPECT_TRUE(wireAt(voice, x, 50)) << "voice, x " << x;
    }
    for (int y = 12; y <= 81; ++y) {
        EXPECT_TRUE(wireAt(voice, 66, y)) << "voice bus, y " << y;
    }
    const QImage drum = compose(":/img/editor/kolq_efc_bak_lcd_drum.png",
                                {{":/img/editor/kolq_efc_arw_normal.png", {64, 11}},
                                 {":/img/editor/kolq_efc_lcd_wire_4.png", {108, 13}}});
    for (int x = 67; x <= 200; ++x) {
        EXPECT_TRUE(wireAt(drum, x, 50)) << "drum, x " << x;
    }
    for (int y = 12; y <= 50; ++y) {
        EXPECT_TRUE(wireAt(drum, 66, y)) << "drum bus, y " << y;
    }
    for (int y = 52; y < 94; ++y) {
        EXPECT_FALSE(wireAt(drum, 66, y)) << "drum bus below the signal's row, y " << y;
    }
    // The audio-input part: its wiring at (64,7) carries the signal along the same row.
    const QImage audio = compose(":/img/editor/kolq_bak_lcd_adhbus.png",
                                 {{":/img/editor/kolq_efc_lcd_wire_8.png", {64, 7}}});
    for (int x : {64, 120, 200}) {
        EXPECT_TRUE(wireAt(audio, x, 50)) << "audio input, x " << x;
    }
    // The mixing: its wiring at (28,7) ends at the two send rows, y 39 and 79.
    const QImage mixing = compose(":/img/editor/kolq_bak_lcd_mul_com.png",
                                  {{":/img/editor/kolq_efc_lcd_wire_5.png", {28, 7}}});
    for (int y : {39, 79}) {
        EXPECT_TRUE(wireAt(mixing, 195, y)) << "mixing, y " << y;
    }
    // The network input: its arrow at (8,38) runs along y 47 into the fork that feeds the two
    // sends at (243,34) and (243,74).
    const QImage network = compose(":/img/editor/kolq_efc_bak_lcd_mul_com.png",
                                   {{":/img/editor/kolq_efc_arw_hbus.png", {8, 38}}});
    for (const QPoint at :
         {QPoint(120, 47), QPoint(221, 47), QPoint(226, 60), QPoint(240, 39), QPoint(240, 79)}) {
        EXPECT_TRUE(wireAt(network, at.x(), at.y()))
            << "network input, " << at.x() << "," << at.y();
    }
}

// The edit pages are 515 wide between the tree pane's border and the window's edge: a frame a
// page draws keeps off both, as every page's upper frame does (x 4 to 510, or to 511 where it
// keeps the LFO graph's line at 508 three pixels from its own).
TEST_F(ArtworkLooksTest, EditPageFramesStandClearOfThePagesSides) {
    for (const Artwork::ImageSpec& spec : Artwork::imageTable()) {
        if (spec.kind != Artwork::Kind::Background || spec.look != Artwork::Look::Panel ||
            spec.width != 515 || spec.height != 540)
            continue;
        for (const Artwork::PanelOutline& o :
             Artwork::panelOutlines(QString::fromUtf8(spec.args))) {
            if (o.kind != Artwork::PanelOutline::Frame)
                continue;
            EXPECT_GE(o.edge.left(), 4) << spec.path;
            EXPECT_LE(o.edge.right(), 511) << spec.path;
        }
    }
}

// The windows that cover the main window draw their panel around their close button (at 77,60,
// 21 by 21 in each of them).
TEST_F(ArtworkLooksTest, WindowPanelsHoldTheirCloseButton) {
    const QRect closeButton(77, 60, 21, 21);
    for (const char* path : {":/img/kolq_bak_about.png", ":/img/kolq_vst_standalone_bak_about.png",
                             ":/img/kolq_bak_import.png", ":/img/kolq_bak_store.png"}) {
        bool held = false;
        for (const Artwork::ImageSpec& spec : Artwork::imageTable())
            if (qstrcmp(spec.path, path) == 0)
                for (const Artwork::PanelOutline& o :
                     Artwork::panelOutlines(QString::fromUtf8(spec.args)))
                    held |= o.kind == Artwork::PanelOutline::Frame &&
                            o.edge.adjusted(1, 1, -1, -1).contains(closeButton);
        EXPECT_TRUE(held) << path;
    }
}

// The libraries open in one place, each with its title picture on one label: the titles begin
// at one column, so the word does not shift as the musician goes from one library to another.
TEST_F(ArtworkLooksTest, LibraryTitlesBeginAtOneColumn) {
    const char* const titles[] = {
        ":/img/library/kolq_txt_voice_lib.png", ":/img/library/kolq_txt_arp_lib.png",
        ":/img/library/kolq_txt_wave_lib.png", ":/img/library/kolq_txt_multi_lib.png",
        ":/img/library/kolq_txt_phr_lib.png"};
    std::vector<int> firstInk;
    for (const char* path : titles) {
        const QImage image = load(path);
        int first = -1;
        for (int x = 0; x < image.width() && first < 0; ++x)
            for (int y = 0; y < image.height() && first < 0; ++y)
                if (qAlpha(image.pixel(x, y)) > 0)
                    first = x;
        EXPECT_GE(first, 0) << path;
        firstInk.push_back(first);
    }
    for (std::size_t i = 1; i < firstInk.size(); ++i)
        EXPECT_EQ(firstInk[i], firstInk[0]) << titles[i];
}

// Whether a pixel stands out of the wah panels' dark ground: printed ink or a track's line.
bool inkOnDarkPanel(QRgb p) {
    return brightness(p) > 60;
}

int inkIn(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += inkOnDarkPanel(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// The wah panels print the type switch's four positions beside it, each where its click
// rectangle selects it (the switch at 27,113, its rectangles 40..65 right of it, 10 high from
// -4), and nothing in a row under it; the touch and pedal panels print the direction's words
// where the slide switch's second click rectangle lies.
TEST_F(ArtworkLooksTest, WahPanelsPrintEachSwitchPositionWhereItsClickSelectsIt) {
    const struct {
        const char* path;
        QRect direction; // none for the auto wah's LFO wave, which prints its words otherwise
    } panels[] = {
        {":/img/zwah_bak_tch.png", QRect(QPoint(41 + 29, 32 - 2), QPoint(41 + 56, 32 + 12))},
        {":/img/zwah_bak_ato.png", QRect()},
        {":/img/zwah_bak_pdl.png", QRect(QPoint(49 + 29, 77 - 2), QPoint(49 + 56, 77 + 12))}};
    for (const auto& panel : panels) {
        SCOPED_TRACE(panel.path);
        const QImage image = load(panel.path);
        for (int position = 0; position < 4; ++position) {
            const int top = 113 - 4 + 10 * position;
            EXPECT_GT(inkIn(image, QRect(QPoint(27 + 40, top), QPoint(27 + 65, top + 9))), 10)
                << "type position " << position;
        }
        EXPECT_EQ(inkIn(image, QRect(QPoint(0, 151), QPoint(98, 165))), 0);
        // The sliders' captions keep well clear of the position words ("LO" beside a "BTM" read
        // as one phrase): nothing stands between the words and the sliders' left end.
        EXPECT_EQ(inkIn(image, QRect(QPoint(89, 105), QPoint(97, 150))), 0);
        if (!panel.direction.isNull())
            EXPECT_GT(inkIn(image, panel.direction), 10);
    }
}

// The wah's type switch (frames 42 by 37 at 27,113 of the panel) marks the word of its position
// at its right edge, on the line of that word's click rectangle (10 high from -4 of the switch):
// the pointer alone, four stacked words beside it, left the chosen type to be guessed.
TEST_F(ArtworkLooksTest, WahTypeSwitchMarksTheWordOfItsPosition) {
    const QImage strip = load(":/img/zwah_lsw.png");
    const auto accentIn = [&](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = QColor::fromRgba(strip.pixel(x, y));
                n += c.red() > 200 && c.green() > 70 && c.green() < 130 && c.blue() < 50 ? 1 : 0;
            }
        return n;
    };
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        for (int word = 0; word < 4; ++word) {
            // The edge column of the word's line, clipped to the frame.
            const int top = std::max(0, -4 + 10 * word);
            const int bottom = std::min(36, 5 + 10 * word);
            const int marks =
                accentIn(QRect(QPoint(36, 37 * frame + top), QPoint(41, 37 * frame + bottom)));
            if (word == frame)
                EXPECT_GT(marks, 4) << "word " << word;
            else
                EXPECT_EQ(marks, 0) << "word " << word;
        }
    }
}

// The reverb panels' display window holds a name picture at (193,71), 93 by 9, cut from the
// name strip, and the value glyphs right-aligned in (194,83)-(285,90): every name, and the value
// row's right and lower side, keep two pixels of the window's black between them and its outline.
TEST_F(ArtworkLooksTest, ReverbDisplayTextsKeepOffTheirWindowsEdges) {
    const QImage panel = load(":/img/zrev_bak.png");
    const QImage names = load(":/img/zrev_txt.png");
    QRect window; // the field the panel's script draws around the name's place
    for (const Artwork::ImageSpec& spec : Artwork::imageTable())
        if (QLatin1String(spec.path) == QLatin1String(":/img/zrev_bak.png"))
            for (const Artwork::PanelOutline& o :
                 Artwork::panelOutlines(QString::fromUtf8(spec.args)))
                if (o.kind == Artwork::PanelOutline::Field && o.edge.contains(193, 71))
                    window = o.edge;
    ASSERT_FALSE(window.isNull());
    ASSERT_EQ(panel.pixel(window.topLeft()), panel.pixel(window.bottomRight())) << "outline";
    ASSERT_NE(panel.pixel(window.topLeft()), panel.pixel(window.center())) << "inside";
    const QRect clear = window.adjusted(3, 3, -3, -3); // outline, then two pixels of black
    for (int row = 0; row < names.height() / 9; ++row) {
        QImage shown = panel;
        QPainter(&shown).drawImage(QPoint(193, 71), names.copy(0, 9 * row, 93, 9));
        for (int y = window.top() + 1; y < window.bottom(); ++y)
            for (int x = window.left() + 1; x < window.right(); ++x)
                if (!clear.contains(x, y))
                    ASSERT_FALSE(inkOnDarkPanel(shown.pixel(x, y)))
                        << "name " << row << " at " << x << "," << y;
    }
    // The value glyphs stand right-aligned in their rectangle (right and bottom exclusive).
    const QRect value(194, 83, 285 - 194, 90 - 83);
    EXPECT_LE(value.right(), clear.right());
    EXPECT_LE(value.bottom(), clear.bottom());
}

// The reverb graph's field: the box the panel's script strokes round its dotted grid.
static QRect reverbGraphField() {
    for (const Artwork::ImageSpec& spec : Artwork::imageTable())
        if (QLatin1String(spec.path) == QLatin1String(":/img/zrev_bak.png"))
            for (const Artwork::PanelOutline& o :
                 Artwork::panelOutlines(QString::fromUtf8(spec.args)))
                if (o.kind == Artwork::PanelOutline::Graph)
                    return o.edge;
    return {};
}

// The reverb graph's level marks (0, -30, -60 left of it) each stand centred on one of its dotted
// level lines, and each line has its mark: lines at other rows read as levels the marks do not
// name.
TEST_F(ArtworkLooksTest, ReverbLevelMarksStandAtTheGraphsLevelLines) {
    const QImage panel = load(":/img/zrev_bak.png");
    const QRect field = reverbGraphField();
    ASSERT_FALSE(field.isNull());
    const QRgb line = qRgb(60, 60, 60); // the graph's dotted grid
    std::vector<int> lines;             // rows holding a dotted level line before 1s
    std::vector<int> marks;             // the middle row of each mark's ink
    int inkTop = -1;
    for (int y = 0; y <= 60; ++y) {
        int dots = 0;
        for (int x = field.left() + 1; x <= 100; ++x)
            dots += panel.pixel(x, y) == line ? 1 : 0;
        if (dots >= 3)
            lines.push_back(y);
        const bool ink = inkIn(panel, QRect(0, y, field.left() - 1, 1)) > 0;
        if (ink && inkTop < 0)
            inkTop = y;
        if (!ink && inkTop >= 0) {
            marks.push_back((inkTop + y - 1) / 2);
            inkTop = -1;
        }
    }
    ASSERT_EQ(marks.size(), 3u);
    ASSERT_EQ(lines.size(), marks.size()) << "one line for each mark";
    for (std::size_t i = 0; i < marks.size(); ++i)
        EXPECT_LE(std::abs(lines[i] - marks[i]), 1)
            << "mark at " << marks[i] << ", line at " << lines[i];
}

// The reverb graph's field begins and ends at its dot columns (the first at x 51, sixty at a
// pitch of 4): a black band before the first column would read as time the graph leaves out.
TEST_F(ArtworkLooksTest, ReverbGraphFieldHugsItsDotColumns) {
    const QRect field = reverbGraphField();
    ASSERT_FALSE(field.isNull());
    const int firstDot = 51;
    const int lastDotEnd = 51 + 59 * 4 + 2;
    EXPECT_GE(field.left(), firstDot - 8) << "field from " << field.left();
    EXPECT_LT(field.left(), firstDot);
    EXPECT_GT(field.right(), lastDotEnd);
    EXPECT_LE(field.right(), lastDotEnd + 8) << "field to " << field.right();
}

// Greyed, the phasers' COLOR value (its field at 216,117, 30 by 10, drawn over the COLOR area's
// greyed picture from 2,37) stands on what the live panel shows there: a box the live value has
// not would frame the greyed text as a reading of its own.
TEST_F(ArtworkLooksTest, PhaserGreyedColorValueStandsOnTheLivePanelsGround) {
    for (const auto& [area, panelPath] :
         {std::pair{":/img/phas_bak_col_mo.png", ":/img/phas_bak_mo.png"},
          std::pair{":/img/phas_bak_col_st.png", ":/img/phas_bak_st.png"}}) {
        SCOPED_TRACE(area);
        const QImage greyed = load(area);
        const QImage panel = load(panelPath);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 30; ++x)
                ASSERT_EQ(greyed.pixel(2 + x, 37 + y), panel.pixel(216 + x, 117 + y))
                    << "at " << x << "," << y;
    }
}

// The Top slider's disabled background (77 by 24, drawn where its canvas starts on the panel,
// at 97,102) shows the panel's track where the knob runs, to its right end, and the TOP caption
// above it: the knob stays on its track and the caption stays readable whichever look the
// slider has.
TEST_F(ArtworkLooksTest, WahTopSliderDisabledBackgroundKeepsThePanelsTrackAndCaption) {
    const QImage back = load(":/img/zwah_bak_top.png");
    ASSERT_EQ(back.size(), QSize(77, 24));
    for (const char* path :
         {":/img/zwah_bak_tch.png", ":/img/zwah_bak_ato.png", ":/img/zwah_bak_pdl.png"}) {
        SCOPED_TRACE(path);
        const QImage panel = load(path);
        EXPECT_GT(inkIn(back, QRect(2, 5, 20, 10)), 10) << "the TOP caption";
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 77; ++x)
                ASSERT_EQ(inkOnDarkPanel(back.pixel(x, y)),
                          inkOnDarkPanel(panel.pixel(97 + x, 102 + y)))
                    << "at " << x << "," << y;
        // The track does reach across: its line stands in the rows at either end.
        EXPECT_GT(inkIn(back, QRect(0, 15, 3, 9)), 0);
        EXPECT_GT(inkIn(panel, QRect(174, 117, 1, 9)), 0);
    }
}

namespace {

// WCAG's contrast ratio of two opaque colours.
double contrast(QRgb a, QRgb b) {
    const auto luminance = [](QRgb p) {
        const auto channel = [](int v) {
            const double c = v / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(p)) + 0.7152 * channel(qGreen(p)) + 0.0722 * channel(qBlue(p));
    };
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

} // namespace

// The transfer bar's alerts tell why a synchronisation failed: their lettering (the commonest
// colour inside the outline that is not the ground) stands out of the dark red ground at
// 4.5:1 or better.
TEST_F(ArtworkLooksTest, AlertLetteringStandsOutOfItsGround) {
    for (const Artwork::ImageSpec& spec : Artwork::imageTable()) {
        if (spec.look != Artwork::Look::Alert)
            continue;
        SCOPED_TRACE(spec.path);
        const QImage image = load(spec.path);
        const QRgb ground = image.pixel(6, image.height() / 2);
        QHash<QRgb, int> counts;
        for (int y = 4; y < image.height() - 4; ++y)
            for (int x = 4; x < image.width() - 4; ++x)
                if (image.pixel(x, y) != ground)
                    ++counts[image.pixel(x, y)];
        ASSERT_FALSE(counts.isEmpty());
        QRgb letters = counts.begin().key();
        for (auto it = counts.begin(); it != counts.end(); ++it)
            if (it.value() > counts[letters])
                letters = it.key();
        EXPECT_GE(contrast(letters, ground), 4.5);
    }
}

// The effect panel's parameter names are set in black at (4,3) of their cells, 90 by 8: every
// pixel of the cells' ground there stands out of black at 4.5:1 or better (black on the frames'
// dark grey read at 1.7:1, unreadable).
TEST_F(ArtworkLooksTest, EffectCellsCarryTheirBlackParameterNamesReadably) {
    for (const char* path : {":/img/editor/kolq_bak_efc_detail_cell.png",
                             ":/img/editor/kolq_bak_efc_detail_cell_bottom.png"}) {
        SCOPED_TRACE(path);
        const QImage cell = load(path);
        const QRgb black = qRgb(0, 0, 0);
        for (int y = 3; y < 3 + 8; ++y)
            for (int x = 4; x < std::min(4 + 90, cell.width()); ++x)
                ASSERT_GE(contrast(black, cell.pixel(x, y)), 4.5) << "at " << x << "," << y;
    }
}

// The dials of the effect panel's light cells have hard edges: a pixel half the dial's blends
// its dark ring with the light cell into a speckled grey halo round the knob.
TEST_F(ArtworkLooksTest, DialsOfTheLightCellsHaveNoHalfCoveredPixels) {
    for (const char* path : {":/img/common/kolq_knb_s_indicator_off.png",
                             ":/img/common/kolq_knb_l_indicator_off.png"}) {
        SCOPED_TRACE(path);
        const QImage image = load(path);
        int covered = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int a = qAlpha(image.pixel(x, y));
                ASSERT_TRUE(a == 0 || a == 255) << "alpha " << a << " at " << x << "," << y;
                covered += a == 255;
            }
        // Still a dial in every frame: its ring, body and pointer.
        EXPECT_GT(covered, image.width() * image.height() / 3);
    }
}

// A tree's trunk (x 36) joins its nodes (28 by 13 at x 23) and ends at the last: below the part
// tree's All tab (y 384), the multi-common tree's M tab (y 166) and the voice-mode tree's one
// node (y 44) the pane stays bare, where a line would lead to nothing.
TEST_F(ArtworkLooksTest, TreeTrunksEndAtTheirLastNode) {
    const struct {
        const char* path;
        int from;     // the trunk's first pixel, under the first node
        int lastNode; // the top of the last node
    } trees[] = {{":/img/center/kolq_bak_inf_par_com.png", 57, 384},
                 {":/img/center/kolq_bak_inf_mul_global.png", 57, 166},
                 {":/img/center/kolq_bak_inf_voi_global.png", 44, 44}};
    for (const auto& tree : trees) {
        SCOPED_TRACE(tree.path);
        const QImage image = load(tree.path);
        const QRgb ground = image.pixel(10, image.height() - 2);
        for (int y = tree.lastNode + 13; y < image.height(); ++y)
            EXPECT_EQ(image.pixel(36, y), ground) << "y " << y;
        if (tree.lastNode > tree.from)
            EXPECT_NE(image.pixel(36, tree.lastNode - 1), ground) << "the trunk reaches the node";
    }
}

// A push button's word keeps two pixels of its face from the button's border on either side, in
// both its looks ("All Off" on its edge read as a cut word).
TEST_F(ArtworkLooksTest, PushButtonWordsStandClearOfTheirEdges) {
    for (const Artwork::ImageSpec& spec : Artwork::imageTable()) {
        if (spec.look != Artwork::Look::Push)
            continue;
        SCOPED_TRACE(spec.path);
        const QImage image = load(spec.path);
        const QSize cell = Artwork::cellSize(spec);
        for (int row = 0; row < spec.rows; ++row)
            for (int col = 0; col < spec.cols; ++col) {
                const QPoint origin(col * cell.width(), row * cell.height());
                const QRgb face = image.pixel(origin + QPoint(1, 1));
                for (int y = 1; y < cell.height() - 1; ++y)
                    for (int x : {1, 2, cell.width() - 3, cell.width() - 2})
                        ASSERT_EQ(image.pixel(origin + QPoint(x, y)), face)
                            << "cell " << row << "," << col << " at " << x << "," << y;
            }
    }
}

// The page's four edit-flag lamps stand in one row at its top right with no caption: each
// carries a letter of dark ink, and no two show the same shape, so that they tell themselves
// apart by more than their colours.
TEST_F(ArtworkLooksTest, EditFlagLampsTellThemselvesApartByTheirShapes) {
    std::vector<QImage> masks;
    for (const char* path :
         {":/img/editor/kolq_led_editflag_v_l.png", ":/img/editor/kolq_led_editflag_m_l.png",
          ":/img/editor/kolq_led_editflag_g_l.png", ":/img/editor/kolq_led_editflag_f_l.png"}) {
        SCOPED_TRACE(path);
        const QImage image = load(path);
        QImage mask(image.size(), QImage::Format_Mono);
        mask.fill(0);
        int dark = 0;
        for (int y = 1; y < image.height() - 1; ++y)
            for (int x = 1; x < image.width() - 1; ++x) {
                const bool ink = brightness(image.pixel(x, y)) < 60;
                mask.setPixel(x, y, ink ? 1 : 0);
                dark += ink ? 1 : 0;
            }
        EXPECT_GE(dark, 7) << "a letter inside the lamp";
        for (const QImage& other : masks)
            EXPECT_NE(mask, other);
        masks.push_back(mask);
    }
}

// A slide switch shows its position in every frame: the lit thumb stands further right in each
// frame than in the one before, so the wah's LFO wave, the phasers' modes and the compressor's
// meter source never look alike.
TEST_F(ArtworkLooksTest, SlideSwitchesShowTheirThumbFurtherRightInEachFrame) {
    struct Switch {
        const char* path;
        int frames;
    };
    for (const Switch& s : {Switch{":/img/zwah_ssw.png", 2}, Switch{":/img/phas_ssw_st.png", 2},
                            Switch{":/img/phas_ssw_mo.png", 3}, Switch{":/img/comp_tsw.png", 2}}) {
        SCOPED_TRACE(s.path);
        const QImage image = load(s.path);
        const int h = image.height() / s.frames;
        double last = -1;
        for (int frame = 0; frame < s.frames; ++frame) {
            SCOPED_TRACE(frame);
            double sum = 0;
            int lit = 0;
            for (int y = frame * h; y < (frame + 1) * h; ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c(image.pixel(x, y));
                    if (c.blue() > 200 && c.green() > 200 && c.red() < 120) {
                        sum += x;
                        ++lit;
                    }
                }
            ASSERT_GT(lit, 4) << "no lit thumb";
            EXPECT_GT(sum / lit, last + 3);
            last = sum / lit;
        }
    }
}

// The lists' folder buttons stand right beside the scroll bar's line arrows: each shows a bar,
// a row of ink with no ink on either side of it, at its arrow, which the line arrows do not, so
// that the two never read as one arrow drawn twice (in their released look).
TEST_F(ArtworkLooksTest, FolderButtonsShowABarTheScrollArrowsDoNot) {
    auto hasBar = [](const QImage& image, int cellTop, int cellHeight) {
        auto ink = [&](int y) {
            int n = 0;
            for (int x = 1; x < image.width() - 1; ++x)
                n += brightness(image.pixel(x, y)) > 110 ? 1 : 0;
            return n;
        };
        for (int y = cellTop + 2; y < cellTop + cellHeight - 2; ++y)
            if (ink(y) >= 5 && ink(y - 1) == 0 && ink(y + 1) == 0)
                return true;
        return false;
    };
    struct Pair {
        const char* folder;
        const char* line;
    } pairs[] = {
        {":/img/common/kolq_nsw_scr_up_2.png", ":/img/common/kolq_nsw_scr_up_1.png"},
        {":/img/common/kolq_nsw_scr_dow_2.png", ":/img/common/kolq_nsw_scr_dow_1.png"},
        {":/img/kolq_nsw_scr_up_2.png", ":/img/kolq_nsw_scr_up_1.png"},
        {":/img/kolq_nsw_scr_dow_2.png", ":/img/kolq_nsw_scr_dow_1.png"},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.folder);
        const QImage folder = load(p.folder);
        const QImage line = load(p.line);
        EXPECT_TRUE(hasBar(folder, 0, folder.height() / 2)) << "released";
        EXPECT_FALSE(hasBar(line, 0, line.height() / 2)) << "released";
    }
}

// The keyboard panel's six setup buttons stand in one block: their words are lettered alike, so
// a short word does not come out in a larger font than its neighbours. Every word starts with a
// capital, whose height in the resting face tells the font.
TEST_F(ArtworkLooksTest, SetupButtonsLetterTheirWordsInOneSize) {
    const char* const paths[] = {
        ":/img/lower/kolq_nsw_quickset_1.png",   ":/img/lower/kolq_nsw_quickset_2.png",
        ":/img/lower/kolq_nsw_quickset_3.png",   ":/img/lower/kolq_nsw_hbus_audio_1.png",
        ":/img/lower/kolq_nsw_hbus_audio_2.png", ":/img/lower/kolq_nsw_hbus_audio_3.png"};
    const auto capitalHeight = [](const QImage& image) {
        const QSize cell(image.width() / 2, image.height() / 2);
        const auto ink = [&](int x, int y) {
            const QRgb p = image.pixel(x, y);
            return qAlpha(p) == 255 && QColor(p).rgb() == QColor(51, 51, 51).rgb();
        };
        const auto inkInColumn = [&](int x) {
            for (int y = 0; y < cell.height(); ++y)
                if (ink(x, y))
                    return true;
            return false;
        };
        int x = 0;
        while (x < cell.width() && !inkInColumn(x))
            ++x;
        int top = cell.height(), bottom = -1;
        for (; x < cell.width() && inkInColumn(x); ++x)
            for (int y = 0; y < cell.height(); ++y)
                if (ink(x, y)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return bottom - top + 1;
    };
    const int first = capitalHeight(load(paths[0]));
    EXPECT_GT(first, 0);
    for (const char* path : paths)
        EXPECT_EQ(capitalHeight(load(path)), first) << path;
}
