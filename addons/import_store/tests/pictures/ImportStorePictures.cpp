// Writes pictures of the Import and Store Voice windows for a person to look at: the import
// list in both views over an older rack editor's voice file, the drag image of fifteen names,
// and the store dialog over a normal and a drum voice.
#include "addons/import_store/ImportIEditorExtensions.h"
#include "addons/import_store/ImportList.h"
#include "addons/import_store/StoreVoiceIEditorExtensions.h"
#include "console/maps/EditorValues.h"
#include "console/tests/support/OlderVoiceFiles.h"
#include "console/tests/support/PortSetup.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/WindowPicture.h"
#include "utilities/fonts/ProductFonts.h"

#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace console_test;

namespace {

// Renders five PNG files into the folder given on the command line, using windows built directly
// on an editor instance instead of opened from a menu. main prepares fonts, server and port
// environment before the editor, then sets up each scene and passes it to shoot. Every scene lives
// in its own block, so its window is destroyed before the editor it uses. A failed picture does
// not stop the later ones; it only turns the exit code to 1.
QString folder;

bool shoot(QWidget& window, const char* name) {
    // The callers' windows are local variables, so a close must not delete them.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    // Kept for the return value: the picture is written even if the window was not exposed in
    // time, but the call then reports false.
    const bool shown = QTest::qWaitForWindowExposed(&window);
    // Handling events can post further ones, so a single pass may not be enough.
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    return window_picture::write(window_picture::capture(window),
                                 QStringLiteral("%1/%2.png")
                                     .arg(folder, QLatin1String(name))
                                     .toLocal8Bit()
                                     .constData()) &&
           shown;
}

// Works on part 0. The type is not derived from the bank, so the caller must pass a matching pair,
// such as kUS2 with 0 or kUD with 1.
void partPlays(J5VIMemAPI_vst_rack_qx& api, VoiceBank::Bank bank, int program, int type) {
    unsigned int msb = 0, lsb = 0;
    api.MAPI_getVoiceMSBLSBFromBank(bank, &msb, &lsb);
    api.MAPI_setIndParam(45, 1, 0, static_cast<int>(msb), ~0u, IMemAPI::kPostNotify);
    api.MAPI_setIndParam(45, 2, 0, static_cast<int>(lsb), ~0u, IMemAPI::kPostNotify);
    api.MAPI_setIndParam(45, 3, 0, program, ~0u, IMemAPI::kPostNotify);
    QObject owner;
    CSimpleNotifier* n =
        CSimpleNotifier::Create(api, &owner, QStringLiteral("FEkVoiceCommon/kType"), 0, nullptr);
    api.MAPI_setIndParam(n->element(), n->param(), n->channel(), type, ~0u, IMemAPI::kPostNotify);
}

} // namespace

int main(int argc, char** argv) {
    QApplication& app = testApplication();
    if (argc < 2 || !ProductFonts::registerProductFonts()) {
        std::fprintf(stderr, "usage: import_store_pictures <folder>\n");
        return 2;
    }
    folder = QString::fromLocal8Bit(argv[1]);
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&app);
    FreshPortEnvironment environment;
    HostPreferences prefs;
    EditorInstance editor(&prefs);
    bool ok = true;

    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("rack.d6e"));
    {
        // The block closes the file at its end, so the data is written out before openFile reads
        // it.
        const std::vector<char> rack = rackVoiceFile();
        QFile file(path);
        // The call stands left of && here and below, so it runs even after an earlier failure, and
        // one false is never lost.
        ok = file.open(QIODevice::WriteOnly) && ok;
        file.write(rack.data(), static_cast<qint64>(rack.size()));
    }
    {
        ImportIEditorExtensions window(nullptr, nullptr);
        window.EX_postInitialize(editor.api);
        ok = window.openFile(path) && ok;
        window.importList()->currentList()->allOpen();
        ok = shoot(window, "import-category-view") && ok;
        window.bankClick();
        // The current list is asked for anew after the switch of view, not kept from before.
        window.importList()->currentList()->allOpen();
        window.importList()->currentList()->selectItems({3, 4, 5});
        ok = shoot(window, "import-bank-view") && ok;
        window.hide();
    }
    {
        QStringList names;
        for (int i = 0; i < 20; ++i)
            names << QStringLiteral("Voice %1").arg(i, 3, 10, QLatin1Char('0'));
        QLabel drag;
        drag.setPixmap(ImportList::dragImage(names));
        drag.setStyleSheet(QStringLiteral("background: #202020"));
        drag.adjustSize();
        ok = shoot(drag, "import-drag-image") && ok;
        drag.hide();
    }
    struct Store {
        const char* name;
        VoiceBank::Bank bank;
        int program;
        int type;
    };
    for (const Store s : {Store{"store-voice-normal", VoiceBank::kUS2, 4, 0},
                          Store{"store-voice-drum", VoiceBank::kUD, 2, 1}}) {
        // Set before the window is built, so that it opens on the voice's own slot.
        partPlays(*editor.api, s.bank, s.program, s.type);
        StoreVoiceIEditorExtensions window(nullptr, nullptr);
        window.EX_postInitialize(editor.api);
        ok = shoot(window, s.name) && ok;
        window.hide();
    }
    server->release();
    return ok ? 0 : 1;
}
