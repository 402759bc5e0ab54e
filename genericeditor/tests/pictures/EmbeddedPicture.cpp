// The editor inside a window it does not own, as a DAW shows it: another process makes a plain
// X window; the property page is bound to an editor host and activated on that window's id with
// the page's rectangle, and its show reopens the two test add-ons' editors. The program checks
// the page's calls on the way (deferred show, a move from another thread, an activation held
// while the host is busy, the answers of the unsupported calls, a dead window id refused, the
// layout back after hiding and showing the view) and writes a PNG of the X window as the X
// server shows it, checked pixel by pixel like the host pictures.
//
// Usage: genericeditor_embedded_picture <plain-x-window program> <output.png>
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/page/CompIPropertyPage_vst_rack_qx.h"
#include "genericeditor/page/CompISpecifyPropertyPages.h"
#include "genericeditor/tests/pictures/PictureChecks.h"
#include "genericeditor/tests/support/TestAddOnFiles.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/WindowPicture.h"
#include "utilities/fonts/ProductFonts.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

int failures = 0;

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "FAILED: %s\n", what);
        ++failures;
    }
}

// Runs the event loop until ready() holds: the X server and the reopen pass answer through it.
bool runUntil(const std::function<bool()>& ready) {
    const QDeadlineTimer deadline(20000);
    while (!ready() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return ready();
}

// The editor windows open in the page's main widget (the wrapper's central widget).
QList<QWidget*> editorWindows(CompIPropertyPage_vst_rack_qx& page) {
    QList<QWidget*> windows;
    auto* wrapper = qobject_cast<QMainWindow*>(page.wrapperWidget());
    if (QWidget* main = wrapper ? wrapper->centralWidget() : nullptr)
        for (QObject* child : main->children())
            if (auto* w = qobject_cast<QWidget*>(child);
                w && w->property("postInitialized").isValid() && w->isVisible())
                windows << w;
    return windows;
}

void** viewOf(long id) {
    return reinterpret_cast<void**>(static_cast<std::intptr_t>(id));
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: genericeditor_embedded_picture <window program> <out.png>\n");
        return 2;
    }
    ProductFonts::registerProductFonts();
    QTemporaryDir root;
    host_pictures::installTwoTestAddOns(root.path());

    QProcess plain;
    plain.start(QString::fromLocal8Bit(argv[1]), {});
    if (!plain.waitForStarted() || !plain.waitForReadyRead(20000)) {
        std::fprintf(stderr, "the plain X window program gave no window\n");
        return 1;
    }
    const long id = plain.readLine().trimmed().toLong();

    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(&application);
    const Y_GUID none(0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);
    auto* host = new CompIMPInitialise_vst_rack_qx(nullptr, none, false);
    if (host->modules()->size() != 2 || host->createMemAPI() != S_OK) {
        std::fprintf(stderr, "the test add-ons or the memory API are missing\n");
        return 1;
    }
    host_pictures::offerTwoEditors(*host);
    auto* page = new CompIPropertyPage_vst_rack_qx(nullptr, none, false);
    const tagRECT rect{0, 0, 1014, 679};

    // Unbound and unsupported calls.
    check(page->Activate(viewOf(id), &rect, false) == E_FAIL, "an unbound page refuses Activate");
    check(page->GetPageInfo(nullptr) == E_INVALIDARG, "GetPageInfo(null) answers 0x80000003");
    check(page->TranslateAccelerator(nullptr) == E_NOTIMPL, "TranslateAccelerator 0x80000001");
    check(page->VST_SetEditorPosition(1, 2) == E_FAIL, "VST_SetEditorPosition 0x80000008");
    void* listed = nullptr;
    host->QueryInterface(HostIds::ISpecifyPropertyPages, &listed);
    auto* pages = static_cast<ISpecifyPropertyPages*>(listed);
    tagCAUUID ids{};
    check(pages && pages->GetPages(&ids) == S_OK && ids.cElems == 1 &&
              ids.pElems[0] == HostIds::CompIPropertyPageClass,
          "GetPages names the page class only");
    std::free(ids.pElems);
    if (pages)
        pages->Release();

    IUnknown* objects[] = {static_cast<IMPInitialise_vst_rack_qx*>(host)};
    page->SetObjects(1, objects);
    // A window id that is no live window makes nothing.
    check(page->Activate(viewOf(0x7FFFFFF0), &rect, false) == E_FAIL && !page->wrapperWidget(),
          "a dead window id is refused with 0x80000008 and nothing is made");

    // Activation while a reopen pass holds the host busy runs once it has ended.
    host->busy = true;
    check(page->Activate(viewOf(id), &rect, false) == S_OK && !page->wrapperWidget(),
          "Activate while busy waits");
    host->busy = false;
    check(runUntil([&] { return page->wrapperWidget() != nullptr; }),
          "the held Activate ran after the busy flag cleared");

    // Show runs one pass later, as Show(5).
    check(page->Show(1) == S_OK && !page->wrapperWidget()->isVisible(), "Show is deferred");
    check(runUntil([&] { return editorWindows(*page).size() == 2 && !host->busy; }),
          "the deferred show opened the two default editors");
    QList<QWidget*> windows = editorWindows(*page);
    for (int i = 0; i < windows.size() && i < 2; ++i)
        windows.at(i)->move(host_pictures::shown[i].geometry.topLeft());

    // A move from another thread answers at once and resizes on the Qt thread.
    const tagRECT smaller{0, 0, 1014, 600};
    HRESULT moved = E_UNEXPECTED;
    std::thread([&] { moved = page->Move(&smaller); }).join();
    check(moved == S_OK && page->wrapperWidget()->height() == 679, "Move off the Qt thread waits");
    check(runUntil([&] { return page->wrapperWidget()->height() == 600; }),
          "the posted Move resized the wrapper");
    page->Move(&rect);

    check(runUntil([&] { return page->wrapperWidget()->isVisible(); }), "the wrapper shows");
    page->wrapperWidget()->repaint();
    QCoreApplication::processEvents();
    QImage shot;
    runUntil([&] {
        shot = QGuiApplication::primaryScreen()->grabWindow(static_cast<WId>(id)).toImage();
        return host_pictures::showsWindow(
            shot, 1.0,
            {host_pictures::shown[0].geometry.translated(0, 24), host_pictures::shown[0].colour});
    });
    if (!window_picture::write(shot, argv[2]))
        return 1;
    std::printf("embedded into X window %ld (%dx%d): %s\n", id, shot.width(), shot.height(),
                argv[2]);
    check(shot.size() == QSize(1014, 679), "the picture is the native window's size");
    for (const host_pictures::Shown& w : host_pictures::shown)
        check(host_pictures::showsWindow(shot, 1.0, {w.geometry.translated(0, 24), w.colour}),
              "each editor shows whole inside the host's window, below the menu bar");

    // Hiding and showing the view: the layout comes back.
    page->Deactivate();
    check(!page->wrapperWidget() && !page->boundHost(), "Deactivate takes the view down");
    page->SetObjects(1, objects);
    page->Activate(viewOf(id), &rect, false);
    page->Show(5);
    check(runUntil([&] { return editorWindows(*page).size() == 2 && !host->busy; }),
          "showing again reopens the editors");
    windows = editorWindows(*page);
    // The saved layout keeps the place of an editor's parent, here the main widget itself, so
    // the editors come back with their sizes and in their order.
    for (int i = 0; i < windows.size() && i < 2; ++i)
        check(windows.at(i)->size() == host_pictures::shown[i].geometry.size(),
              "an editor reopens with its size");

    // A show that Deactivate overtakes does nothing.
    page->Deactivate();
    page->SetObjects(1, objects);
    page->Show(5);
    page->Deactivate();
    page->SetObjects(1, objects);
    QCoreApplication::processEvents();
    check(!page->wrapperWidget() && editorWindows(*page).isEmpty() && !host->busy,
          "Show after Deactivate does nothing");

    page->Release();
    host->Release();
    server->release();
    plain.closeWriteChannel();
    plain.waitForFinished();
    return failures == 0 ? 0 : 1;
}
