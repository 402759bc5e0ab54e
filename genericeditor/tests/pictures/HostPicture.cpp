// The editor host as a person sees it: the host view with its menu bar and main widget and two
// test add-ons' editor windows, opened through the host's own reopen pass, written as a PNG of
// the real window. It checks the picture pixel by pixel at whole-pixel places (each logical
// pixel a square of device pixels of one colour), so a blurred or cut-off capture fails, at any
// scale factor.
//
// Usage: genericeditor_picture <output.png>
#include "genericeditor/addons/IGenericEditorPluginInterface.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/tests/pictures/PictureChecks.h"
#include "genericeditor/tests/support/TestAddOnControl.h"
#include "genericeditor/tests/support/TestAddOnFiles.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "testsupport/WindowPicture.h"
#include "utilities/fonts/ProductFonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: genericeditor_picture <output.png>\n");
        return 2;
    }
    ProductFonts::registerProductFonts();
    QTemporaryDir root;
    host_pictures::installTwoTestAddOns(root.path());

    const Y_GUID none(0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);
    auto* host = new CompIMPInitialise_vst_rack_qx(nullptr, none, false);
    if (host->modules()->size() != 2 || host->createMemAPI() != S_OK) {
        std::fprintf(stderr, "the test add-ons or the memory API are missing\n");
        return 1;
    }
    using host_pictures::shown;
    host_pictures::offerTwoEditors(*host);

    QWidget view;
    view.setWindowTitle(QStringLiteral("KORAL-RACK QX"));
    view.setFixedSize(1014, 24 + 679);
    auto* bar = new QMenuBar(&view);
    QWidget* main = host->mainWidget(&view);
    main->setGeometry(0, 24, 1014, 679);
    main->setAutoFillBackground(true);
    main->setPalette(QPalette(QColor(51, 51, 51)));
    CUserInterfaceServer* ui = host->userInterfaceServer();
    ui->UI_assignContext(bar, main);
    host->createUIElements(ui);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    ui->UI_triggerSavedUILoading(true);
    QList<QWidget*> windows;
    for (QObject* child : main->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w->property("postInitialized").isValid())
            windows << w;
    if (windows.size() != 2) {
        std::fprintf(stderr, "the host opened %d editor windows, not 2\n", int(windows.size()));
        return 1;
    }
    for (int i = 0; i < 2; ++i)
        windows.at(i)->move(shown[i].geometry.topLeft());
    view.repaint();
    QCoreApplication::processEvents();

    const QImage shot = window_picture::capture(view);
    if (!window_picture::write(shot, argv[1]))
        return 1;
    const qreal scale = view.devicePixelRatioF();
    std::printf("%s at scale %g (%dx%d): %s\n", qPrintable(QGuiApplication::platformName()), scale,
                shot.width(), shot.height(), argv[1]);
    bool whole = shot.size() == view.size() * scale;
    // The windows stand in the main widget, below the menu bar.
    for (const host_pictures::Shown& w : shown)
        whole = whole &&
                host_pictures::showsWindow(shot, scale, {w.geometry.translated(0, 24), w.colour});
    host->Release();
    if (!whole) {
        std::fprintf(stderr, "the picture does not show the host view and its two windows whole "
                             "and sharp\n");
        return 1;
    }
    return 0;
}
