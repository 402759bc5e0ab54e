// The effect parameter grids in the main window the host opens, over the device memory API on
// the MIDI transport to the simulated instrument, reached as a musician reaches them: the chorus
// on Multi > Effect and on the audio-input tab, the master effect on Multi > Master FX/EQ, and a
// part's insertion on its effect page. A type and template show the same values with the same
// units wherever the block is shown, a frequency, a gain, a time and a ratio each with its unit;
// a slot the type does not use shows nothing at all.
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
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace main_editor_test;

namespace {

// Types of the blocks' own lists: the chorus's "G Chorus", the insertion's "G Chorus" and
// "Multi Band Comp", the master's "Multi Band Comp", the insertion's "Thru".
constexpr int kChorusGChorus = 11;
constexpr int kInsertionGChorus = 12;
constexpr int kInsertionMultiBandComp = 34;
constexpr int kMasterMultiBandComp = 3;
constexpr int kInsertionThru = 0;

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

// The unit a value of the named kind shows, as the part pages show theirs; none for the others.
QString unitPattern(const QString& name) {
    if (name.contains(QLatin1String("Freq")))
        return QStringLiteral("^[0-9.]+k?Hz$");
    if (name.contains(QLatin1String("Gain")) || name.contains(QLatin1String("Threshold")))
        return QStringLiteral("^[-+]?[0-9.]+dB$");
    if (name.contains(QLatin1String("Attack")) || name.contains(QLatin1String("Release")) ||
        name.contains(QLatin1String("Delay Offset")))
        return QStringLiteral("^[0-9.]+m?s$");
    if (name.contains(QLatin1String("Ratio")) || name.contains(QLatin1String("Width")))
        return QStringLiteral("^[0-9]+\\.[0-9]$");
    return {};
}

void expectUnits(const Shown& shown, int expectedWithUnit) {
    int withUnit = 0;
    for (const auto& [name, text] : shown) {
        const QString pattern = unitPattern(name);
        if (pattern.isEmpty())
            continue;
        ++withUnit;
        EXPECT_TRUE(QRegularExpression(pattern).match(text).hasMatch())
            << name.toStdString() << " shows \"" << text.toStdString() << "\"";
    }
    EXPECT_EQ(withUnit, expectedWithUnit);
}

TEST_F(EffectGridInHost, TheChorusShowsItsTemplateWithUnitsAsAPartInsertionOfTheSameTypeDoes) {
    EffectParamSuperClass* insertion = partInsertion(kInsertionGChorus);
    ASSERT_NE(insertion, nullptr);
    const Shown part = shownCells(*insertion);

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
        // Three frequencies, three gains, the mid band's width and the delay offset.
        expectUnits(shown, 8);
    }
}

TEST_F(EffectGridInHost, TheMasterCompressorShowsItsTemplateWithUnitsAsAPartInsertionDoes) {
    EffectParamSuperClass* insertion = partInsertion(kInsertionMultiBandComp);
    ASSERT_NE(insertion, nullptr);
    const Shown part = shownCells(*insertion);

    EffectParamSuperClass* master =
        multiCommon("selectMultiCommonMasterFXEQ", kMasterMultiBandComp);
    ASSERT_NE(master, nullptr);
    const Shown shown = shownCells(*master);
    EXPECT_EQ(shown, part);
    EXPECT_EQ(shown.size(), 15u);
    // Every slot but none: three attacks, thresholds, ratios and gains, two divide frequencies
    // and the common release.
    expectUnits(shown, 15);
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
