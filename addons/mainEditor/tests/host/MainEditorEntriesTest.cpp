// The add-on's records and commands as the host receives them: identifier, titles, menu places,
// the refusals, and the commands run before and after the window exists.
#include "addons/common/tests/support/AddOnExports.h"
#include "addons/mainEditor/shell/MainEditorAddOn.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace main_editor_test;

namespace {

// Releases the add-on object at the end of a test.
struct AddOnRelease {
    // The add-on is reference counted, so the smart pointer gives back its reference instead of
    // deleting the object.
    void operator()(mainEditorAddOn_vst_rack_qx* addOn) const { addOn->Release(); }
};
using AddOn = std::unique_ptr<mainEditorAddOn_vst_rack_qx, AddOnRelease>;

// Returns a record to the add-on that made it. The add-on pointer is not owned, so a record has to
// go before the add-on does. A refused index gives an empty Record, and unique_ptr does not call
// its deleter for null.
struct RecordRelease {
    mainEditorAddOn_vst_rack_qx* addOn;
    void operator()(TGP_Information* record) const { addOn->GP_releaseInformation(record); }
};
using Record = std::unique_ptr<TGP_Information, RecordRelease>;

// What one record must hold. A null path or shortcut means the record's own pointer must be null,
// not that it points to an empty text.
struct Entry {
    int index;
    const char* menuPath; // null: no menu item
    const char* shortcut;
    std::uint16_t group;
    std::uint16_t order;
    std::uint16_t flags;
};

// Ordered by index from 1, so kDawEntries[0] is entry 1, which the standalone test uses as well.
// In a path, "[/]" divides the menu from its item. Entry 8 has no menu place here; the standalone
// host gives it one.
constexpr Entry kDawEntries[] = {
    {1, nullptr, nullptr, 2200, 2200, 0x0141},
    {2, "&Edit[/]&Undo", "Ctrl+Z", 200, 100, 0x0011},
    {3, "&Edit[/]&Redo", "Ctrl+Y", 200, 200, 0x0011},
    {4, "&Edit[/]&Copy", "Ctrl+C", 200, 300, 0x0013},
    {5, "&Edit[/]&Paste", "Ctrl+V", 200, 400, 0x0011},
    {6, "&Edit[/]&Mixing Compare", "Ctrl+M", 200, 1000, 0x0013},
    {7, "&Edit[/]&Voice Compare", "Ctrl+P", 200, 1100, 0x0011},
    {8, nullptr, nullptr, 2200, 2200, 0x0001},
    {9, "&Help[/]&Manual", "F1", 500, 100, 0x0011},
};

// Runs the same checks over either host. Because the base depends on the template parameter, its
// members have to be reached through this->.
template <typename Host> class Entries : public Host {
protected:
    // The add-on already exists here, since member initialisers run before the constructor body.
    // The host base must have api and ui ready in its own constructor; set in SetUp, they would
    // come too late for this call.
    Entries() { addOn->GP_initialize(this->api, this->ui); }
    Record record(int index, int* result = nullptr) {
        return Record(addOn->GP_inforamtion(index, result), RecordRelease{addOn.get()});
    }
    void expectEntry(const Entry& entry, const char* title) {
        SCOPED_TRACE(entry.index);
        // S_OK is 0, so starting from -1 proves that the call wrote the result.
        int result = -1;
        const Record info = record(entry.index, &result);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(result, S_OK);
        // toRfc4122 gives the 16 bytes in the order in which the identifier is written, so they
        // can be compared with the plain hex digits.
        EXPECT_EQ(info->guid.toRfc4122(), QByteArray::fromHex("95304B3633F54803B8D78DFFC9E2C22B"));
        EXPECT_EQ(info->module, nullptr);
        EXPECT_EQ(info->reserved, 1);
        ASSERT_NE(info->title, nullptr);
        EXPECT_EQ(*info->title, QLatin1String(title));
        if (entry.menuPath) {
            ASSERT_NE(info->menuPath, nullptr);
            EXPECT_EQ(*info->menuPath, QLatin1String(entry.menuPath));
        } else {
            EXPECT_EQ(info->menuPath, nullptr);
        }
        if (entry.shortcut) {
            ASSERT_NE(info->shortcut, nullptr);
            EXPECT_EQ(*info->shortcut, QKeySequence(QLatin1String(entry.shortcut)));
        } else {
            EXPECT_EQ(info->shortcut, nullptr);
        }
        EXPECT_EQ(info->menuOrder, entry.group);
        EXPECT_EQ(info->menuSubOrder, entry.order);
        EXPECT_EQ(info->flags, entry.flags);
        EXPECT_EQ(info->windowControlName[0], '\0');
        EXPECT_EQ(info->subId, 0);
        EXPECT_EQ(info->menuId, -1);
        EXPECT_EQ(info->menuItemId, -1);
    }

    // As a member of the derived class it is released before the host base is destroyed, while api
    // and ui still exist.
    AddOn addOn{new mainEditorAddOn_vst_rack_qx};
};

using EntriesInDaw = Entries<DawHost>;
using EntriesInStandalone = Entries<StandaloneHost>;

TEST_F(EntriesInDaw, NineRecordsWithTheIdentifierTitleAndMenuPlaces) {
    int result = -1;
    EXPECT_EQ(addOn->GP_editorCount(&result), 9);
    EXPECT_EQ(result, S_OK);
    // The result pointer is optional.
    EXPECT_EQ(addOn->GP_editorCount(nullptr), 9);
    for (const Entry& entry : kDawEntries)
        expectEntry(entry, "KORAL-RACK QX Editor VST");
}

TEST_F(EntriesInStandalone, MidiResetHasItsItemAndTheTitleLosesVstButKeepsItsBlank) {
    // Taking "VST" off the title leaves the blank in front of it, so the expected text ends in
    // one.
    expectEntry({8, "&Edit[/]MI&DI Reset", nullptr, 200, 1200, 0x0013}, "KORAL-RACK QX Editor ");
    expectEntry(kDawEntries[0], "KORAL-RACK QX Editor ");
}

TEST_F(EntriesInDaw, EntriesOutsideOneToNineAndForeignInterfacesAreRefused) {
    // 0 and 10 lie directly beside the valid range of 1 to 9.
    for (int index : {0, 10, -1}) {
        SCOPED_TRACE(index);
        // Starts as S_OK, so the refusal has to write E_FAIL itself.
        int result = 0;
        EXPECT_EQ(record(index, &result), nullptr);
        EXPECT_EQ(result, E_FAIL);
        result = 0;
        EXPECT_EQ(addOn->GP_create(index, &result), nullptr);
        EXPECT_EQ(result, E_FAIL);
    }
    // Starts non-null, so the null checked below shows that a refused query clears the pointer.
    void* out = this;
    EXPECT_EQ(addOn->QueryInterface(uuidFromText("00000000-0000-0000-0000-000000000001"), &out),
              E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    for (CFUUIDBytes id :
         {uuidFromText("00000000-0000-0000-C000-000000000046"), kIGenericEditorPluginInterfaceID}) {
        ASSERT_EQ(addOn->QueryInterface(id, &out), S_OK);
        EXPECT_EQ(out, static_cast<IUnknown*>(addOn.get()));
        // Each successful query adds a reference. Giving it back here leaves one, which the smart
        // pointer releases at the end.
        addOn->Release();
    }
    int result = -1;
    EXPECT_EQ(addOn->GP_extension(nullptr, &result), nullptr);
    EXPECT_EQ(result, S_OK);
    QWidget plain;
    EXPECT_EQ(addOn->GP_extension(&plain, nullptr), nullptr);
    EXPECT_EQ(addOn->GP_releaseInformation(nullptr), E_FAIL);
    // The record is taken as a bare pointer and released by hand; wrapped in a Record it would be
    // released twice.
    EXPECT_EQ(addOn->GP_releaseInformation(addOn->GP_inforamtion(1, nullptr)), S_OK);
}

// The class's set-up and teardown, which the library exports beside its factory.
TEST(MainEditorLibrary, ExportsTheFactoryAndTheClassSetUpAndTeardown) {
    addon_test::expectClassExports(KRQX_MAIN_EDITOR_ADDON, "mainEditorAddOn");
}

TEST_F(EntriesInDaw, CreatingNeedsClientServicesAndTheDeviceDocument) {
    for (auto [memApi, services] : {std::pair<IMemAPI*, IClientServices*>{api, nullptr},
                                    std::pair<IMemAPI*, IClientServices*>{nullptr, ui}}) {
        // Replaces what the fixture's constructor passed in. Each round leaves out one of the two
        // interfaces, and opening the window, undo and the manual must all be refused.
        addOn->GP_initialize(memApi, services);
        for (int index : {1, 2, 9}) {
            SCOPED_TRACE(index);
            int result = 0;
            EXPECT_EQ(addOn->GP_create(index, &result), nullptr);
            EXPECT_EQ(result, E_FAIL);
        }
    }
    EXPECT_EQ(addOn->mainWindow(), nullptr);
}

// The returned widget is null here just as it is for a refusal, so the result code alone tells the
// two apart.
TEST_F(EntriesInDaw, CommandsBeforeTheWindowDoNothingAndSucceed) {
    for (int index : {4, 5, 6, 7, 8}) {
        SCOPED_TRACE(index);
        int result = -1;
        EXPECT_EQ(addOn->GP_create(index, &result), nullptr);
        EXPECT_EQ(result, S_OK);
    }
    EXPECT_EQ(addOn->mainWindow(), nullptr);
}

TEST_F(EntriesInDaw, EntryOneMakesAWindowThatKnowsItsAddOnAndIsForgottenWhenGone) {
    int result = -1;
    QWidget* made = addOn->GP_create(1, &result);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(result, S_OK);
    auto* window = dynamic_cast<MainEditorIEditorExtensions_vst_rack_qx*>(made);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(addOn->mainWindow(), window);
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(window->parentWidget(), nullptr);
    auto* extension =
        static_cast<IEditorExtensions_vst_rack_qx*>(addOn->GP_extension(made, nullptr));
    // The cast on the right moves to the base inside the window, so the extension has to point to
    // that base.
    ASSERT_EQ(extension, static_cast<IEditorExtensions_vst_rack_qx*>(window));
    IGenericEditorPluginInterface* module = nullptr;
    EXPECT_EQ(extension->EX_module(&module), S_OK);
    EXPECT_EQ(module, addOn.get());
    EXPECT_EQ(extension->EX_module(nullptr), E_FAIL);
    EXPECT_EQ(extension->EX_execute(), E_NOTIMPL);
    // Deleted directly, without going through the add-on, which must still drop its pointer.
    // Otherwise command 4 below would reach a destroyed window; instead it succeeds with nothing
    // to do, as before the first window.
    delete window;
    EXPECT_EQ(addOn->mainWindow(), nullptr);
    result = -1;
    EXPECT_EQ(addOn->GP_create(4, &result), nullptr);
    EXPECT_EQ(result, S_OK);
}

// Takes the file URLs the desktop would open.
class OpenedDocuments : public QObject {
    Q_OBJECT

public:
    // Qt calls the slot by its name, so "open" must match the slot below, and the class needs
    // Q_OBJECT and the moc include at the end. While it is registered, file URLs come here and no
    // viewer is started.
    OpenedDocuments() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // The handler is registered for the whole process, so it must be removed before this object
    // goes, or a later file URL would be sent to a destroyed receiver.
    ~OpenedDocuments() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

TEST_F(EntriesInDaw, TheManualIsTheHostsHelpDocumentOfItsName) {
    const QString folder = root.path() + QStringLiteral("/help/English");
    QDir().mkpath(folder);
    // An empty file is enough, because the test checks which document is opened and not what it
    // contains.
    QFile document(folder + QStringLiteral("/VST_RACKQX.pdf"));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.close();
    // Has to exist before the command runs, to catch the URL.
    OpenedDocuments opened;
    int result = -1;
    EXPECT_EQ(addOn->GP_create(9, &result), nullptr);
    EXPECT_EQ(result, S_OK);
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls.first().toLocalFile(), QFileInfo(document).absoluteFilePath());
}

// Help > Manual could only say that the manual is missing: it is offered while one is installed.
TEST_F(EntriesInDaw, TheManualItemIsDisabledWhileNoManualIsInstalled) {
    auto* window = openWindowWithoutOverlays();
    ASSERT_NE(window, nullptr);
    // Looks the item up anew on each call and gives null when the menu or the item is missing, so
    // the assertion below can report either case.
    const auto manualItem = [this]() -> QAction* {
        QMenu* help = menu(QStringLiteral("&Help"));
        if (help == nullptr)
            return nullptr;
        for (QAction* item : help->actions())
            if (item->text() == QStringLiteral("&Manual"))
                return item;
        return nullptr;
    };
    ASSERT_NE(manualItem(), nullptr);
    window->updateMenuEnable(true);
    EXPECT_FALSE(manualItem()->isEnabled());
    const QString folder = root.path() + QStringLiteral("/help/English");
    QDir().mkpath(folder);
    QFile document(folder + QStringLiteral("/VST_RACKQX.pdf"));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.close();
    // The file appeared after the first update, so this pass has to look for it again and not
    // reuse the earlier answer.
    window->updateMenuEnable(true);
    EXPECT_TRUE(manualItem()->isEnabled());
}

} // namespace

#include "MainEditorEntriesTest.moc"
