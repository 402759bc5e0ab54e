// Writes a picture of the main editor window for a person to look at: the mixer screen with
// every view in its place, bound to a device memory API, named after the platform it ran on;
// with a third name, the edit screen too.
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/tests/support/PortSetup.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/WindowPicture.h"
#include "utilities/fonts/ProductFonts.h"

#include <QTest>

#include <cstdio>

using namespace console_test;

int main(int argc, char** argv) {
    QApplication& app = testApplication();
    if (argc < 3 || !ProductFonts::registerProductFonts()) {
        std::fprintf(stderr,
                     "usage: main_window_pictures <folder> <picture name> [<edit screen name>]\n");
        return 2;
    }
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&app);
    FreshPortEnvironment environment;
    bool ok = true;
    {
        HostPreferences prefs;
        EditorInstance editor(&prefs);
        MainEditorIEditorExtensions_vst_rack_qx window(false, nullptr, nullptr);
        window.EX_postInitialize(editor.api);
        window.show();
        ok = QTest::qWaitForWindowExposed(&window);
        for (int pass = 0; pass < 3; ++pass)
            QApplication::processEvents();
        const QString path =
            QStringLiteral("%1/%2.png")
                .arg(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
        ok = window_picture::write(window_picture::capture(window),
                                   path.toLocal8Bit().constData()) &&
             ok;
        // A third name: the edit screen, the frame moved beside the narrow mixer.
        if (argc > 3) {
            window.screenShift(true);
            for (int pass = 0; pass < 3; ++pass)
                QApplication::processEvents();
            const QString editPath =
                QStringLiteral("%1/%2.png")
                    .arg(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[3]));
            ok = window_picture::write(window_picture::capture(window),
                                       editPath.toLocal8Bit().constData()) &&
                 ok;
        }
    }
    server->release();
    return ok ? 0 : 1;
}
