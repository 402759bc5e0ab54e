// Writes pictures of the overlays a DAW host shows over the main window for a person to look
// at: a synchronisation at 50 percent, its completion, its error (the instrument did not answer
// in time), and the start-up notice of unconnected audio ports.
#include "addons/mainEditor/shell/MainEditorShellConstants.h"
#include "addons/mainEditor/tests/pictures/BoundWindowPicture.h"
#include "addons/mainEditor/tests/pictures/PictureProgram.h"

#include <QLabel>

#include <cstdio>
#include <functional>

int main(int argc, char** argv) {
    testApplication();
    const QString folder = pictureFolder(argc, argv, "main_editor_sync_overlay_pictures");
    if (folder.isEmpty())
        return 2;
    bool ok = true;
    {
        BoundWindowPicture picture;
        MainEditorIEditorExtensions_vst_rack_qx& window = picture.window;
        ok = picture.exposed;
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
            BoundWindowPicture::settle();
            if (label == nullptr || !label->isVisible()) {
                std::fprintf(stderr, "%s: the overlay is not shown\n", shot.name);
                ok = false;
                continue;
            }
            ok = picture.write(folder, QLatin1String(shot.name)) && ok;
        }
        window.initialError();
    }
    return ok ? 0 : 1;
}
