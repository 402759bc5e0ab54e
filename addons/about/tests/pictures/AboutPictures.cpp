// Writes pictures of the about box for a person to look at: in the standalone host and in a
// DAW.
#include "addons/about/aboutIEditorExtensions.h"
#include "console/tests/support/PortSetup.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/WindowPicture.h"
#include "utilities/fonts/ProductFonts.h"

#include <QTest>

#include <cstdio>

using namespace console_test;

// The first argument is the folder to write to. The exit code is 2 when the folder is missing or
// the fonts can't be registered, 1 when a window was not exposed or a picture failed, and 0
// otherwise.
int main(int argc, char** argv) {
    QApplication& app = testApplication();
    if (argc < 2 || !ProductFonts::registerProductFonts()) {
        std::fprintf(stderr, "usage: about_pictures <folder>\n");
        return 2;
    }
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&app);
    FreshPortEnvironment environment;
    struct Picture {
        const char* name;
        VSTHostType::HostType host;
    };
    bool ok = true;
    for (const Picture p : {Picture{"about-standalone", VSTHostType::kHostTypeStandalone},
                            Picture{"about-daw", VSTHostType::kHostTypeDAW}}) {
        // Declared before the editor, which is given its address, so it is destroyed after the
        // editor.
        HostPreferences prefs;
        EditorInstance editor(&prefs);
        RecordingPluginSide side(p.host);
        editor.api->MAPI_setVSTConnectInterface(&side);
        {
            // The box deletes itself when closed: this one is only shown and hidden by hand.
            auto* box = new aboutIEditorExtensions(nullptr, nullptr);
            box->setAttribute(Qt::WA_DeleteOnClose, false);
            box->EX_postInitialize(editor.api);
            box->show();
            // The wait stands before "&& ok", so it runs even after an earlier failure, and a
            // failure once noted stays noted.
            ok = QTest::qWaitForWindowExposed(box) && ok;
            // Lets queued events, painting among them, run before the capture.
            for (int pass = 0; pass < 3; ++pass)
                QApplication::processEvents();
            // One arg call fills both places, so a "%2" in the folder's name is left as it is. The
            // DAW picture becomes about-daw.png in that folder.
            ok = window_picture::write(
                     window_picture::capture(*box),
                     QStringLiteral("%1/%2.png")
                         .arg(QString::fromLocal8Bit(argv[1]), QLatin1String(p.name))
                         .toLocal8Bit()
                         .constData()) &&
                 ok;
            box->hide();
            delete box;
        }
        // side is destroyed before the editor, so the editor's own standalone side is put back
        // first.
        editor.api->MAPI_setVSTConnectInterface(&editor.standalone);
    }
    server->release();
    return ok ? 0 : 1;
}
