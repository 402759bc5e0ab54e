// The effect parameter grids in the main window the host opens, over the device memory API on
// the MIDI transport to the simulated instrument, reached as a musician reaches them: the chorus
// on Multi > Effect and on the audio-input tab, the master effect on Multi > Master FX/EQ, and a
// part's insertion on its effect page. A type and template show the same values wherever the
// block is shown, each value with its display table's text (its number beyond the table or
// without one); a slot the type does not use shows nothing at all.
#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/editors/effect/EffectParamSuperClass.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "addons/mainEditor/trees/TreeAndInfo.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CTextSlider.h"

#include <QAbstractButton>
#include <QImage>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

using namespace main_editor_test;

namespace {

// Types of the blocks' own lists: the chorus's "G Chorus", the insertion's "G Chorus" and
// "Multi Band Comp", the master's "Multi Band Comp", the insertion's "Thru".
constexpr int kChorusGChorus = 11;
constexpr int kInsertionGChorus = 12;
constexpr int kInsertionMultiBandComp = 34;
constexpr int kMasterMultiBandComp = 3;
constexpr int kInsertionThru = 0;
constexpr int kInsertionCompressor418 = 32;

// What a grid shows: the caption and value text of each cell in use, by caption.
using Shown = std::map<QString, QString>;

class EffectGridInHost : public FullMenuHost {
protected:
    void SetUp() override {
        window = openWindowWithoutOverlays();
        ASSERT_NE(window, nullptr);
        window->setEditScreenVisible(true);
        QCoreApplication::processEvents();
    }

    void click(QWidget* tree, const char* name) {
        auto* button = tree->findChild<QAbstractButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isVisible()) << name;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        QCoreApplication::processEvents();
    }
    // The parameter grid the current page shows. The window comes from the add-on's own copy
    // of the page classes: found by its C++ type.
    EffectParamSuperClass* shownGrid() {
        CEditor* page = window->currentPage();
        if (!page)
            return nullptr;
        for (QWidget* child : page->findChildren<QWidget*>())
            if (auto* grid = dynamic_cast<EffectParamSuperClass*>(child); grid && grid->isVisible())
                return grid;
        return nullptr;
    }
    // Selects the type in the grid's block as the instrument's answer would, and its first
    // template, and waits until the grid has shown them.
    void choose(EffectParamSuperClass& grid, int type) {
        CVPopup* popup = grid.effectType;
        api->MAPI_setIndParam(popup->element(), popup->param(), popup->channel(), type,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        CVPopup* preset = grid.effectPreset;
        api->MAPI_setIndParam(preset->element(), preset->param(), preset->channel(), 0,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        // The grid reads its cells anew 10 ms after the type changed.
        ASSERT_TRUE(runEventsUntil([&] { return popup->value() == type && showsItsType(grid); }));
    }
    // Whether every cell shows what the block's type has in its slot: a caption and a control,
    // or nothing.
    bool showsItsType(const EffectParamSuperClass& grid) {
        for (int i = 0; i < EffectParamSuperClass::kCells; ++i) {
            const CPopupDial* dial = grid.effectDialParam[i];
            QString name;
            bool inUse = false;
            api->MAPI_getParamName(dial->element(), dial->param(), dial->channel(), name, &inUse);
            if (dial->isVisible() != inUse ||
                grid.effectTitleParam[i]->text() != (inUse ? name : QString()))
                return false;
        }
        return true;
    }
    static Shown shownCells(const EffectParamSuperClass& grid) {
        Shown shown;
        for (int i = 0; i < EffectParamSuperClass::kCells; ++i)
            if (grid.effectDialParam[i]->isVisible())
                shown[grid.effectTitleParam[i]->text()] = grid.effectTextParam[i]->currentText();
        return shown;
    }

    EffectParamSuperClass* partInsertion(int type) {
        window->selectPartTab();
        window->selectMultiPart(2);
        QCoreApplication::processEvents();
        TreePart* tree = window->treeAndInfo()->partTree();
        click(tree, "selectNormalPartCommon");
        click(tree, "selectPartCommonEffect");
        click(window->currentPage(), "selectInsertionEffectA");
        EffectParamSuperClass* grid = shownGrid();
        if (grid)
            choose(*grid, type);
        return grid;
    }
    EffectParamSuperClass* multiCommon(const char* entry, int type) {
        window->selectMultiCommon();
        QCoreApplication::processEvents();
        click(window->treeAndInfo()->multiCommonTree(), entry);
        EffectParamSuperClass* grid = shownGrid();
        if (grid)
            choose(*grid, type);
        return grid;
    }
    EffectParamSuperClass* audioInputChorus(int type) {
        window->selectADhBusTab();
        window->selectADhBus(0);
        QCoreApplication::processEvents();
        click(window->treeAndInfo()->adhBusTree(), "selectADhBusEffect");
        EffectParamSuperClass* grid = shownGrid();
        if (grid)
            choose(*grid, type);
        return grid;
    }

    MainEditorIEditorExtensions_vst_rack_qx* window = nullptr;
};

// The lowest level of a compressor, minus infinity, with the symbol font's mark.
QString minusInfinity() {
    return QStringLiteral("-") + QChar(0x2020) + QStringLiteral("dB");
}

// What a cell shows for a value its parameter may hold: the display table's text, the
// documented end texts of the tables among them; a value beyond a table's texts shows its number.
struct Shows {
    const char* caption;
    int value;
    QString text;
};

// Sets each parameter, by its cell's caption, as the instrument's answer would, and checks the
// cell's text.
template <typename Api>
void expectShows(Api& api, const EffectParamSuperClass& grid, const std::vector<Shows>& all) {
    for (const Shows& s : all) {
        SCOPED_TRACE(::testing::Message() << s.caption << " " << s.value);
        int cell = -1;
        for (int i = 0; i < EffectParamSuperClass::kCells; ++i)
            if (grid.effectDialParam[i]->isVisible() &&
                grid.effectTitleParam[i]->text() == QLatin1String(s.caption))
                cell = i;
        ASSERT_GE(cell, 0);
        const CPopupDial* dial = grid.effectDialParam[cell];
        api->MAPI_setIndParam(dial->element(), dial->param(), dial->channel(), s.value,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        const auto* text = grid.effectTextParam[cell];
        runEventsUntil([&] { return text->currentText() == s.text; });
        EXPECT_EQ(text->currentText(), s.text);
    }
}

TEST_F(EffectGridInHost, TheChorusShowsItsTemplateAndValuesAsAPartInsertionOfTheSameTypeDoes) {
    EffectParamSuperClass* insertion = partInsertion(kInsertionGChorus);
    ASSERT_NE(insertion, nullptr);
    const Shown part = shownCells(*insertion);
    // The delay offset on its table of 128 texts, the equalizer's frequencies and gains on the
    // master EQ's ranges, the frequency steps and gain steps; the mid band's width and the LFO
    // speed have no table.
    const std::vector<Shows> values = {
        {"Delay Offset", 0, QStringLiteral("0.0ms")},
        {"Delay Offset", 127, QStringLiteral("50.0ms")},
        {"EQ Low Frequency", 4, QStringLiteral("32Hz")},
        {"EQ Low Frequency", 40, QStringLiteral("2.0kHz")},
        {"EQ High Frequency", 58, QStringLiteral("16.0kHz")},
        {"EQ Mid Frequency", 28, QStringLiteral("500Hz")},
        {"EQ Low Gain", 52, QStringLiteral("-12dB")},
        {"EQ High Gain", 76, QStringLiteral("+12dB")},
        {"EQ Mid Width", 127, QStringLiteral("127")},
        {"LFO Speed", 0, QStringLiteral("0")},
    };

    for (const char* where : {"Multi > Effect", "AUDIO INPUT"}) {
        SCOPED_TRACE(where);
        EffectParamSuperClass* chorus =
            qstrcmp(where, "AUDIO INPUT") == 0
                ? audioInputChorus(kChorusGChorus)
                : multiCommon("selectMultiCommonEffect", kChorusGChorus);
        ASSERT_NE(chorus, nullptr);
        EXPECT_EQ(chorus->effectType->value(), kChorusGChorus);
        const Shown shown = shownCells(*chorus);
        // The chorus types have every slot of the insertion type but its dry/wet balance.
        Shown expected = part;
        expected.erase(QStringLiteral("Dry/Wet Balance"));
        EXPECT_EQ(shown, expected);
        // Both places show the multi's chorus: the values go in once.
        if (qstrcmp(where, "AUDIO INPUT") == 0)
            expectShows(api, *chorus, values);
    }
    insertion = partInsertion(kInsertionGChorus);
    ASSERT_NE(insertion, nullptr);
    expectShows(api, *insertion, values);
}

TEST_F(EffectGridInHost, TheMasterCompressorShowsItsTemplateAndValuesAsAPartInsertionDoes) {
    EffectParamSuperClass* insertion = partInsertion(kInsertionMultiBandComp);
    ASSERT_NE(insertion, nullptr);
    const Shown part = shownCells(*insertion);

    EffectParamSuperClass* master =
        multiCommon("selectMultiCommonMasterFXEQ", kMasterMultiBandComp);
    ASSERT_NE(master, nullptr);
    const Shown shown = shownCells(*master);
    EXPECT_EQ(shown, part);
    EXPECT_EQ(shown.size(), 15u);
    // The bands' gains from minus infinity (in the symbol font) to +18dB, the ratios, attacks
    // and release on their tables as far as these reach, the split on the frequency steps; the
    // thresholds have no table.
    const std::vector<Shows> values = {
        {"Low Gain", 0, minusInfinity()},
        {"Mid Gain", 0, minusInfinity()},
        {"High Gain", 55, QStringLiteral("+18dB")},
        {"High Gain", 56, QStringLiteral("56")},
        {"Low Ratio", 0, QStringLiteral("1.0")},
        {"Mid Ratio", 7, QStringLiteral("20.0")},
        {"High Ratio", 127, QStringLiteral("127")},
        {"Low Attack", 0, QStringLiteral("1ms")},
        {"High Attack", 29, QStringLiteral("200ms")},
        {"Common Release", 0, QStringLiteral("10ms")},
        {"Common Release", 23, QStringLiteral("3000ms")},
        {"Divide Freq Low", 34, QStringLiteral("1.0kHz")},
        {"Divide Freq High", 60, QStringLiteral("20.0kHz")},
        {"Low Threshold", 127, QStringLiteral("127")},
    };
    expectShows(api, *master, values);
    insertion = partInsertion(kInsertionMultiBandComp);
    ASSERT_NE(insertion, nullptr);
    expectShows(api, *insertion, values);
}

// The circuit-modelling compressor's levels and times run over their lists of 201 values: each
// knob and its text show the value the block holds, whether the instrument set it or the wheel
// turned the knob, either way and at both ends.
TEST_F(EffectGridInHost, TheCompressor418sKnobsAndTextsFollowTheirListsThroughWheelTurns) {
    EffectParamSuperClass* grid = partInsertion(kInsertionCompressor418);
    ASSERT_NE(grid, nullptr);
    expectShows(api, *grid,
                {{"Input Level", 0, minusInfinity()},
                 {"Input Level", 100, QStringLiteral("-18.06dB")},
                 {"Output Level", 200, QStringLiteral("0.00dB")},
                 {"Attack", 83, QStringLiteral("5.611ms")},
                 {"Release", 200, QStringLiteral("544.22ms")}});
    for (int cell = 0; cell < EffectParamSuperClass::kCells; ++cell) {
        const QString caption = grid->effectTitleParam[cell]->text();
        if (!caption.contains(QLatin1String("Level")) && caption != QLatin1String("Attack") &&
            caption != QLatin1String("Release"))
            continue;
        CPopupDial* dial = grid->effectDialParam[cell];
        SCOPED_TRACE(caption.toStdString());
        ASSERT_EQ(dial->minimum(), 0);
        ASSERT_EQ(dial->maximum(), 200);
        const auto held = [&] {
            return api->MAPI_getIndParam(dial->element(), dial->param(), dial->channel(), false,
                                         nullptr);
        };
        const QPoint centre = dial->rect().center();
        for (int notches : {1, 1, 3, -1, -7, 1, 250, -300}) {
            const int before = held();
            QWheelEvent wheel(QPointF(centre), dial->mapToGlobal(QPointF(centre)), QPoint(),
                              QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(dial, &wheel);
            const int expected = std::clamp(before + notches, 0, 200);
            ASSERT_TRUE(runEventsUntil([&] {
                return held() == expected && dial->value() == expected;
            })) << notches
                << ": holds " << held() << ", the knob shows " << dial->value();
            QString text;
            api->MAPI_getDisplayStringForValue(dial->channel(), 0, &text, nullptr, expected, 0,
                                               dial->element(), dial->param());
            EXPECT_TRUE(runEventsUntil([&] {
                return grid->effectTextParam[cell]->currentText() == text;
            })) << grid->effectTextParam[cell]->currentText().toStdString()
                << " for " << expected;
        }
    }
}

// An unused slot shows nothing: no caption, no control, no field, no frame; the cell's area
// is the panel's ground, as between the cells (the panel's own frame line around it aside).
TEST_F(EffectGridInHost, ASlotTheTypeDoesNotUseShowsNothing) {
    EffectParamSuperClass* grid = partInsertion(kInsertionGChorus);
    ASSERT_NE(grid, nullptr);
    auto cellImage = [&](int cell) {
        const QImage panel = grid->effectParamBackground->grab().toImage();
        const qreal scale = panel.devicePixelRatio();
        // The last row of cells is cut to the panel's height.
        const QRect area = QRect(94 * (cell % 4), 47 * (cell / 4), 93, 46) &
                           grid->effectParamBackground->rect().adjusted(1, 1, -1, -1);
        return panel.copy(QRect(area.topLeft() * scale, area.size() * scale));
    };
    auto plain = [](const QImage& image) {
        const QRgb ground = image.pixel(0, 0);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != ground)
                    return false;
        return true;
    };
    // The insertion's "G Chorus" leaves slots 2, 14 and 16 empty, between slots it uses.
    for (int cell = 0; cell < EffectParamSuperClass::kCells; ++cell) {
        const bool used = cell != 1 && cell != 13 && cell != 15;
        EXPECT_EQ(grid->effectDialParam[cell]->isVisible(), used) << cell + 1;
        EXPECT_EQ(plain(cellImage(cell)), !used) << cell + 1;
    }

    choose(*grid, kInsertionThru);
    for (int cell = 0; cell < EffectParamSuperClass::kCells; ++cell) {
        EXPECT_TRUE(grid->effectTitleParam[cell]->text().isEmpty()) << cell + 1;
        EXPECT_FALSE(grid->effectDialParam[cell]->isVisible()) << cell + 1;
        EXPECT_FALSE(grid->effectTextParam[cell]->isVisible()) << cell + 1;
        EXPECT_TRUE(plain(cellImage(cell))) << cell + 1;
    }
}

} // namespace
