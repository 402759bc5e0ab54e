// rack_qx_standalone: the editor without a DAW. It loads the plug-in bundle from the VST 3
// folders, shows its editor in a window and opens the first document named on the command line.
#include "utilities/ModuleLocation.h"
#include "vst/standalone/BundleSearch.h"
#include "vst/standalone/CApplication.h"
#include "vst/standalone/MessageHandler.h"
#include "vst/standalone/MidiSystemNotice.h"
#include "vst/standalone/StandaloneConstants.h"
#include "vst/standalone/VSTHost.h"

#include <QMessageBox>

namespace {

std::string locateBundle() {
    const QString root = NS_Utilities_vst_rack_qx::moduleLocation(nullptr);
    return VSTW::findBundle(VSTW::bundleFolders(VSTW::homeFolder(), root.toStdString()),
                            VSTW::kBundleName);
}

} // namespace

int main(int argc, char** argv) {
    // Before the application object, so that Qt's own start-up messages pass through it too.
    qInstallMessageHandler(&VSTW::standaloneMessageHandler);
    VSTW::CApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();

    int exitCode = 1;
    {
        Steinberg::Vst::VSTHost host(argv[0], locateBundle());
        Steinberg::Vst::VSTHost::setCurrent(&host);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool shown = host.searchVSTModule();
        QApplication::restoreOverrideCursor();
        if (shown) {
            // One document at a time: the editor holds one.
            if (arguments.size() > 1)
                application.fileOpen(arguments.at(1));
            VSTW::showMidiSystemNotice(host.mainWindow());
            QObject::connect(&application, &QGuiApplication::lastWindowClosed, &application,
                             &QCoreApplication::quit);
            exitCode = application.exec() == 0 ? 0 : 1;
        } else {
            qCritical("%s", VSTW::kOpenErrorText);
            QMessageBox::critical(nullptr, QLatin1String(VSTW::kWindowTitle),
                                  QLatin1String(VSTW::kOpenErrorText), QMessageBox::Ok);
        }
        Steinberg::Vst::VSTHost::setCurrent(nullptr);
    }
    return exitCode;
}
