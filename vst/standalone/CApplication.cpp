/*
 * Passes documents to open to the current host's plug-in and brings its window forward first when
 * one exists. Paths come in through a direct fileOpen call or as the desktop's FileOpen event.
 */
#include "vst/standalone/CApplication.h"

#include "vst/standalone/VSTHost.h"

#include <QFileOpenEvent>
#include <QWidget>

namespace VSTW {

CApplication::CApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Queued although sender and receiver are the same object: a direct connection would run the
    // slot inside the emit, before the window is there.
    connect(this, &CApplication::fileOpenRequest, this, &CApplication::applicationFileOpen,
            Qt::QueuedConnection);
}

void CApplication::fileOpen(const QString& path) {
    auto* host = Steinberg::Vst::VSTHost::current();
    if (host && host->mainWindow())
        applicationFileOpen(path);
    else
        emit fileOpenRequest(path);
}

void CApplication::applicationFileOpen(QString filePath) {
    // Looked up again, since a queued request runs later than its emit; without a host the path is
    // dropped.
    if (auto* host = Steinberg::Vst::VSTHost::current())
        host->applicationFileOpen(filePath.toStdU16String());
}

bool CApplication::event(QEvent* event) {
    if (event->type() != QEvent::FileOpen)
        return QApplication::event(event);
    if (auto* host = Steinberg::Vst::VSTHost::current(); host && host->mainWindow()) {
        QWidget* window = host->mainWindow();
        if (window->isMinimized())
            window->showNormal();
        window->activateWindow();
    }
    fileOpen(static_cast<QFileOpenEvent*>(event)->file());
    return true;
}

} // namespace VSTW
