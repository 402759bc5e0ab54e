// A document named on the command line, as the console writes it: what the editor's add-ons show of
// it, and the window title that names it, also after it was saved under another name.
#include "console/tests/support/ConsoleFixture.h"
#include "vst/standalone/tests/addon/ValueAddOn.h"
#include "vst/standalone/tests/xvfb/StandaloneXvfbFixture.h"

#include <QDirIterator>

#include <optional>

#include <X11/keysym.h>

using namespace standalone_xvfb;

namespace {

// The memory API of one editor in this process, as the editor host gets it from the console.
class ConsoleEditor {
public:
    ConsoleEditor() {
        testApplication();
        server = CAppServervst_rack_qx::Instance(this);
        api = console_test::makeDeviceMemApi();
    }
    ~ConsoleEditor() {
        if (api)
            api->Release();
        server->release();
    }
    ConsoleEditor(const ConsoleEditor&) = delete;
    ConsoleEditor& operator=(const ConsoleEditor&) = delete;

    int value() const {
        return api->MAPI_getIndParam(value_addon::kElement, value_addon::kParam,
                                     value_addon::kChannel, false, nullptr);
    }

    CAppServervst_rack_qx* server = nullptr;
    J5VIMemAPI_vst_rack_qx* api = nullptr;
};

// The console's document of a new editor whose value shown by the value add-on is `value`; empty
// when the console wrote none or the new editor already held that value.
QByteArray documentOf(int value) {
    ConsoleEditor editor;
    if (!editor.api || editor.value() == value)
        return {};
    editor.api->MAPI_setIndParam(value_addon::kElement, value_addon::kParam, value_addon::kChannel,
                                 value, ~0u, IMemAPI::kPostNotify);
    QByteArray document;
    if (editor.value() != value || !editor.api->getJ5VEditorFileData(document))
        return {};
    return document;
}

// The value a document gives the editor that reads it; none when the console refuses it.
std::optional<int> valueIn(QByteArray document) {
    ConsoleEditor editor;
    if (!editor.api || !editor.api->setJ5VEditorFileData(document))
        return std::nullopt;
    return editor.value();
}

bool writeFile(const std::string& name, const QByteArray& bytes) {
    QFile file(QString::fromStdString(name));
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pixels of the picture that have exactly that colour.
int pixelsOf(const QImage& picture, QRgb colour) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) == colour;
    return count;
}

constexpr int kValue = 77;
const std::string kEditorTitle = kTitle;

class StandaloneDocumentXvfbTest : public StandaloneXvfbTest {
protected:
    // An install root laid out as an installation: the build's libraries, bundle and add-ons (the
    // editor, its File menu that opens documents, ...), and the value add-on beside them.
    void makeValueAddOnRoot() {
        const fs::path root = path(root_);
        for (const char* folder : {"lib", "Plugins"})
            fs::copy(fs::path(KRQX_INSTALL_ROOT) / folder, root / folder,
                     fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        installBundle(KRQX_PLUGIN_BUNDLE);
        const fs::path addOn = root / "Plugins" / "value_addon.so";
        fs::copy_file(KRQX_STANDALONE_VALUE_ADDON, addOn);
        // The editor loads no add-on that others could replace.
        for (const fs::path& entry : {addOn.parent_path(), addOn})
            fs::permissions(entry, fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
    }

    // The editor's own window inside the program's, once it is mapped.
    std::optional<xcb_window_t> editorWindow(xcb_window_t window) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < deadline) {
            const auto editor = display_.descendants(window, "KORAL-RACK QX");
            if (editor.size() == 1)
                return editor.front();
            display_.waitForEvents(100ms);
        }
        return std::nullopt;
    }

    // The documents of that file name in the test's folders.
    QStringList documentsNamed(const QString& name) const {
        QStringList found;
        for (const QTemporaryDir* folder : {&home_, &files_}) {
            QDirIterator it(folder->path(), {name}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                found << it.next();
        }
        return found;
    }
};

// The add-on reads the value through the memory API the editor hands it, after the program has
// opened the document: its window inside the program's window takes that value's colour.
TEST_F(StandaloneDocumentXvfbTest, AnAddOnOfTheInstallRootShowsTheValueOfTheDocumentOpened) {
    const std::string document = path(files_, "voices.H5E");
    ASSERT_TRUE(writeFile(document, documentOf(kValue)));
    makeValueAddOnRoot();
    auto program = start({document}, path(root_));
    const auto window = display_.waitForWindow(kTitle, 30s);
    ASSERT_TRUE(window) << standardError().toStdString();

    // Once the document is read, the synchronisation dialog asks about the instrument over the
    // editor's desk; Escape, as a musician without an instrument answers it, uncovers the desk.
    const auto editor = editorWindow(*window);
    ASSERT_TRUE(editor) << standardError().toStdString();
    const QRgb shown = value_addon::colourOf(kValue).rgb();
    constexpr int kWhole = value_addon::kWidth * value_addon::kHeight;
    QImage picture;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    for (;;) {
        picture = display_.picture(*window);
        if (pixelsOf(picture, shown) >= kWhole || std::chrono::steady_clock::now() > deadline)
            break;
        display_.focus(*editor);
        ASSERT_TRUE(display_.pressKey(XK_Escape)) << "no XTest extension";
        display_.waitForEvents(500ms);
    }
    EXPECT_EQ(pixelsOf(picture, shown), kWhole) << standardError().toStdString();

    display_.requestClose(*window);
    EXPECT_EQ(program->wait(30s), 0) << standardError().toStdString();
}

// The title names the document opened from the command line; Save As from the File menu, by the
// keyboard as a user does it (Alt+F, then A), to a new name typed into the file dialog renames it.
TEST_F(StandaloneDocumentXvfbTest, TheTitleNamesTheDocumentOpenedAndThenTheNameItIsSavedUnder) {
    const std::string document = path(files_, "voices.H5E");
    ASSERT_TRUE(writeFile(document, documentOf(kValue)));
    linkRealBundle();
    auto program = start({document}, KRQX_INSTALL_ROOT);
    const auto window = display_.waitForWindow(kTitle, 30s);
    ASSERT_TRUE(window) << standardError().toStdString();
    EXPECT_TRUE(titleBecomes(*window, "voices.H5E - " + kEditorTitle, 30s))
        << display_.title(*window) << "\n"
        << standardError().toStdString();

    const auto editor = editorWindow(*window);
    ASSERT_TRUE(editor) << standardError().toStdString();
    // Escape answers the synchronisation dialog that reading the document opened (or closes a
    // menu that did not take the A); then Alt+F opens the File menu and A its "Save As...".
    std::optional<xcb_window_t> dialog;
    for (int attempt = 0; attempt < 10 && !dialog; ++attempt) {
        display_.focus(*editor);
        ASSERT_TRUE(display_.pressKey(XK_Escape)) << "no XTest extension";
        display_.waitForEvents(300ms);
        ASSERT_TRUE(display_.pressKeys({XK_Alt_L, XK_f}));
        display_.waitForEvents(300ms);
        ASSERT_TRUE(display_.pressKey(XK_a));
        dialog = display_.waitForWindow("Choose a filename to save under", 3s);
    }
    ASSERT_TRUE(dialog) << "no file dialog after Alt+F, A\n" << standardError().toStdString();
    display_.focus(*dialog);
    // The name field starts with the document's name: replaced by what is typed.
    ASSERT_TRUE(display_.pressKey(XK_End));
    ASSERT_TRUE(display_.pressKeys({XK_Shift_L, XK_Home}));
    for (const char letter : std::string("saved"))
        ASSERT_TRUE(display_.pressKey(static_cast<xcb_keysym_t>(letter)));
    ASSERT_TRUE(display_.pressKey(XK_Return));

    EXPECT_TRUE(titleBecomes(*window, "saved.H5E - " + kEditorTitle, 30s))
        << display_.title(*window) << "\n"
        << standardError().toStdString();
    const QStringList saved = documentsNamed(QStringLiteral("saved.H5E"));
    ASSERT_EQ(saved.size(), 1) << saved.join(", ").toStdString();
    EXPECT_EQ(valueIn(readFile(saved.front())), kValue);

    display_.requestClose(*window);
    EXPECT_EQ(program->wait(30s), 0) << standardError().toStdString();
}

} // namespace
