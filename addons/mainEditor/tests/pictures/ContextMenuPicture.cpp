// The right-button menu of a part strip as a person sees it: the main window on its mixer
// screen, part 5's strip right-clicked through the mixer's own menu filters, the menu open over it
// with the entries that follow the part selection. The picture holds the strip and the menu. The
// menu must show its fourteen rows (three of them separators) and the strip's part must be
// selected.
//
// Usage: context_menu_picture <folder>
#include "addons/mainEditor/mixers/part/MixerPartLBar.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/tests/pictures/PictureMemApi.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/WindowPicture.h"
#include "utilities/fonts/ProductFonts.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: context_menu_picture <folder>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]) + "/context-menu-part-strip.png";
    ProductFonts::registerProductFonts();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&application);
    bool ok = false;
    J5VIMemAPI_vst_rack_qx* api = deviceMemApi();
    if (api == nullptr) {
        std::fprintf(stderr, "no memory API\n");
        return 1;
    }
    {
        MainEditorIEditorExtensions window;
        window.EX_postInitialize(api);
        window.move(0, 0);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            std::fprintf(stderr, "the window was never shown\n");
            return 1;
        }
        MixerPartLBar* strip = nullptr;
        for (MixerPartLBar* s : window.findChildren<MixerPartLBar*>())
            if (s->part() == 4 && s->isVisible())
                strip = s;
        if (strip == nullptr) {
            std::fprintf(stderr, "no shown strip of part 5\n");
            return 1;
        }
        const QPoint at = strip->mapToGlobal(QPoint(160, strip->height() / 2));
        QTimer::singleShot(300, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu != nullptr) {
                // Eleven entries and three separators.
                const int entries = static_cast<int>(menu->actions().size());
                const QRect strips = QRect(strip->mapToGlobal(QPoint(0, 0)), strip->size());
                const QRect shown = strips.united(menu->geometry()).adjusted(-20, -10, 20, 10);
                const QImage shot =
                    window.screen()
                        ->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height())
                        .toImage();
                ok = entries == 14 && window.selectedPart() == 4 &&
                     window_picture::write(shot, path.toLocal8Bit().constData());
                if (entries != 14)
                    std::fprintf(stderr, "the menu shows %d rows\n", entries);
                menu->close();
            }
        });
        QContextMenuEvent request(QContextMenuEvent::Mouse, strip->mapFromGlobal(at), at);
        QCoreApplication::sendEvent(strip, &request);
    }
    api->Release();
    server->release();
    if (ok)
        std::printf("picture written to %s\n", argv[1]);
    return ok ? 0 : 1;
}
