// Every glyph of the pixel fonts reads as its character: compared with the character drawn by
// an outline font (DejaVu Sans) at the same size, it has as many holes and, for a letter or a
// digit, as many strokes side by side; no two characters of a family look alike, the bold
// family keeps every stroke of the regular one apart and widens every glyph alike, and the text
// families space every glyph alike. Pictures of each family's characters are written into the
// build tree.
#include "testsupport/QtTestApplication.h"
#include "testsupport/WindowPicture.h"
#include "utilities/fonts/ProductFonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <map>
#include <vector>

namespace {

class ProductFontGlyphsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testApplication();
        ASSERT_TRUE(ProductFonts::registerProductFonts());
    }
};

struct Family {
    const QString& name;
    // Each glyph starts at the pen and is followed by one blank column; the screen font keeps
    // a fixed cell instead.
    bool inkSpaced;
};

const Family Families[] = {
    {ProductFonts::Font7Reg, true}, {ProductFonts::Font7Bold, true},
    {ProductFonts::Font8, true},    {ProductFonts::FontRogan8, true},
    {ProductFonts::Font10, true},   {ProductFonts::Screen7, false},
};

// What the characters drawn in place of others stand for: the no-break space and the forms'
// shortening mark, and the marks of the value names at the code points the marks conversion
// writes (U+2020 is the infinity mark of the minus-infinity levels). DejaVu Sans has no whole,
// half, 16th or 32nd note: a note with an open head is compared with a white circle, one with a
// filled head with the eighth note.
const std::map<char32_t, char32_t> StandsFor = {
    {0x00A0, U' '},   {0xFB02, 0x2026}, {0xFB01, 0x00B0}, {0x00BA, 0x2192}, {0x00C5, 0x25CB},
    {0x00C7, 0x25CB}, {0x00C9, 0x2669}, {0x00D1, 0x266A}, {0x00D6, 0x266A}, {0x00DC, 0x266A},
    {0x00E1, U'3'},   {0x00F6, U'.'},   {0x00F5, U';'},   {0x00FA, U'<'},   {0x00FB, U'>'},
    {0x00FC, U'?'},   {0x2020, 0x221E}, {0x00E6, U'^'},   {0x00BF, U'`'},   {0x20AC, U'{'},
    {0x2039, U'|'},   {0x203A, U'}'},
};

char32_t standsFor(char32_t c) {
    const auto it = StandsFor.find(c);
    return it == StandsFor.end() ? c : it->second;
}

QString text(char32_t c) {
    return QString::fromUcs4(&c, 1);
}

std::string named(char32_t c) {
    return QStringLiteral("U+%1 \"%2\"")
        .arg(uint(c), 4, 16, QLatin1Char('0'))
        .toUpper()
        .arg(text(c))
        .toStdString();
}

// Lit pixels of one drawing, row by row.
struct Ink {
    int width = 0;
    int height = 0;
    std::vector<bool> lit;
    bool at(int x, int y) const { return lit[size_t(y * width + x)]; }
    bool any() const { return std::find(lit.begin(), lit.end(), true) != lit.end(); }
    bool operator<(const Ink& o) const { return lit < o.lit; }
};

Ink inkOf(const QImage& image, int threshold) {
    Ink ink{image.width(), image.height(), {}};
    ink.lit.reserve(size_t(ink.width * ink.height));
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            ink.lit.push_back(qAlpha(image.pixel(x, y)) >= threshold);
    return ink;
}

// The character drawn with its pen at (pen, baseline) of an image three em high and wide.
QImage drawnWithPen(const QFont& font, int em, char32_t c, int pen) {
    QImage image(3 * em, 3 * em, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QPoint(pen, em + QFontMetrics(font).ascent()), text(c));
    return image;
}

// Background areas that the glyph closes all round: 4-connected background, so that the lit
// pixels of a diagonal stroke, which touch at their corners, close what they surround.
int holes(const Ink& ink) {
    const int w = ink.width + 2;
    const int h = ink.height + 2;
    std::vector<int> area(size_t(w * h), -1);
    auto background = [&](int x, int y) {
        return x == 0 || y == 0 || x == w - 1 || y == h - 1 || !ink.at(x - 1, y - 1);
    };
    int areas = 0;
    std::vector<int> todo;
    for (int start = 0; start < w * h; ++start) {
        if (area[size_t(start)] >= 0 || !background(start % w, start / w))
            continue;
        area[size_t(start)] = areas;
        todo.push_back(start);
        while (!todo.empty()) {
            const int i = todo.back();
            todo.pop_back();
            const int x = i % w;
            const int y = i / w;
            const int next[][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (const auto& n : next) {
                if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h)
                    continue;
                const int j = n[1] * w + n[0];
                if (area[size_t(j)] < 0 && background(n[0], n[1])) {
                    area[size_t(j)] = areas;
                    todo.push_back(j);
                }
            }
        }
        ++areas;
    }
    return areas - 1; // the first area is the outside
}

// The characters the family draws itself.
std::vector<char32_t> charactersOf(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    std::vector<char32_t> out;
    for (char32_t c = 0x20; c < 0x10000; ++c)
        if (raw.supportsCharacter(uint(c)))
            out.push_back(c);
    return out;
}

// DejaVu Sans at the family's pixel size, sampled eight times finer each way so that its
// counters are seen as drawn and not filled in by the sampling.
constexpr int ReferenceSampling = 8;

QFont referenceFont(int pixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels * ReferenceSampling);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
    return font;
}

// Strokes that a row of the glyph crosses: runs of lit pixels, runs less than `gap` pixels
// apart counting as one (the outline is drawn `gap` times finer, so that its strokes count as
// apart only where a whole pixel lies between them).
int strokesInRow(const Ink& ink, int y, int gap) {
    int strokes = 0;
    int lastLit = -gap - 1;
    for (int x = 0; x < ink.width; ++x) {
        if (!ink.at(x, y))
            continue;
        if (x - lastLit > gap)
            ++strokes;
        lastLit = x;
    }
    return strokes;
}

// The most strokes side by side in the middle half of the glyph's height, where the stems of
// an "m", the strokes of an "M" or a "w" and the rings of an "8" stand apart (above and below,
// arches and terminals join them).
int strokesSideBySide(const Ink& ink, int gap) {
    int top = ink.height;
    int bottom = -1;
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            if (ink.at(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (bottom < 0)
        return 0;
    const int height = bottom - top + 1;
    const int first = top + height / 4;
    const int last = std::max(first, bottom - height / 4);
    int most = 0;
    for (int y = first; y <= last; ++y)
        most = std::max(most, strokesInRow(ink, y, gap));
    return most;
}

// A glyph five pixels wide shows at most three strokes a pixel apart.
constexpr int MostStrokesApart = 3;

bool hasTheOutlinesStrokes(const Ink& glyph, const Ink& outline) {
    return strokesSideBySide(glyph, 1) >=
           std::min(MostStrokesApart, strokesSideBySide(outline, ReferenceSampling));
}

bool hasTheOutlinesHoles(const Ink& glyph, const Ink& outline) {
    return holes(glyph) == holes(outline);
}

bool letterOrDigit(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

// The outline font's character at the family's size, drawn finer.
Ink outlineInk(int pixels, char32_t c) {
    return inkOf(drawnWithPen(referenceFont(pixels), pixels * ReferenceSampling, c, pixels), 128);
}

// A glyph drawn row by row, "#" for a lit pixel.
Ink drawnAs(std::initializer_list<const char*> rows) {
    Ink ink{int(std::strlen(*rows.begin())), int(rows.size()), {}};
    for (const char* row : rows)
        for (int x = 0; x < ink.width; ++x)
            ink.lit.push_back(row[x] == '#');
    return ink;
}

// Each rule tells a glyph that reads as its character from one that reads as another: the
// seven-pixel "m" four pixels wide reads as "n", the "M" with a bar as "H", the "@" in place of
// the infinity mark has one ring of two.
TEST_F(ProductFontGlyphsTest, EachRulePassesAGlyphThatReadsAndFailsOneThatReadsAsAnother) {
    using Rule = bool (*)(const Ink&, const Ink&);
    const struct {
        const char* name;
        Rule rule;
        char32_t character;
        Ink glyph;
        bool reads;
    } rows[] = {
        {"m of three stems", hasTheOutlinesStrokes, U'm',
         drawnAs({"##.#.", "#.#.#", "#.#.#", "#.#.#"}), true},
        {"m four wide", hasTheOutlinesStrokes, U'm', drawnAs({"#.#.", "####", "#..#", "#..#"}),
         false},
        {"M with its strokes apart", hasTheOutlinesStrokes, U'M',
         drawnAs({"#...#", "##.##", "#.#.#", "#...#", "#...#", "#...#"}), true},
        {"M with a bar", hasTheOutlinesStrokes, U'M',
         drawnAs({"#..#", "####", "####", "#..#", "#..#", "#..#"}), false},
        {"w of four strokes", hasTheOutlinesStrokes, U'w',
         drawnAs({"#...#", "#.#.#", "#.#.#", ".#.#."}), true},
        {"w four wide", hasTheOutlinesStrokes, U'w', drawnAs({"#..#", "#..#", "####", "####"}),
         false},
        {"infinity of two rings", hasTheOutlinesHoles, 0x221E,
         drawnAs({".##.##.", "#..#..#", ".##.##."}), true},
        {"an @ for the infinity mark", hasTheOutlinesHoles, 0x221E,
         drawnAs({".###.", "#...#", "#.###", "#.#.#", "#.###", "#....", ".###."}), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.rule(row.glyph, outlineInk(7, row.character)), row.reads);
    }
}

TEST_F(ProductFontGlyphsTest, EveryFamilyDrawsPrintableAsciiAndTheMarksItself) {
    for (const Family& f : Families) {
        SCOPED_TRACE(f.name.toStdString());
        const std::vector<char32_t> drawn = charactersOf(ProductFonts::pixelFont(f.name));
        std::vector<char32_t> wanted;
        for (char32_t c = 0x20; c < 0x7F; ++c)
            wanted.push_back(c);
        for (const auto& [c, meaning] : StandsFor)
            wanted.push_back(c);
        for (char32_t c : wanted)
            EXPECT_NE(std::find(drawn.begin(), drawn.end(), c), drawn.end()) << named(c);
    }
}

TEST_F(ProductFontGlyphsTest, EveryGlyphHasTheHolesOfItsCharacterInAnOutlineFont) {
    for (const Family& f : Families) {
        SCOPED_TRACE(f.name.toStdString());
        const int pixels = ProductFonts::pixelSizeOf(f.name);
        const QFont font = ProductFonts::pixelFont(f.name);
        const QFont reference = referenceFont(pixels);
        ASSERT_EQ(QFontInfo(reference).family(), QStringLiteral("DejaVu Sans"));
        const QRawFont referenceRaw = QRawFont::fromFont(reference);
        for (char32_t c : charactersOf(font)) {
            const char32_t meaning = standsFor(c);
            ASSERT_TRUE(referenceRaw.supportsCharacter(uint(meaning))) << named(meaning);
            const Ink glyph = inkOf(drawnWithPen(font, pixels, c, pixels), 1);
            if (meaning != U' ')
                EXPECT_TRUE(glyph.any()) << named(c) << " draws nothing";
            const Ink outline =
                inkOf(drawnWithPen(reference, pixels * ReferenceSampling, meaning, pixels), 128);
            EXPECT_EQ(holes(glyph), holes(outline)) << named(c);
        }
    }
}

TEST_F(ProductFontGlyphsTest, EveryLetterAndDigitHasTheStrokesOfItsCharacterInAnOutlineFont) {
    for (const Family& f : Families) {
        SCOPED_TRACE(f.name.toStdString());
        const int pixels = ProductFonts::pixelSizeOf(f.name);
        const QFont font = ProductFonts::pixelFont(f.name);
        for (char32_t c : charactersOf(font)) {
            if (!letterOrDigit(c))
                continue;
            const Ink glyph = inkOf(drawnWithPen(font, pixels, c, pixels), 1);
            const Ink outline = outlineInk(pixels, c);
            EXPECT_TRUE(hasTheOutlinesStrokes(glyph, outline))
                << named(c) << " crosses " << strokesSideBySide(glyph, 1)
                << " strokes side by side, the outline "
                << strokesSideBySide(outline, ReferenceSampling);
        }
    }
}

TEST_F(ProductFontGlyphsTest, NoTwoCharactersOfAFamilyLookAlike) {
    for (const Family& f : Families) {
        SCOPED_TRACE(f.name.toStdString());
        const int pixels = ProductFonts::pixelSizeOf(f.name);
        const QFont font = ProductFonts::pixelFont(f.name);
        std::map<Ink, char32_t> seen;
        for (char32_t c : charactersOf(font)) {
            const Ink glyph = inkOf(drawnWithPen(font, pixels, c, pixels), 1);
            if (!glyph.any())
                continue;
            const auto [it, added] = seen.emplace(glyph, c);
            if (!added)
                EXPECT_EQ(standsFor(it->second), standsFor(c))
                    << named(c) << " looks like " << named(it->second);
        }
    }
}

// Lit runs met row by row, from the top of the cell.
std::vector<int> strokesByRow(const Ink& ink) {
    std::vector<int> out;
    for (int y = 0; y < ink.height; ++y) {
        int runs = 0;
        for (int x = 0; x < ink.width; ++x)
            if (ink.at(x, y) && (x == 0 || !ink.at(x - 1, y)))
                ++runs;
        out.push_back(runs);
    }
    return out;
}

// The bold family widens strokes without joining them: a row crosses as many strokes as the
// regular family's, so that the "0" keeps its counter and the "Y" its fork.
TEST_F(ProductFontGlyphsTest, BoldKeepsEveryStrokeOfTheRegularFamilyApart) {
    const QFont bold = ProductFonts::pixelFont(ProductFonts::Font7Bold);
    const QFont regular = ProductFonts::pixelFont(ProductFonts::Font7Reg);
    for (char32_t c : charactersOf(regular)) {
        EXPECT_EQ(strokesByRow(inkOf(drawnWithPen(bold, 7, c, 7), 1)),
                  strokesByRow(inkOf(drawnWithPen(regular, 7, c, 7), 1)))
            << named(c);
    }
}

// Ink columns from the first lit one to the last.
int inkWidth(const Ink& ink) {
    int first = ink.width;
    int last = -1;
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            if (ink.at(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return last < first ? 0 : last - first + 1;
}

// A bold text is spaced as evenly as a regular one: every bold letter and digit is one column
// wider than the regular one ("Name", not "N a m e" where a counter was doubled).
TEST_F(ProductFontGlyphsTest, BoldWidensEveryLetterAndDigitByOneColumn) {
    const QFont bold = ProductFonts::pixelFont(ProductFonts::Font7Bold);
    const QFont regular = ProductFonts::pixelFont(ProductFonts::Font7Reg);
    for (char32_t c : charactersOf(regular)) {
        if (letterOrDigit(c))
            EXPECT_EQ(inkWidth(inkOf(drawnWithPen(bold, 7, c, 7), 1)),
                      inkWidth(inkOf(drawnWithPen(regular, 7, c, 7), 1)) + 1)
                << named(c);
    }
}

// Text families: every glyph's ink starts at the pen and ends one column before the next pen
// position, so that a narrow letter leaves no wider gap than the others ("EQUALIZER", not
// "EQUALI ZER"). The figures share one advance, their ink ending one column before it, so that
// numbers in a column line up: a list's "600" once stood two columns right of its "599".
TEST_F(ProductFontGlyphsTest, TextFamiliesLeaveOneColumnBetweenAllGlyphs) {
    for (const Family& f : Families) {
        if (!f.inkSpaced)
            continue;
        SCOPED_TRACE(f.name.toStdString());
        const int pixels = ProductFonts::pixelSizeOf(f.name);
        const QFont font = ProductFonts::pixelFont(f.name);
        const QFontMetrics metrics(font);
        for (char32_t c : charactersOf(font)) {
            const Ink glyph = inkOf(drawnWithPen(font, pixels, c, pixels), 1);
            if (!glyph.any())
                continue;
            int first = glyph.width;
            int last = -1;
            for (int y = 0; y < glyph.height; ++y)
                for (int x = 0; x < glyph.width; ++x)
                    if (glyph.at(x, y)) {
                        first = std::min(first, x);
                        last = std::max(last, x);
                    }
            const int advance = metrics.horizontalAdvance(text(c));
            if (c >= U'0' && c <= U'9') {
                EXPECT_EQ(advance, metrics.horizontalAdvance(QStringLiteral("8"))) << named(c);
                EXPECT_EQ(last, pixels + advance - 2) << named(c) << " ends before its cell's end";
                continue;
            }
            EXPECT_EQ(first, pixels) << named(c) << " starts after the pen";
            EXPECT_EQ(advance, last - first + 2) << named(c);
        }
    }
}

// Every family's characters, then texts the editor writes, magnified for a person to look at.
TEST_F(ProductFontGlyphsTest, WritesPicturesOfEveryFamily) {
    constexpr int PerLine = 16;
    constexpr int Width = 1500; // what a picture viewer shows unscaled
    const QString samples[] = {
        QStringLiteral("Voice 0001  LIBRARY  PHRASE WAVE"),
        QStringLiteral("MULTI ARPEGGIO VOICE  Open...  R&B"),
        QStringLiteral("EQUALIZER HIGH MID INPUT RATIO MIX"),
        QStringLiteral("The quick brown fox jumps over"),
        QStringLiteral("the lazy dog 0123456789 100% -12dB"),
        QStringLiteral("Template Name Time MULTI Mode MIDI wow -\u2020dB"),
    };
    for (const Family& f : Families) {
        const int pixels = ProductFonts::pixelSizeOf(f.name);
        const QFont font = ProductFonts::pixelFont(f.name);
        const QFontMetrics metrics(font);
        const std::vector<char32_t> characters = charactersOf(font);
        const int cell = 2 * pixels;
        const int lines = int(characters.size() + PerLine - 1) / PerLine;
        int width = PerLine * cell;
        for (const QString& sample : samples)
            width = std::max(width, metrics.horizontalAdvance(sample));
        QImage sheet(width + 8, (lines + 1 + int(std::size(samples))) * cell,
                     QImage::Format_ARGB32);
        sheet.fill(QColor(51, 51, 51));
        QPainter p(&sheet);
        p.setFont(font);
        p.setPen(Qt::white);
        for (size_t i = 0; i < characters.size(); ++i)
            p.drawText(
                QPoint(4 + int(i % PerLine) * cell, 4 + int(i / PerLine) * cell + metrics.ascent()),
                text(characters[i]));
        for (size_t s = 0; s < std::size(samples); ++s)
            p.drawText(QPoint(4, (lines + 1 + int(s)) * cell + metrics.ascent()), samples[s]);
        p.end();
        const int magnified = std::max(2, Width / sheet.width());
        QString file = f.name;
        file.replace(QLatin1Char(' '), QLatin1Char('-'));
        const QByteArray path =
            QByteArray(KRQX_BUILD_ROOT "/font-pictures/") + file.toUtf8() + ".png";
        EXPECT_TRUE(window_picture::write(
            sheet.scaled(sheet.size() * magnified, Qt::IgnoreAspectRatio, Qt::FastTransformation),
            path.constData()));
    }
}

} // namespace
