// The arpeggiator page bound to part 3 over the served parameter model: the slot tabs re-bind
// the slot's controls, the slot texts and information line, the external tempo, and one slot
// copied and pasted into another through the clipboard, which is outside input.
#include "addons/mainEditor/editors/partcommon/PartArpeggioSlot.h"
#include "addons/mainEditor/editors/partcommon/PartCommonArpeggiator.h"
#include "addons/mainEditor/libraries/LibraryArpeggio.h"
#include "addons/mainEditor/tests/support/PageFixture.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QTimerEvent>

#include <array>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

// Parts count from 0 here, so the information line calls this one Part4.
constexpr int kPart = 3;
// These addresses stop just before the slot's digit, which sf adds; none of the three is a whole
// address by itself.
const char* const TypeSf = "FEkArpeggioPartParam16/kAssignTypeSf";
const char* const VelocitySf = "FEkArpeggioPartParam8/kAssignVelocityRateOffsetSf";
const char* const GateSf = "FEkArpeggioPartParam8/kAssignGateTimeRateOffsetSf";

// Slots count from 0 in the page and in these tests but from 1 in the addresses: sf(TypeSf, 2)
// gives FEkArpeggioPartParam16/kAssignTypeSf3.
QString sf(const char* prefix, int slot) {
    return QLatin1String(prefix) + QString::number(slot + 1);
}

// Adds an initialised page on part 3 to the shared page fixture, with helpers that read and write
// the model beside the page. The tests can so compare what a control did with what the parameters
// hold, without asking the page itself.
class PartArpeggiatorPage : public PageFixtureOf<PartCommonArpeggiator> {
protected:
    PartArpeggiatorPage() {
        page->initialize(api);
        page->setPart(kPart);
        // The clipboard belongs to the whole process: a slot copied by one test would otherwise
        // still be there for the next and enable its Paste entry.
        QApplication::clipboard()->clear();
    }
    // A notifier of the test's own on a named address of part 3 (or the fixed channel).
    CSimpleNotifier* watch(const QString& address, int channel = kPart) {
        // Every call makes another notifier and hands it owner, so callers keep the pointer only
        // as long as they need it and delete nothing.
        return CSimpleNotifier::Create(*api, &owner, address, channel, nullptr);
    }
    // Reads on part 3 whatever the address; after page->setPart(2) it would still give part 3's
    // value.
    int value(const QString& address) { return watch(address)->getValue(); }
    void set(const QString& address, int v, int channel = kPart) {
        const CSimpleNotifier* n = watch(address, channel);
        // The change is posted, so the events have to run before the caller looks at the page;
        // without that the labels and bindings could still show the old value.
        api->MAPI_setIndParam(n->element(), n->param(), n->channel(), v, ~0u, IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    }
    // Type, velocity offset, gate offset: the same order as the fields of PartArpeggioSlot and the
    // arguments of setSlot, so arrays and slots compare by eye.
    std::array<int, 3> slotValues(int slot) {
        return {value(sf(TypeSf, slot)), value(sf(VelocitySf, slot)), value(sf(GateSf, slot))};
    }
    // Makes three separate parameter writes with the events run after each, unlike a paste, which
    // has to be one undo step.
    void setSlot(int slot, std::array<int, 3> v) {
        set(sf(TypeSf, slot), v[0]);
        set(sf(VelocitySf, slot), v[1]);
        set(sf(GateSf, slot), v[2]);
    }
    // Chooses the slot from the parameter side, without a tab. The index is common to all parts,
    // hence channel 0 and not kPart.
    void choose(int slot) {
        set(QStringLiteral("00kArpeggioCommonParam8/kIndex"), slot, 0);
        // A failed ASSERT in a helper leaves only the helper; the test that called choose goes on.
        ASSERT_EQ(page->currentSlot(), slot);
    }
    // Takes raw bytes and not a slot, so that a test can offer lengths and values toBytes would
    // not give for a valid one.
    void putOnClipboard(const QByteArray& bytes) {
        auto* data = new QMimeData;
        data->setData(QLatin1String(PartArpeggioSlot::MimeSignature), bytes);
        // The clipboard takes ownership of data, so nothing is deleted here.
        QApplication::clipboard()->setMimeData(data);
    }
    // The limits are asked of the memory API, so a test can step just past either end without
    // fixing the numbers itself.
    PartArpeggioSlot::Range range(const QString& address) {
        const CSimpleNotifier* n = watch(address);
        int code = 0;
        return {api->MAPI_getIndParamMin(n->element(), n->param(), n->channel(), &code),
                api->MAPI_getIndParamMax(n->element(), n->param(), n->channel(), &code)};
    }

    // Right-clicks widget and triggers the enabled entry named item of the menu that opens; the
    // entries the menu showed, disabled ones in brackets.
    static QStringList chooseFromMenu(QWidget* widget, const QString& item) {
        // Declared before poll and so destroyed after it; the timer's lambda holds references to
        // both.
        QStringList shown;
        // The tab's click runs events before the menu opens: wait for the popup itself.
        QTimer poll;
        // This runs while sendEvent below is still at work on the menu, which is why the timer is
        // connected and started before the event is sent.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // No popup yet, or a popup that is no QMenu, both give null here, and the next timeout
            // looks again.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Stopped before anything is triggered, so that events run by the chosen action cannot
            // enter this lambda a second time.
            poll.stop();
            // The entries are noted before one is triggered, since the action may change which are
            // enabled. With an empty clipboard a list can hold &Copy and (&Paste).
            for (QAction* a : menu->actions())
                shown << (a->isSeparator() ? QStringLiteral("-")
                          : a->isEnabled() ? a->text()
                                           : QLatin1Char('(') + a->text() + QLatin1Char(')'));
            // A missing or disabled item triggers nothing; the caller finds that out from the
            // returned list.
            for (QAction* a : menu->actions())
                if (a->text() == item && a->isEnabled())
                    a->trigger();
            // Triggering an action from code leaves the popup open, so it is closed by hand to let
            // the right-click finish.
            menu->close();
        });
        // With an interval of 0 the timer fires whenever the event loop has nothing else to do, so
        // the wait is no longer than the menu needs.
        poll.start(0);
        const QPoint at = widget->rect().center();
        // The event carries the same point twice, in the widget's coordinates and in the screen's,
        // since a menu is placed by the latter.
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        EXPECT_TRUE(QCoreApplication::sendEvent(widget, &request));
        return shown;
    }

    // A member of this class is destroyed before the base fixture's members, so owner goes before
    // the page and the memory API.
    QObject owner;
};

// One click has to arrive in several places: the index parameter, the page's current slot, the tab
// strip's picture and the addresses of the slot's controls.
TEST_F(PartArpeggiatorPage, ATabClickChoosesTheSlotAndRebindsItsControls) {
    showPage();
    page->btnArp3->click();
    QCoreApplication::processEvents();
    // The third tab stands for index 2.
    EXPECT_EQ(value(QStringLiteral("00kArpeggioCommonParam8/kIndex")), 2);
    ASSERT_EQ(page->currentSlot(), 2);
    // The strip's picture holds one row of 15 pixels for each slot, one below the other; slot 2
    // starts at 2 * 15 = 30.
    const QPixmap strip(QStringLiteral(":/img/editor/kolq_bak_arp_tab.png"));
    EXPECT_EQ(page->selectArpBackground->backgroundPixmap().toImage(),
              strip.copy(0, 30, 294, 15).toImage());
    // The list's type is written out because the dial and the text are different classes and
    // braces alone would not find their common base.
    for (TMemProxy_vst_rack_qx* control :
         std::initializer_list<TMemProxy_vst_rack_qx*>{page->dialVeloRate, page->textVeloRate})
        EXPECT_EQ(control->namedAddress(), sf(VelocitySf, 2));
    EXPECT_EQ(page->dialGateTime->namedAddress(), sf(GateSf, 2));
    EXPECT_EQ(page->textGateTime->namedAddress(), sf(GateSf, 2));
    EXPECT_EQ(page->slotTypeNotifier()->namedAddress(), sf(TypeSf, 2));

    // A turn of the rate dial is part 3's Sf3 offset, sent to the instrument.
    const CSimpleNotifier* target = watch(sf(VelocitySf, 2));
    // The name alone does not show where a write ends up, so element, parameter and channel are
    // compared with a notifier made independently of the page.
    EXPECT_EQ(page->dialVeloRate->element(), target->element());
    EXPECT_EQ(page->dialVeloRate->param(), target->param());
    EXPECT_EQ(page->dialVeloRate->channel(), kPart);
    // Drops what the click and the re-binding sent, so that only the dial's turn can fill the
    // list.
    api->written.clear();
    page->dialVeloRate->setValue(page->dialVeloRate->value() + 5);
    QCoreApplication::processEvents();
    EXPECT_EQ(value(sf(VelocitySf, 2)), page->dialVeloRate->value());
    EXPECT_FALSE(api->written.empty());
    // The form binds these controls to the first slot at the start; the turn must not have gone
    // there.
    EXPECT_NE(value(sf(VelocitySf, 0)), page->dialVeloRate->value());
}

TEST_F(PartArpeggiatorPage, TheTabsAimTheEditCommandsAndTheStripOpensTheLibrary) {
    showPage();
    // Starts from another area, so that only the click can explain AreaEditor afterwards.
    window->lastArea = MainEditorIEditorExtensions_vst_rack_qx::AreaMixer;
    page->btnArp2->click();
    EXPECT_EQ(window->lastArea, MainEditorIEditorExtensions_vst_rack_qx::AreaEditor);
    window->selectMultiPart(kPart, true);
    // No panel may be open before the click, or the check after it would prove nothing.
    ASSERT_EQ(window->openLibraryPanel(), nullptr);
    emit page->labelArpLibrary->clicked();
    EXPECT_NE(window->openLibraryPanel(), nullptr);
    EXPECT_EQ(window->openLibraryPanel(), static_cast<QWidget*>(window->arpeggioLibraryPanel()));
}

// Here the index comes from the parameter and no tab is clicked, the way a change at the
// instrument arrives. Slot 4 has its row in the picture at 4 * 15 = 60.
TEST_F(PartArpeggiatorPage, TheFifthSlotFromTheInstrumentShowsTheFifthTab) {
    choose(4);
    const QPixmap strip(QStringLiteral(":/img/editor/kolq_bak_arp_tab.png"));
    EXPECT_EQ(page->selectArpBackground->backgroundPixmap().toImage(),
              strip.copy(0, 60, 294, 15).toImage());
    EXPECT_EQ(page->slotTypeNotifier()->namedAddress(), sf(TypeSf, 4));
}

struct SlotText {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* label;
    int type;
    const char* bank;
    const char* number;
    const char* name; // nullptr: whatever the factory names it
    // nullptr: not checked. Otherwise both the category and the sub category label have to show
    // this one text.
    const char* category;
};

class PartArpeggioSlotTextTable : public PartArpeggiatorPage,
                                  public ::testing::WithParamInterface<SlotText> {};

// Writes the type of slot 0 and reads the page's labels, which relies on slot 0 being the one on
// show when no test step has chosen another.
TEST_P(PartArpeggioSlotTextTable, TheTypeGivesBankNumberNameAndCategories) {
    const SlotText& row = GetParam();
    set(sf(TypeSf, 0), row.type);
    EXPECT_EQ(page->labelBank->text(), QLatin1String(row.bank));
    EXPECT_EQ(page->labelNumber->text(), QLatin1String(row.number));
    if (row.name)
        EXPECT_EQ(page->labelName->text(), QLatin1String(row.name));
    if (row.category) {
        EXPECT_EQ(page->labelCategory->text(), QLatin1String(row.category));
        EXPECT_EQ(page->labelSubCategory->text(), QLatin1String(row.category));
    }
}

// Type 0 is Off and shows a dash for its number; from 1 on the number shown is the type itself.
INSTANTIATE_TEST_SUITE_P(
    Table, PartArpeggioSlotTextTable,
    ::testing::Values(SlotText{"Off", 0, "Preset", "-", "Off", "---"},
                      SlotText{"FirstPreset", 1, "Preset", "1", nullptr, nullptr},
                      SlotText{"Preset12", 12, "Preset", "12", nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.label); });

// The device memory API with one arpeggio name of the test's own.
class NamedArpeggioMemAPI final : public J5VIMemAPI_vst_rack_qx {
public:
    HRESULT MAPI_getArpeggioName(unsigned number, QString* text) const override {
        // Only 77 gets the test's text; other numbers still go to the base class.
        if (number != 77)
            return J5VIMemAPI_vst_rack_qx::MAPI_getArpeggioName(number, text);
        *text = name;
        return S_OK;
    }
    QString name;
};

TEST(PartArpeggioSlotTexts, TheLastPresetAndTheFirstUserArpeggio) {
    EditorSession session;
    // The two reads stand on either side of the border: 8191 is still a preset with its own
    // number, and 8192 is user arpeggio 8192 - 8191 = 1.
    const auto last = PartArpeggioSlotTexts::read(*session.api, 8191);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->bank, QStringLiteral("Preset"));
    EXPECT_EQ(last->number, QStringLiteral("8191"));
    const auto user = PartArpeggioSlotTexts::read(*session.api, 8192);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->bank, QStringLiteral("User"));
    EXPECT_EQ(user->number, QStringLiteral("1"));
    EXPECT_EQ(user->name, QStringLiteral("---"));
    EXPECT_EQ(user->category, QStringLiteral("---"));
    EXPECT_EQ(user->subCategory, QStringLiteral("---"));
}

// The number before the first colon splits into 16s and a rest: 37 = 2 * 16 + 5 gives category 2
// and sub category 5. The name is what follows the last colon, so 37:Up:Down is Down. Without a
// colon there is no code and both categories are dashes. 9999 gives 624 and 15, and for 624 the
// row expects a default QString, not dashes.
TEST(PartArpeggioSlotTexts, TheCodeBeforeTheColonNamesBothCategories) {
    EditorSession session;
    // Reference counted: it is let go with Release at the end and never deleted directly.
    auto* api = new NamedArpeggioMemAPI;
    api->MAPI_associate(nullptr, &session.prefs, 0, nullptr);
    auto categoryName = [&](unsigned index, bool sub) {
        QString text;
        sub ? api->MAPI_getArpeggioSubCategoryName(index, &text)
            : api->MAPI_getArpeggioCategoryName(index, &text);
        return text;
    };
    const struct {
        const char* text;
        QString name, category, subCategory;
    } rows[] = {
        {"37:Walk", "Walk", categoryName(2, false), categoryName(5, true)},
        {"37:Up:Down", "Down", categoryName(2, false), categoryName(5, true)},
        {"Plain", "Plain", "---", "---"},
        {"37:", "---", categoryName(2, false), categoryName(5, true)},
        {"9999:Far", "Far", QString(), categoryName(9999 & 15, true)},
    };
    // If the name tables gave nothing, the rows would compare empty texts with empty texts and
    // pass for no reason.
    ASSERT_FALSE(categoryName(2, false).isEmpty());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        api->name = QLatin1String(row.text);
        const auto texts = PartArpeggioSlotTexts::read(*api, 77);
        ASSERT_TRUE(texts);
        EXPECT_EQ(texts->name, row.name);
        EXPECT_EQ(texts->category, row.category);
        EXPECT_EQ(texts->subCategory, row.subCategory);
        EXPECT_EQ(texts->number, QStringLiteral("77"));
    }
    // A number below 0 has no texts at all, which is why the other reads are tested before they
    // are dereferenced.
    EXPECT_FALSE(PartArpeggioSlotTexts::read(*api, -1));
    // The preferences belong to session, so the API is parted from them before it is released.
    api->MAPI_associate(nullptr, nullptr, 0, nullptr);
    api->Release();
}

TEST_F(PartArpeggiatorPage, TheInformationLineNamesPartAndSlot) {
    set(sf(TypeSf, 0), 0);
    EXPECT_EQ(window->infoMessage(page->labelArpLibrary),
              QStringLiteral("Part4 - ARP1\n  ---\n  Preset : -\n  Off\n"));
    page->setPart(2);
    set(sf(TypeSf, 0), 0, 2);
    EXPECT_TRUE(
        window->infoMessage(page->labelArpLibrary).startsWith(QLatin1String("Part3 - ARP1\n")));
    // In voice mode there is no part to name, so the line starts with the slot.
    setMode(0);
    page->refresh();
    EXPECT_EQ(window->infoMessage(page->labelArpLibrary),
              QStringLiteral("ARP1\n  ---\n  Preset : -\n  Off\n"));
    // The pointer is taken while the page still exists; after the reset it serves only as the key
    // to ask for, and no text may be left under it.
    TMemProxy_vst_rack_qx* label = page->labelArpLibrary;
    page.reset();
    EXPECT_TRUE(window->infoMessage(label).isEmpty());
}

TEST_F(PartArpeggiatorPage, AnUnknownTypeLeavesTheTexts) {
    set(sf(TypeSf, 0), 8192);
    // A text no arpeggio gives, so any update of the label would show.
    page->labelName->setText(QStringLiteral("mark"));
    // The slot is looked up by its name at run time, so name and int argument must match the
    // page's declaration. For -1 PartArpeggioSlotTexts::read has no result, and the labels stay as
    // they are.
    QMetaObject::invokeMethod(page.get(), "arpSfTypeChanged", Q_ARG(int, -1));
    EXPECT_EQ(page->labelName->text(), QStringLiteral("mark"));
}

TEST_F(PartArpeggiatorPage, AnExternalClockReplacesTheTempoDial) {
    // External needs online 2 and then either sync 1, whatever the source, or sync 2 with source
    // 1. Sync 0 stays internal even with source 1, and online 1 stays internal with the values
    // that would otherwise switch over.
    const struct {
        int online, sync, source;
        bool external;
    } rows[] = {{2, 2, 1, true},  {2, 1, 0, true},  {2, 2, 0, false},
                {2, 0, 1, false}, {1, 1, 1, false}, {1, 2, 1, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.online << row.sync << row.source);
        set(QStringLiteral("00kEditorState/kOnline"), row.online, 0);
        set(QStringLiteral("00kSystemSeqParam8/kMidiSync"), row.sync, 0);
        set(QStringLiteral("00kEditorState/kTempoInternalExternal"), row.source, 0);
        EXPECT_EQ(page->isExternalTempo(), row.external);
        // isHidden and not isVisible: the page is not shown in this test, and a child of a hidden
        // page is never visible.
        EXPECT_EQ(page->labelTempoExternal->isHidden(), !row.external);
        EXPECT_EQ(page->dialTempo->isHidden(), row.external);
        EXPECT_EQ(page->textTempo->isHidden(), row.external);
    }
}

TEST_F(PartArpeggiatorPage, VoiceModeHidesThePartAndCommonControls) {
    setMode(0);
    for (QWidget* w :
         std::initializer_list<QWidget*>{page->onoffArpToVoiceSw, page->onoffArpCommonSw,
                                         page->listSyncQuantizeValue, page->labelVoiceName})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(page->backgroundPixmap().toImage(),
              QPixmap(QStringLiteral(":/img/editor/kolq_bak_voi_arp.png")).toImage());
    // The way back counts too: what voice mode hid has to return.
    setMode(1);
    EXPECT_FALSE(page->labelVoiceName->isHidden());
    EXPECT_EQ(page->backgroundPixmap().toImage(),
              QPixmap(QStringLiteral(":/img/editor/kolq_bak_arp.png")).toImage());
}

TEST_F(PartArpeggiatorPage, TheListsLeaveOutTheVoiceNameAndAcrossModesTheVoiceSwitch) {
    EXPECT_EQ(page->excludeCopyParameterList(), QStringList{"FEkVoiceCommon/kName"});
    EXPECT_EQ(page->excludeDiffModeCopyParameterList(),
              QStringList{"FEkMultiPartParam8/kArpTypeToVoiceSwitch"});
}

// The three address bytes of each parameter change written.
std::set<console_test::RecordingMemAPI::Bytes>
addresses(const std::vector<console_test::RecordingMemAPI::Bytes>& written) {
    // Bytes 5, 6 and 7 of a message are taken, so a message of fewer than 8 bytes is passed over.
    // The set keeps an address once however often it was written.
    std::set<console_test::RecordingMemAPI::Bytes> found;
    for (const auto& m : written)
        if (m.size() >= 8)
            found.emplace(m.begin() + 5, m.begin() + 8);
    return found;
}

TEST_F(PartArpeggiatorPage, ASlotCopiedIntoAnotherIsOneUndoStep) {
    showPage();
    // Where the instrument takes Sf4's type and offsets, as the memory API itself sends them.
    std::set<console_test::RecordingMemAPI::Bytes> sf4;
    for (const char* prefix : {TypeSf, VelocitySf, GateSf}) {
        // Emptied for each prefix, so that the one address found belongs to that parameter.
        api->written.clear();
        set(sf(prefix, 3), 1);
        ASSERT_EQ(addresses(api->written).size(), 1u);
        sf4.merge(addresses(api->written));
    }
    // merge leaves out an address the set already holds, so fewer than three would mean that two
    // of the parameters share one.
    ASSERT_EQ(sf4.size(), 3u);
    // The slots differ in all three values, so a paste that misses one of them is seen.
    setSlot(1, {12, 70, 90});
    setSlot(3, {3, 60, 50});
    choose(1);
    ASSERT_TRUE(page->canCopy());
    page->doCopy();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->formats(), QStringList{PartArpeggioSlot::MimeSignature});
    EXPECT_EQ(copied->data(PartArpeggioSlot::MimeSignature),
              (PartArpeggioSlot{12, 70, 90}.toBytes()));

    choose(3);
    // The values set up above must not be left to undo; after this only the paste can be.
    api->MAPI_flushUndoBuffers();
    // Comes after choose, which writes the index and would add an address that is not in sf4.
    api->written.clear();
    ASSERT_TRUE(page->canPaste());
    page->doPaste();
    QCoreApplication::processEvents();
    EXPECT_EQ(slotValues(3), (std::array{12, 70, 90}));
    EXPECT_EQ(slotValues(1), (std::array{12, 70, 90}));
    // Equal sets mean that all three parameters of the slot were sent and no other address was.
    EXPECT_EQ(addresses(api->written), sf4);
    EXPECT_EQ(page->labelNumber->text(), QStringLiteral("12"));

    ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    QCoreApplication::processEvents();
    EXPECT_EQ(slotValues(3), (std::array{3, 60, 50}));
    // One undo brought back all three values, and nothing is left to undo: the paste was a single
    // step.
    EXPECT_NE(api->MAPI_canUndoRedo(true), S_OK);
}

// The slot tabs' own menu: a right-click clicks the tab under the mouse first, and its Copy
// and Paste carry one slot; the mixing entry is left out.
TEST_F(PartArpeggiatorPage, TheTabsMenuCopiesTheTabsSlotAndPastesIntoAnother) {
    window->selectMultiPart(kPart, true);
    showPage();
    setSlot(1, {12, 70, 90});
    setSlot(3, {3, 60, 50});
    const QStringList copying = chooseFromMenu(page->btnArp2, QStringLiteral("&Copy"));
    EXPECT_EQ(page->currentSlot(), 1);
    const std::string all = copying.join(u'|').toStdString();
    EXPECT_TRUE(copying.contains(QStringLiteral("&Copy"))) << all;
    // Paste is shown but disabled, since the fixture emptied the clipboard; in the second menu it
    // has to be enabled by the copy.
    EXPECT_TRUE(copying.contains(QStringLiteral("(&Paste)"))) << all;
    EXPECT_FALSE(copying.contains(QStringLiteral("&Initialize Current Mixing..."))) << all;
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->data(PartArpeggioSlot::MimeSignature),
              (PartArpeggioSlot{12, 70, 90}.toBytes()));

    const QStringList pasting = chooseFromMenu(page->btnArp4, QStringLiteral("&Paste"));
    EXPECT_EQ(page->currentSlot(), 3);
    EXPECT_TRUE(pasting.contains(QStringLiteral("&Paste"))) << pasting.join(u'|').toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(slotValues(3), (std::array{12, 70, 90}));
    EXPECT_EQ(slotValues(1), (std::array{12, 70, 90}));
}

TEST_F(PartArpeggiatorPage, TheOutlineSitsOverTheTabUntilTheLastFlashRunsOut) {
    showPage();
    choose(3);
    page->doCopy();
    const QLabel* flash = page->flashLabel();
    ASSERT_TRUE(flash);
    EXPECT_TRUE(flash->isVisible());
    // The strip starts at 215, 219. The fourth tab covers 178 to 236 in it, thus 393 to 451 on the
    // page; the outline starts 4 pixels earlier at 389 and ends with the tab, 389 + 62 = 451.
    EXPECT_EQ(flash->geometry(), QRect(215 + 58 * 3, 219, 62, 15));
    const QImage outline = flash->pixmap().toImage();
    const QColor frame(51, 254, 255);
    EXPECT_EQ(outline.pixelColor(0, 0), frame);
    EXPECT_EQ(outline.pixelColor(61, 14), frame);
    EXPECT_EQ(outline.pixelColor(9, 14), frame);
    EXPECT_EQ(outline.pixelColor(1, 14).alpha(), 0); // left of the slanted edge
    EXPECT_EQ(outline.pixelColor(30, 7).alpha(), 0); // no fill

    const int first = page->flashTimerId();
    ASSERT_NE(first, 0);
    page->doCopy(); // a second copy starts the time again
    const int second = page->flashTimerId();
    ASSERT_NE(second, 0);
    // Timer events are made by hand, so the test needs no waiting. This one stands for a timeout
    // of the first flash that arrives after the second has begun.
    QTimerEvent stale(first);
    // Qt may give a freed timer id out again; with equal ids the event would be the valid one.
    if (first != second) {
        QCoreApplication::sendEvent(page.get(), &stale);
        EXPECT_TRUE(flash->isVisible());
    }
    QTimerEvent other(second + 1000);
    QCoreApplication::sendEvent(page.get(), &other);
    EXPECT_TRUE(flash->isVisible());
    QTimerEvent last(second);
    QCoreApplication::sendEvent(page.get(), &last);
    EXPECT_FALSE(flash->isVisible());
    EXPECT_EQ(page->flashTimerId(), 0);
}

TEST_F(PartArpeggiatorPage, ClipboardDataThatIsNoSlotChangesNothing) {
    showPage();
    choose(3);
    setSlot(3, {3, 60, 50});
    const auto type = range(sf(TypeSf, 3));
    const auto velocity = range(sf(VelocitySf, 3));
    const auto gate = range(sf(GateSf, 3));
    // Takes the lower end of one range and the upper end of another, to show that the ends
    // themselves are accepted.
    const PartArpeggioSlot good{5, velocity.min, gate.max};
    // First wrong lengths: empty, cut to 11 bytes, one byte too long and doubled. Then slots of
    // the right length with just one field outside its range, so that each check has to refuse by
    // itself.
    const QByteArray refused[] = {
        QByteArray(),
        good.toBytes().left(11),
        good.toBytes() + QByteArray(1, '\0'),
        good.toBytes() + good.toBytes(),
        PartArpeggioSlot{type.max + 1, velocity.min, gate.min}.toBytes(),
        PartArpeggioSlot{-1, velocity.min, gate.min}.toBytes(),
        PartArpeggioSlot{0, velocity.max + 1, gate.min}.toBytes(),
        PartArpeggioSlot{0, velocity.min, gate.min - 1}.toBytes(),
        PartArpeggioSlot{0, velocity.min, INT32_MAX}.toBytes(),
    };
    api->MAPI_flushUndoBuffers();
    for (const QByteArray& bytes : refused) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        putOnClipboard(bytes);
        api->written.clear();
        page->doPaste();
        QCoreApplication::processEvents();
        EXPECT_EQ(slotValues(3), (std::array{3, 60, 50}));
        EXPECT_TRUE(api->written.empty());
        EXPECT_NE(api->MAPI_canUndoRedo(true), S_OK);
        EXPECT_FALSE(page->flashLabel()->isVisible());
    }
    // The same way in with a valid slot succeeds, so the refusals above were due to the bytes.
    putOnClipboard(good.toBytes());
    page->doPaste();
    QCoreApplication::processEvents();
    EXPECT_EQ(slotValues(3), (std::array{5, velocity.min, gate.max}));
}

} // namespace

namespace {

// The MIDI out switch and its channel list are one setting on one row: the switch's face and
// the list's field stand level, within a pixel.
TEST_F(PartArpeggiatorPage, TheMidiOutSwitchAndItsChannelListStandLevel) {
    const QRect face = page->onoffMidiOut->geometry();
    // selectRect is in the list's own coordinates, so it is moved by the list's position to
    // compare with the switch on the page.
    const QRect field = page->lstMidiOutCh->property("selectRect")
                            .toRect()
                            .translated(page->lstMidiOutCh->geometry().topLeft());
    // A property that is missing or no rectangle reads as an empty one, which would make the next
    // check meaningless.
    ASSERT_FALSE(field.isEmpty());
    // The switch stands at 489 and is 11 high, which puts its centre at 494; the field's centre
    // may lie from 493 to 495.
    EXPECT_LE(std::abs(face.center().y() - field.center().y()), 1)
        << "switch " << face.top() << ".." << face.bottom() << ", field " << field.top() << ".."
        << field.bottom();
}

} // namespace
