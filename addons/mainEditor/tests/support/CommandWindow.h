#pragma once

#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"

#include <QString>

#include <ostream>
#include <vector>

// The main window as the mixers see it: it records the commands they ask of it by their slot
// signatures (selection, libraries, solo, dropped voices).
class CommandWindow : public MainEditorIEditorExtensions_vst_rack_qx {
    Q_OBJECT

public:
    struct Call {
        QString slot;
        std::vector<int> arguments;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;

public slots:
    void selectMultiCommon(bool force) { calls.push_back({"selectMultiCommon", {force}}); }
    void selectMultiPart(int part, bool force, bool silent) {
        calls.push_back({"selectMultiPart", {part, force, silent}});
    }
    void selectVoicePart(bool force) { calls.push_back({"selectVoicePart", {force}}); }
    void selectADhBus(int index, bool force) { calls.push_back({"selectADhBus", {index, force}}); }
    void multiLibrary() { calls.push_back({"multiLibrary", {}}); }
    void voiceLibrary() { calls.push_back({"voiceLibrary", {}}); }
    void soloChange(int part, bool on) { calls.push_back({"soloChange", {part, on}}); }
    void selectVoice(int part, int bank, int number) {
        calls.push_back({"selectVoice", {part, bank, number}});
    }
};

std::ostream& operator<<(std::ostream& out, const CommandWindow::Call& call);
