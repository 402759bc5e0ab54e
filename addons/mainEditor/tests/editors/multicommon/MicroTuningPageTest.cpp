// The micro tuning page over the served parameter model: the selector re-binds the table area
// to the chosen table's own blocks, the initialise button resets that table alone with one
// undo step that brings its name and offsets back, and the offsets are typed as integers.
#include "addons/mainEditor/editors/multicommon/MultiCommonMicroTuning.h"
#include "addons/mainEditor/tests/support/PageFixture.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CNameEditor.h"
#include "widgets/text/CTextSlider.h"

#include <QLineEdit>
#include <QTest>

#include <array>

namespace {

// The tables' names are eight consecutive blocks, their offsets eight more.
constexpr short kFirstNameBlock = 18;
constexpr short kFirstOffsetBlock = 26;
constexpr short kName = 1;
constexpr short kMicroTuningNumber = 14;
constexpr int kTables = 8;
constexpr int kKeys = 12;
// An offset's raw value: 128 shows 0, the range runs from -99 to +99.
constexpr int kZero = 128;
constexpr int kTop = kZero + 99;

struct Table {
    QString name;
    std::array<int, kKeys> offsets{};
    bool operator==(const Table&) const = default;
};

class MicroTuningPageTest : public PageFixtureOf<MultiCommonMicroTuning> {
protected:
    MicroTuningPageTest() {
        for (int t = 0; t < kTables; ++t) {
            Table table{QStringLiteral("Table %1").arg(t), {}};
            for (int k = 0; k < kKeys; ++k)
                table.offsets[k] = kZero + (t + k) % 7 - 3;
            store(t, table);
        }
        page->initialize(api);
        showPage();
        api->MAPI_flushUndoBuffers();
        api->written.clear();
    }
    void store(int t, const Table& table) {
        api->MAPI_setStringParam(static_cast<short>(kFirstNameBlock + t), kName, 0, table.name);
        for (int k = 0; k < kKeys; ++k)
            api->MAPI_setIndParam(static_cast<short>(kFirstOffsetBlock + t),
                                  static_cast<short>(k + 1), 0, table.offsets[k], ~0u,
                                  IMemAPI::kPostNotify);
    }
    Table stored(int t) const {
        Table table;
        api->MAPI_getStringParam(static_cast<short>(kFirstNameBlock + t), kName, 0, table.name);
        for (int k = 0; k < kKeys; ++k)
            table.offsets[k] = api->MAPI_getIndParam(static_cast<short>(kFirstOffsetBlock + t),
                                                     static_cast<short>(k + 1), 0, false, nullptr);
        return table;
    }
    void choose(int t) {
        api->MAPI_setIndParam(EditorValues::kEditorState, kMicroTuningNumber, 0, t, ~0u,
                              IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    }
    QString buttonInfo() const { return window->infoMessage(page->btnMicrotuningInit); }
};

TEST_F(MicroTuningPageTest, ChoosingATableBindsTheAreaToItsBlocksAndNamesTheButton) {
    EXPECT_EQ(buttonInfo(), QStringLiteral("Initialize Micro Tuning No.1"));
    choose(3);
    ASSERT_EQ(page->listMicroTuningNumber->value(), 3);
    EXPECT_EQ(page->listMicroTuningNumber->shownText(), QStringLiteral("4"));
    EXPECT_EQ(page->editMicroTuningName->element(), kFirstNameBlock + 3);
    EXPECT_EQ(page->editMicroTuningName->channel(), 0);
    EXPECT_EQ(page->editMicroTuningName->text(), QStringLiteral("Table 3"));
    const auto keys = page->keyTexts();
    const Table expected = stored(3);
    for (int k = 0; k < kKeys; ++k) {
        EXPECT_EQ(keys[k]->element(), kFirstOffsetBlock + 3) << k;
        EXPECT_EQ(keys[k]->param(), k + 1) << k;
        EXPECT_EQ(keys[k]->value(), expected.offsets[k]) << k;
    }
    EXPECT_EQ(buttonInfo(), QStringLiteral("Initialize Micro Tuning No.4"));
}

TEST_F(MicroTuningPageTest, InitialiseResetsTheShownTableAloneAndOneUndoRestoresIt) {
    store(5, Table{QStringLiteral("  Padded  "),
                   {133, 132, 131, 130, 129, 128, 127, 126, 125, 124, 123, 140}});
    choose(5);
    std::array<Table, kTables> before;
    for (int t = 0; t < kTables; ++t)
        before[t] = stored(t);
    api->written.clear();

    QTest::mouseClick(page->btnMicrotuningInit, Qt::LeftButton, Qt::NoModifier, QPoint(16, 8));
    QCoreApplication::processEvents();
    const Table reset = stored(5);
    EXPECT_EQ(reset.name, QStringLiteral("Init Tuning 6"));
    EXPECT_NE(reset, before[5]);
    EXPECT_FALSE(api->written.empty());
    EXPECT_EQ(page->editMicroTuningName->text(), QStringLiteral("Init Tuning 6"));
    for (int t = 0; t < kTables; ++t)
        if (t != 5)
            EXPECT_EQ(stored(t), before[t]) << t;

    ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    for (int t = 0; t < kTables; ++t)
        EXPECT_EQ(stored(t), before[t]) << t;
    EXPECT_EQ(api->MAPI_canUndoRedo(true), E_FAIL);
}

TEST_F(MicroTuningPageTest, AnOffsetIsTypedAsAnInteger) {
    choose(2);
    CTextSlider* key = page->textD;
    const auto typeInto = [&](const QString& text) {
        QTest::mouseDClick(key, Qt::LeftButton, Qt::NoModifier, QPoint(14, 5));
        ASSERT_TRUE(key->isEditing());
        auto* box = key->findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr);
        box->setText(text);
        key->acceptEditing();
    };
    typeInto(QStringLiteral("-2"));
    EXPECT_EQ(stored(2).offsets[2], kZero - 2);
    EXPECT_EQ(key->currentText(), QStringLiteral("-2"));
    // Read as a thousand, the entry would take the top of the range.
    typeInto(QStringLiteral("1k"));
    EXPECT_LT(stored(2).offsets[2], kTop);
}

} // namespace

namespace {

// Kept unparented between showings, the page may be destroyed after its window; it then leaves
// the window's information texts alone (the sanitizer build sees any use of the freed window).
TEST(MicroTuningPageLifetimeTest, APageOutlivingItsWindowLeavesItAlone) {
    EditorSession session;
    auto window = std::make_unique<MainEditorIEditorExtensions_vst_rack_qx>();
    auto page = std::make_unique<MultiCommonMicroTuning>(window.get());
    page->initialize(session.api);
    ASSERT_FALSE(window->infoMessage(page->btnMicrotuningInit).isEmpty());
    window.reset();
    page->setMicroTuningNumber(2);
    EXPECT_EQ(page->editMicroTuningName->element(), kFirstNameBlock + 2);
    page.reset();
}

} // namespace
