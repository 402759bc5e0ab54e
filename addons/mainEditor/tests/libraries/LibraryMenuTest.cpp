// The right-button menus of the library panels: which entries each panel shows, the view shown
// and what the voice panel cannot do disabled, twelve rows in the standalone host and fourteen
// elsewhere.
#include "addons/mainEditor/contextmenus/CLibraryEventFilter.h"
#include "addons/mainEditor/libraries/LibraryMulti.h"
#include "addons/mainEditor/libraries/LibraryWave.h"
#include "addons/mainEditor/libraries/VoiceLibraryMenuAnswers.h"
#include "addons/mainEditor/tests/support/MenuTexts.h"
#include "addons/mainEditor/tests/support/PageFixture.h"

namespace {

class LibraryMenuTest : public PageFixture {};

// A device memory API that tells the kind of host it runs in.
class HostTypedMemAPI final : public J5VIMemAPI_vst_rack_qx {
public:
    // The host type is fixed for the object's life. The tests create it with new and give it up
    // through Release(), not delete.
    explicit HostTypedMemAPI(VSTHostType::HostType type) : type(type) {}
    VSTHostType::HostType MAPI_getVSTHostType() const override { return type; }

private:
    VSTHostType::HostType type;
};

// A voice panel's answers, as a test sets them.
class VoicePanelAnswers : public LibraryProgram, public VoiceLibraryMenuAnswers {
    Q_OBJECT

public:
    using LibraryProgram::LibraryProgram;
    bool canCopy() const override { return copy; }
    bool canPaste() const override { return paste; }
    // Only the exact point matches, so a test can make the renaming row follow the place of the
    // click.
    bool canRename(const QPoint& at) override { return at == renameAt; }
    bool canSaveVSTPreset() const override { return preset; }
    bool copy = false, paste = false, preset = false;
    QPoint renameAt;

protected:
    // The menu reads the panel's view and answers and not its entries, so the lists can stay
    // empty. These overrides let the view be switched without any contents to build.
    void programChange(int) override {}
    void refreshList() override {}
    void createCategoryList() override {}
    void createBankList() override {}
};

// Two builds with opposite settings show each answer both ways: paste goes from true to false;
// copy, preset and rename go from false to true; and the view goes from bank to category. The view
// on show is the disabled one of the pair.
TEST_F(LibraryMenuTest, TheVoiceLibraryDisablesWhatThePanelCannotDo) {
    // A host other than the standalone one is needed, or the preset row would not be in the menu
    // at all.
    auto* host = new HostTypedMemAPI(VSTHostType::kHostTypeDAW);
    VoicePanelAnswers panel(window.get(), nullptr);
    panel.initialize(host);
    panel.loadState(LibraryProgram::KeepState{LibraryProgram::BankView});
    CVoiceLibraryEventFilter menu(host, &panel, &panel);
    panel.paste = true;
    panel.renameAt = QPoint(-1, -1); // not where the menu was asked for
    EXPECT_EQ(built<LibrarySuperClass>(menu, &panel),
              (QStringList{"All &Open", "All C&lose", "-", "C&ategory", "(&Bank)", "-", "(&Copy)",
                           "&Paste", "-", "(&Rename)", "-", "(Clear All &Favorites)", "-",
                           "(&Save VST Preset)"}));
    panel.copy = true;
    panel.paste = false;
    panel.preset = true;
    // The filter keeps the point where the menu was asked for and hands it to canRename(). Setting
    // renameAt to that same point enables the row.
    panel.renameAt = menu.clickPosition();
    panel.doCategory();
    EXPECT_EQ(built<LibrarySuperClass>(menu, &panel),
              (QStringList{"All &Open", "All C&lose", "-", "(C&ategory)", "&Bank", "-", "&Copy",
                           "(&Paste)", "-", "&Rename", "-", "Clear All &Favorites", "-",
                           "&Save VST Preset"}));
    // Another panel under the same filter has nothing disabled.
    LibraryMulti multi(window.get(), nullptr);
    // The host and the filter class are the same as before; only the panel differs, as
    // LibraryMulti does not give the voice panel's answers. One search for "(" covers all rows,
    // because that sign marks a disabled one.
    CVoiceLibraryEventFilter other(host, &multi, &multi);
    EXPECT_FALSE(
        built<LibrarySuperClass>(other, &multi).join(QString()).contains(QLatin1Char('(')));
    host->Release();
}

// The two rows that make the difference are the last separator and "&Save VST Preset". Both have
// to go, so the standalone menu must end with "Clear All &Favorites" and not with a separator.
TEST_F(LibraryMenuTest, TheStandaloneHostHasTwelveRowsAndNoPresetEntry) {
    auto* standalone = new HostTypedMemAPI(VSTHostType::kHostTypeStandalone);
    auto* daw = new HostTypedMemAPI(VSTHostType::kHostTypeDAW);
    LibraryMulti multi(window.get(), nullptr);
    CLibraryEventFilter inStandalone(standalone, &multi, &multi);
    CLibraryEventFilter inDaw(daw, &multi, &multi);
    EXPECT_EQ(inStandalone.menuCount(), 12);
    EXPECT_FALSE(built<LibrarySuperClass>(inStandalone, &multi)
                     .contains(QStringLiteral("&Save VST Preset")));
    EXPECT_EQ(built<LibrarySuperClass>(inStandalone, &multi).last(),
              QStringLiteral("Clear All &Favorites"));
    EXPECT_EQ(inDaw.menuCount(), 14);
    standalone->Release();
    daw->Release();
}

// The wave panel's menu is the first five rows of the full one and the simple menu its first two.
// With the bank view loaded, "&Bank" is the disabled row.
TEST_F(LibraryMenuTest, EachPanelShowsItsEntriesWithTheShownViewDisabled) {
    LibraryWave wave(window.get(), nullptr);
    wave.initialize(api);
    wave.loadState(LibraryProgram::KeepState{LibraryProgram::BankView});
    CWaveARPLibraryEventFilter waveMenu(api, &wave, &wave);
    EXPECT_EQ(built<LibrarySuperClass>(waveMenu, &wave),
              (QStringList{"All &Open", "All C&lose", "-", "C&ategory", "(&Bank)"}));

    LibraryMulti multi(window.get(), nullptr);
    CSimpleLibraryEventFilter multiMenu(api, &multi, &multi);
    EXPECT_EQ(built<LibrarySuperClass>(multiMenu, &multi),
              (QStringList{"All &Open", "All C&lose"}));

    // Inside a DAW, and without a memory API, the fourteen rows; the standalone host's twelve.
    CLibraryEventFilter withoutApi(nullptr, &multi, &multi);
    EXPECT_EQ(withoutApi.menuCount(), 14);
    const QStringList all = built<LibrarySuperClass>(withoutApi, &multi);
    EXPECT_EQ(all.mid(all.size() - 2), (QStringList{"-", "&Save VST Preset"}));
}

} // namespace

#include "LibraryMenuTest.moc"
