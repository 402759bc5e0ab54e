#include "console/tests/support/ConsoleFixture.h"

#include "console/vocabulary/DisplayStringTables.h"
#include "testsupport/QtTestApplication.h"
#include "utilities/fonts/ProductFonts.h"

#include <QFontMetrics>
#include <QRawFont>

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <map>
#include <string>

namespace {

using console_test::ConsoleFixture;

class DisplayStringsTest : public ConsoleFixture {
protected:
    // The text of value at the address, or "<failed>".
    QString shown(short element, short param, int value, short channel = 0) const {
        QString text;
        const HRESULT result = api->MAPI_getDisplayStringForValue(channel, 0, &text, nullptr, value,
                                                                  0, element, param);
        return result == S_OK ? text : QStringLiteral("<failed>");
    }
    // The model service's own text of the value, before the device's rules.
    QString modelText(short element, short param, int value, short channel = 0) const {
        std::string text;
        if (api->MAPI_getRawStringForValue(element, param, channel, value, &text) != S_OK)
            return QStringLiteral("<failed>");
        return QString::fromStdString(text);
    }
};

TEST_F(DisplayStringsTest, TheMasterTuneShowsCents) {
    struct Case {
        int value;
        const char* text;
    };
    for (const Case& c : {Case{1024, "+0.0"}, Case{1000, "-2.4"}, Case{1025, "+0.1"},
                          Case{1023, "-0.1"}, Case{2047, "+102.3"}, Case{0, "-102.4"}})
        EXPECT_EQ(shown(2, 1, c.value), QLatin1String(c.text)) << c.value;
}

TEST_F(DisplayStringsTest, VoiceCategoriesAndSubCategoriesFollowTheMainCategory) {
    constexpr short part = 2;
    EXPECT_EQ(shown(59, 1, 0, part), QStringLiteral("Acoustic Piano"));
    EXPECT_EQ(shown(59, 3, 16, part), QStringLiteral("No Assign"));
    EXPECT_EQ(shown(59, 1, 17, part), QStringLiteral("<failed>"));

    setEditorValue(59, 1, 4, part); // Bass
    ASSERT_EQ(editorValue(59, 1, part), 4);
    EXPECT_EQ(shown(59, 2, 4, part), QStringLiteral("No Assign"));
    EXPECT_EQ(shown(59, 2, 5, part), QString());
    EXPECT_EQ(shown(59, 2, 6, part), QStringLiteral("<failed>"));
    setEditorValue(59, 1, 0, part);
    EXPECT_EQ(shown(59, 2, 5, part), QStringLiteral("No Assign"));
}

TEST_F(DisplayStringsTest, ControllerSourcesShowTheirControlNumbers) {
    setEditorValue(1, 20, 4); // kSystemParam8/kFc1ControlNumber
    ASSERT_EQ(editorValue(1, 20), 4);
    EXPECT_EQ(shown(59, 36, 3, 1), QStringLiteral("FootCtrl(04)"));
    // Pitch bend, modulation wheel and aftertouch have no control number.
    for (int source : {0, 1, 2})
        EXPECT_EQ(shown(59, 39, source, 1), modelText(59, 39, source, 1)) << source;
}

TEST_F(DisplayStringsTest, DestinationsAreNamedAfterTheInsertionEffectsParameters) {
    constexpr short part = 3;
    setEditorValue(61, 3, 1, part); // insertion A type 1
    setEditorValue(62, 3, 1, part); // insertion B type 1
    const int typeA = editorValue(61, 3, part);
    const int typeB = editorValue(62, 3, part);
    using DisplayStringTables::insertionParameterLabel;
    struct Case {
        short param;
        int value;
        QString expected;
    };
    for (const Case& c : {
             Case{37, 4, QStringLiteral("InsA ") + insertionParameterLabel(typeA, 4)},
             Case{37, 17, QStringLiteral("InsB ") + insertionParameterLabel(typeB, 1)},
             Case{52, 32, QStringLiteral("InsB ") + insertionParameterLabel(typeB, 16)},
             Case{65, 0, QStringLiteral("InsA ") + insertionParameterLabel(typeA, 1)},
             Case{69, 16, QStringLiteral("InsB ") + insertionParameterLabel(typeB, 1)},
         })
        EXPECT_EQ(shown(59, c.param, c.value, part), c.expected) << c.param << " " << c.value;
    ASSERT_EQ(typeA, 1);
    ASSERT_EQ(typeB, 1);
    EXPECT_EQ(shown(59, 37, 17, part), QStringLiteral("InsB --- (prm 1)"));
    EXPECT_EQ(shown(59, 37, 4, part), QStringLiteral("InsA HPF Cutoff"));
}

TEST(DisplayStringTables, InsertionLabelsKeepTheirTextAndNameTheUnnamed) {
    using DisplayStringTables::insertionParameterLabel;
    EXPECT_EQ(insertionParameterLabel(1, 10), QStringLiteral("Dry/Wet "));
    EXPECT_EQ(insertionParameterLabel(13, 2), QStringLiteral("AM Depth"));
    EXPECT_EQ(insertionParameterLabel(24, 9), QStringLiteral("--- (prm 9)"));
    EXPECT_EQ(insertionParameterLabel(26, 3), QStringLiteral("PM Depth"));
    EXPECT_EQ(insertionParameterLabel(0, 16), QStringLiteral("--- (prm 16)"));
    EXPECT_EQ(insertionParameterLabel(54, 1), QString());
    EXPECT_EQ(insertionParameterLabel(1, 17), QString());
}

TEST_F(DisplayStringsTest, TheDrumOutputSelectIsToldApart) {
    // The part's output select is a list position; the list names "L&R" first and last.
    const int last = api->MAPI_getIndParamMax(47, 24, 0, nullptr);
    int seen = 0;
    for (int position = 0; position <= last; ++position) {
        if (modelText(47, 24, position) != QStringLiteral("L&R"))
            continue;
        ++seen;
        EXPECT_EQ(shown(47, 24, position),
                  position == 0 ? QStringLiteral("L&R") : QStringLiteral("L&R(dr)"))
            << position;
    }
    EXPECT_EQ(seen, 2);
}

TEST_F(DisplayStringsTest, EffectTypesAreNamedWithinTheirRange) {
    // By the names of the block's type list, never by its parameters' names.
    EXPECT_EQ(shown(39, 3, 0), QStringLiteral("No Effect"));
    EXPECT_EQ(shown(39, 3, 1), QStringLiteral("ORB-7 Hall"));
    const int maximum = api->MAPI_getIndParamMax(39, 3, 0, nullptr);
    EXPECT_EQ(shown(39, 3, maximum), QStringLiteral("Space Simulator"));
    EXPECT_NE(shown(39, 3, maximum), QStringLiteral("<failed>"));
    EXPECT_EQ(shown(39, 3, maximum + 1), QStringLiteral("<failed>"));
    EXPECT_EQ(api->MAPI_getDisplayStringForValue(0, 0, nullptr, nullptr, 0, 0, 39, 3), E_FAIL);
}

TEST(DisplayStringTables, MarksAreWrittenInTheSymbolFont) {
    QString text = QStringLiteral("1/4: ab@~`{}") + QChar(0x00E9);
    convertMarksFont(&text);
    EXPECT_EQ(text, QStringLiteral("1/4") + QChar(0x00F6) + QStringLiteral(" ab") + QChar(0x2020) +
                        QChar(0xFB01) + QChar(0x00BF) + QChar(0x20AC) + QChar(0x203A) +
                        QChar(0x00E9));
}

// The editor's pixel fonts draw every mark of the conversion themselves, each as a glyph of its
// own beside the text: a mark drawn from another font (the "fi" ligature for the degree mark)
// would read as letters.
TEST(DisplayStringTables, EveryMarkIsDrawnByTheEditorsOwnFonts) {
    testApplication();
    ASSERT_TRUE(ProductFonts::registerProductFonts());
    for (const QString& family : {ProductFonts::Font8, ProductFonts::Font7Bold,
                                  ProductFonts::Font7Reg, ProductFonts::Font10}) {
        const QFontMetrics metrics(ProductFonts::pixelFont(family));
        // The family's own glyphs: the metrics answer for the fallback fonts too.
        const QRawFont raw = QRawFont::fromFont(ProductFonts::pixelFont(family));
        for (char ascii = 0x21; ascii < 0x7F; ++ascii) {
            QString mark(QLatin1Char{ascii});
            convertMarksFont(&mark);
            if (mark == QLatin1Char(ascii))
                continue;
            SCOPED_TRACE(family.toStdString() + " " + ascii);
            EXPECT_TRUE(raw.supportsCharacter(mark.at(0)));
            EXPECT_GT(metrics.horizontalAdvance(mark), 0);
            EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("0") + mark),
                      metrics.horizontalAdvance(QLatin1Char('0')) +
                          metrics.horizontalAdvance(mark));
        }
    }
}

// The compressors' levels whose lowest value is minus infinity carry the symbol font's mark:
// the multi-band compressor's band gains and the circuit-modelling compressor's input and output
// levels, on the master effect and on a part's insertions. Their other parameters, and a value
// beyond a table's texts, keep the model's text.
TEST_F(DisplayStringsTest, CompressorLevelsShowMinusInfinityWithTheMark) {
    const QString minusInfinity = QStringLiteral("-") + QChar(0x2020) + QStringLiteral("dB");
    struct Block {
        short element;
        short channel;
        int multiBandComp;
        int compressor418;
    };
    struct Case {
        bool multiBand;
        short param;
        int value;
        QString expected; // empty: the model's own text
    };
    const Case cases[] = {
        {true, 9, 0, minusInfinity},
        {true, 13, 0, minusInfinity},
        {true, 17, 0, minusInfinity},
        {true, 9, 55, QStringLiteral("+18dB")},
        {true, 9, 100, QStringLiteral("100")},
        {true, 8, 0, QString()},
        {true, 6, 0, QString()},
        {false, 6, 0, minusInfinity},
        {false, 7, 0, minusInfinity},
        {false, 7, 200, QStringLiteral("0.00dB")},
        {false, 8, 0, QString()},
        {false, 9, 0, QString()},
    };
    for (const Block& b : {Block{44, 0, 3, 2}, Block{61, 2, 34, 32}, Block{62, 5, 34, 32}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << b.element << " param " << c.param << " value "
                                              << c.value << (c.multiBand ? " multi-band" : ""));
            const int type = c.multiBand ? b.multiBandComp : b.compressor418;
            setEditorValue(b.element, 3, type, b.channel);
            ASSERT_EQ(editorValue(b.element, 3, b.channel), type);
            const QString model = modelText(b.element, c.param, c.value, b.channel);
            EXPECT_EQ(shown(b.element, c.param, c.value, b.channel),
                      c.expected.isEmpty() ? model : c.expected);
            if (!c.expected.isEmpty() && c.expected != minusInfinity) {
                EXPECT_EQ(model, c.expected);
            }
        }
    }
}

TEST_F(DisplayStringsTest, QuantizeValuesAreShownInTheSymbolFont) {
    // The arpeggio's quantize values are shown so.
    for (int value : {0, 3, 7}) {
        QString expected = modelText(51, 2, value);
        convertMarksFont(&expected);
        EXPECT_EQ(shown(51, 2, value), expected) << value;
    }
}

} // namespace
namespace {

// A parameter's path names its blocks from the top of the model down; the structural nodes
// between them (arrays, groupings) and the parameter blocks themselves leave no name.
TEST_F(DisplayStringsTest, ParameterPathsNameTheBlocksByTheirDisplayNames) {
    struct Case {
        short element, param, channel;
        const char* path;
    };
    const auto pathOf = [&](const Case& c) {
        QString path;
        return api->MAPI_getParamPath(c.element, c.param, c.channel, path) == S_OK
                   ? path
                   : QStringLiteral("<failed>");
    };
    for (const Case& c : {
             Case{47, 12, 3, "Multi - Part4"},            // kMultiPartParam8/kVolume
             Case{46, 1, 4, "Multi - Part5 - EQ"},        // kMultiPartEqParam8
             Case{36, 1, 0, "Multi"},                     // kMultiCommonName
             Case{42, 1, 0, "Multi - MasterEq"},          // kMultiMasterEqParam8
             Case{48, 1, 1, "Multi - hBus"},              // kMultiAudioInputPartParam8
             Case{1, 1, 0, "Global"},                     // kSystemParam8
             Case{63, 1, 2, "Part3 - Element1"},          // 00kVoiceElementParam8
             Case{70, 1, 2, "Part3 - Element8"},          // 07kVoiceElementParam8
             Case{71, 1, 2, "Part3"},                     // 08kVoiceElementParam8: no name
             Case{61, 3, 0, "Part1 - Common - Effect A"}, // 00kVoiceInsertionBlockParam16
             Case{62, 3, 15, "Part16 - Common - Effect B"},
             Case{58, 1, 2, "Part3"},            // kVoiceCommon/kName
             Case{53, 1, 5, "Arpeggio - Part6"}, // kArpeggioPartParam8
             Case{56, 1, 5, "Arpeggio - Part6"}, // kArpeggioPartFlagParam8
             Case{51, 1, 0, "Arpeggio"},         // kArpeggioCommonParam8
             Case{16, 1, 3, "Part4"},            // kPartMuteParam8
             Case{14, 1, 3, "AsgnSw - Part4"},   // kAssignableSwitchParam8
             Case{13, 1, 0, ""},                 // kEfBypassSwitchParam8
             Case{215, 1, 0, "<failed>"},        // an inside value has no model path
         }) {
        EXPECT_EQ(pathOf(c), QString::fromLatin1(c.path))
            << c.element << "/" << c.param << " on " << c.channel;
    }
    // The name leaves are named for display.
    QString name;
    ASSERT_EQ(api->MAPI_getParamName(36, 1, 0, name, nullptr), S_OK);
    EXPECT_EQ(name, QStringLiteral("Multi Name"));
    ASSERT_EQ(api->MAPI_getParamName(58, 1, 7, name, nullptr), S_OK);
    EXPECT_EQ(name, QStringLiteral("Voice Name"));

    // The elements of a drum voice are its keys.
    setEditorValue(58, 2, 1, 2); // kVoiceCommon/kType: drum
    ASSERT_EQ(editorValue(58, 2, 2), 1);
    EXPECT_EQ(pathOf({77, 1, 2, ""}), QStringLiteral("Part3 - Drum Key D1"));
    setEditorValue(58, 2, 0, 2);

    // Voice mode addresses the one voice and the part-1 nodes without their names; the multi's
    // master EQ shows the system's.
    api->setVoiceModeMaps(true);
    ASSERT_TRUE(assistant().changeMode(Mode::Voice));
    for (const Case& c : {Case{47, 12, 0, ""}, Case{63, 1, 0, "Element1"},
                          Case{53, 1, 3, "Arpeggio - Part4"}, Case{42, 1, 0, "Global - MasterEq"}})
        EXPECT_EQ(pathOf(c), QString::fromLatin1(c.path))
            << c.element << "/" << c.param << " on " << c.channel << " in voice mode";
    ASSERT_TRUE(assistant().changeMode(Mode::Multi));
    api->setVoiceModeMaps(false);
    EXPECT_EQ(pathOf({47, 12, 0, ""}), QStringLiteral("Multi - Part1"));
}

} // namespace

// Every text the vocabulary shows for a value, at every parameter's lowest and highest value and
// at each value between (a wide range at 64 steps across it), is drawn by the editor's own
// families: a character none of them has would be drawn by a fallback font of another size, in
// a field of pixel letters. The effect blocks show their current type's parameters.
TEST_F(DisplayStringsTest, EveryValuesTextIsDrawnByTheEditorsOwnFonts) {
    testApplication();
    ASSERT_TRUE(ProductFonts::registerProductFonts());
    constexpr int kSteps = 64;
    std::map<char32_t, QString> characters; // each character, with the first text showing it
    int texts = 0;
    const int elements = api->MAPI_getNumElements(nullptr);
    ASSERT_GT(elements, 0);
    for (short element = 0; element < elements; ++element) {
        const int params = api->MAPI_getNumParams(element, nullptr);
        for (short param = 0; param < params; ++param) {
            const int low = api->MAPI_getIndParamMin(element, param, 0, nullptr);
            const int high = api->MAPI_getIndParamMax(element, param, 0, nullptr);
            const int step = std::max(1, (high - low) / kSteps);
            for (int value = low; value <= high;
                 value = value < high && high - value < step ? high : value + step) {
                const QString text = shown(element, param, value);
                if (text == QLatin1String("<failed>"))
                    continue;
                ++texts;
                for (const char32_t c : text.toUcs4())
                    characters.try_emplace(c, QStringLiteral("%1 of %2/%3 at %4")
                                                  .arg(text)
                                                  .arg(element)
                                                  .arg(param)
                                                  .arg(value));
                if (value == high)
                    break;
            }
        }
    }
    EXPECT_GT(texts, 1000);
    for (const QString& family : {ProductFonts::Font8, ProductFonts::Font7Bold,
                                  ProductFonts::Font7Reg, ProductFonts::Font10}) {
        const QRawFont raw = QRawFont::fromFont(ProductFonts::pixelFont(family));
        for (const auto& [c, where] : characters)
            EXPECT_TRUE(raw.supportsCharacter(c))
                << family.toStdString() << " has no glyph for U+" << std::hex << uint(c) << " ("
                << where.toStdString() << ")";
    }
}
