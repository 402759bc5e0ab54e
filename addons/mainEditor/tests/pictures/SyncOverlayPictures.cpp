// Writes pictures of the overlays a DAW host shows over the main window for a person to look
// at: a synchronisation at 50 percent, its completion, its error (the instrument did not answer
// in time), and the start-up notice of unconnected audio ports.
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/shell/MainEditorShellConstants.h"
#include "console/tests/support/PortSetup.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/WindowPicture.h"
#include "utilities/fonts/ProductFonts.h"

#include <QLabel>
#include <QTest>

#include <cstdio>
#include <functional>

using namespace console_test;

namespace {

void settle() {
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    QApplication& app = testApplication();
    if (argc < 2 || !ProductFonts::registerProductFonts()) {
        std::fprintf(stderr, "usage: main_editor_sync_overlay_pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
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
        settle();
        // Each overlay as its slots draw it; the picture is taken when its label shows.
        struct Shot {
            const char* name;
            std::function<QLabel*()> show;
        };
        const Shot shots[] = {
            {"sync-overlay-50",
             [&] {
                 window.waitSync(true);
                 window.progressSync(50);
                 return window.syncOverlay();
             }},
            {"sync-overlay-complete",
             [&] {
                 window.completeSync(100);
                 return window.syncOverlay();
             }},
            {"sync-overlay-error",
             [&] {
                 window.waitSync(false);
                 window.waitSync(true);
                 window.errorSync(Bulk::TimeOut);
                 return window.syncOverlay();
             }},
            {"initial-error",
             [&] {
                 window.waitSync(false);
                 window.initialError(5000, QString::fromLatin1(AudioPortError));
                 return window.initialErrorOverlay();
             }},
        };
        for (const Shot& shot : shots) {
            const QLabel* label = shot.show();
            settle();
            if (label == nullptr || !label->isVisible()) {
                std::fprintf(stderr, "%s: the overlay is not shown\n", shot.name);
                ok = false;
                continue;
            }
            const QString path = QStringLiteral("%1/%2.png").arg(folder, QLatin1String(shot.name));
            ok = window_picture::write(window_picture::capture(window),
                                       path.toLocal8Bit().constData()) &&
                 ok;
        }
        window.initialError();
    }
    server->release();
    return ok ? 0 : 1;
}
