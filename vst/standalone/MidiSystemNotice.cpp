#include "vst/standalone/MidiSystemNotice.h"

#include "platform/midi/BackendChoice.h"

#include <QMessageBox>

#include <cstdlib>

namespace VSTW {

bool noMidiSystem(MidiSys_vst_rack_qx::BackendKind chosen, std::string_view setting) {
    using MidiSys_vst_rack_qx::BackendKind;
    return chosen == BackendKind::Virtual &&
           MidiSys_vst_rack_qx::backendFromName(setting) != BackendKind::Virtual;
}

void showMidiSystemNotice(QWidget* editorWindow) {
    const char* setting = std::getenv(MidiSys_vst_rack_qx::kBackendVariable);
    if (!noMidiSystem(MidiSys_vst_rack_qx::selectedBackend(), setting ? setting : ""))
        return;
    qWarning("%s", kNoMidiSystemText);
    auto* notice = new QMessageBox(QMessageBox::Information, QLatin1String(kNoMidiSystemTitle),
                                   QLatin1String(kNoMidiSystemText), QMessageBox::Ok, editorWindow);
    notice->setModal(false);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the editor's window ends the program even while the notice is open.
    notice->setAttribute(Qt::WA_QuitOnClose, false);
    notice->show();
}

} // namespace VSTW
