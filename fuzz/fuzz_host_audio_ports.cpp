// The host names its audio ports and their identifiers as it likes, and the stored choices come
// from a settings file anyone can edit. Whatever they hold (";" and "|" in names, " - 12"
// endings, one port twice, thousands of ports), every popup of the VSTi setup must hold a value
// among its entries after opening, Auto, Clear and any pick, and OK must hand the plug-in
// sixteen identifiers each of which is a listed port's or "Not Assigned".
#include "addons/common/SyncInitIEditorExtensions.h"
#include "addons/sync/vsti/SetupVSTi.h"
#include "console/tests/support/PortSetup.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "fuzz/MemoryPrefs.h"
#include "fuzz/SharedFuzzInstance.h"
#include "testsupport/QtTestApplication.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/popups/CVPopup.h"

#include <QHash>
#include <QVariant>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

namespace {

using namespace console_test;

constexpr std::size_t kMaxPorts = 3000;

// What a popup shows and holds, as far as the next opening could notice it.
struct PopupState {
    int value;
    int minimum;
    int maximum;
    QString labels;
    QVariant foreground;
    bool operator==(const PopupState&) const = default;
};

struct DialogState {
    std::array<PopupState, SetupVSTi::kChannels> popups;
    bool autoHidden;
    qsizetype ports;
    qsizetype priorities;
    bool operator==(const DialogState&) const = default;
};

DialogState stateOf(const SetupVSTi& dialog) {
    DialogState state{};
    for (int n = 0; n < SetupVSTi::kChannels; ++n) {
        const CVPopup* popup = dialog.lstAudioInputPort[n];
        state.popups[static_cast<std::size_t>(n)] = {popup->value(), popup->minimum(),
                                                     popup->maximum(), popup->labels(),
                                                     popup->property("foregroundColor")};
    }
    state.autoHidden = dialog.btnAuto->isHidden();
    state.ports = dialog.ports().size();
    state.priorities = dialog.priorities().size();
    return state;
}

// Building the dialog (its form, its images, its sixteen popups) costs far more than any input
// does with it, so one dialog serves every input: before each opening it is brought back to the
// state it was built in, and checked to be there, so that no input sees what an earlier one left.
struct World {
    World() {
        daw.offersAudioPorts = true;
        editor.api->MAPI_setVSTConnectInterface(&daw);
        dialog.emplace(nullptr, nullptr);
        // A dialog a person uses has its window: every name its popups shorten asks the window's
        // screen for its resolution, which a dialog without one looks up among all screens.
        dialog->winId();
        built = stateOf(*dialog);
        startPrefs = prefs.all();
    }
    ~World() {
        dialog.reset();
        editor.api->MAPI_setVSTConnectInterface(&editor.standalone);
    }

    // Back to the state the dialog was built in, with no port listed and no choice stored. Done
    // at the end of each input, so that what it made is freed before it ends: libFuzzer takes an
    // input whose allocations outnumber its frees for a leak and checks the whole heap.
    void restart() {
        daw.audioPorts.clear();
        daw.connectedOutputs.clear();
        prefs.replaceAll(startPrefs);
        dialog->terminate();
        for (std::size_t n = 0; n < built.popups.size(); ++n) {
            CVPopup* popup = dialog->lstAudioInputPort[n];
            popup->setLabels(built.popups[n].labels);
            popup->setValue(built.popups[n].value);
            popup->setProperty("foregroundColor", built.popups[n].foreground);
        }
        dialog->btnAuto->setHidden(built.autoHidden);
        if (!(stateOf(*dialog) == built))
            std::abort();
    }

    QApplication& application = testApplication();
    FreshPortEnvironment environment;
    MemoryPrefs prefs;
    EditorInstance editor{&prefs};
    RecordingPluginSide daw{VSTHostType::kHostTypeDAW};
    std::optional<SyncInitIEditorExtensions<SetupVSTi>> dialog;
    DialogState built{};
    QHash<int, QVariant> startPrefs;
};

class Reader {
public:
    Reader(const std::uint8_t* bytes, std::size_t size) : at(bytes), end(bytes + size) {}
    bool empty() const { return at == end; }
    std::uint8_t byte() { return at == end ? 0 : *at++; }
    std::string take(std::size_t n) {
        n = std::min<std::size_t>(n, static_cast<std::size_t>(end - at));
        std::string taken(reinterpret_cast<const char*>(at), n);
        at += n;
        // Names and identifiers reach the editor as C strings: none holds a NUL.
        std::replace(taken.begin(), taken.end(), '\0', '\x01');
        return taken;
    }

private:
    const std::uint8_t* at;
    const std::uint8_t* end;
};

const char* const kLabels[] = {"Main L", "Main R", "1", "7", "14", "15", "Main"};

// A text of the kinds hosts give: bytes as they come, an instrument's port of some instance
// and output, or an earlier text with a "|" prefix or a dashed number.
std::string text(Reader& in, const std::vector<std::string>& earlier) {
    const std::uint8_t kind = in.byte();
    const std::size_t length = in.byte() % 48;
    const std::uint8_t pick = in.byte();
    const std::string before = earlier.empty() ? std::string() : earlier[pick % earlier.size()];
    switch (kind % 6) {
    case 0:
        return in.take(length);
    case 1: {
        const std::uint8_t instance = in.byte();
        std::string name = "KORAL-RACK QX";
        if (instance % 3 == 1)
            name += "(" + std::to_string(instance / 3) + ")";
        else if (instance % 3 == 2)
            name += " " + std::to_string(instance / 3);
        return name + " " + kLabels[in.byte() % std::size(kLabels)];
    }
    case 2:
        return in.take(length % 8) + "|" + before;
    case 3:
        return before + " - " + std::to_string(in.byte());
    case 4:
        return before;
    default:
        return before + ";" + in.take(length % 8);
    }
}

bool valuesInsideTheirLists(const SetupVSTi& dialog) {
    for (const CVPopup* popup : dialog.lstAudioInputPort) {
        // What it shows; empty labels leave the one value 0.
        const qsizetype entries = std::max<qsizetype>(popup->labelEntries().size(), 1);
        if (popup->value() < 0 || popup->value() >= entries)
            return false;
        if (!dialog.ports().isEmpty() && entries != dialog.ports().size())
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const SharedFuzzInstance<World> world;
    World& w = *world;
    Reader in(bytes, size);
    const std::uint8_t flags = in.byte();
    w.daw.offersAudioPorts = (flags & 1) == 0;
    std::size_t count = in.byte();
    if (flags & 2)
        count = count * 16 + in.byte();
    count = std::min(count, kMaxPorts);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < count && !in.empty(); ++i) {
        VSTiAudioPort::AudioPortInfo port{text(in, texts), text(in, texts)};
        texts.push_back(port.name);
        texts.push_back(port.identifier);
        w.daw.audioPorts.push_back(std::move(port));
    }
    for (int n = 0; n < 16; ++n)
        w.prefs.setProperty(542 + n, QString::fromLocal8Bit(text(in, texts)));

    SetupVSTi& dialog = *w.dialog;
    // The host hands the memory API once; every later opening lists the ports again.
    if (world.first())
        w.dialog->EX_postInitialize(w.editor.api);
    else
        dialog.initialize();
    if (!valuesInsideTheirLists(dialog))
        std::abort();
    while (!in.empty()) {
        const std::uint8_t action = in.byte();
        CVPopup* popup = dialog.lstAudioInputPort[action % 16];
        switch ((action / 16) % 5) {
        case 0:
            dialog.autoSetPort();
            break;
        case 1:
            dialog.clearPort();
            break;
        case 2:
            popup->setValue(in.byte() | (in.byte() << 8));
            break;
        case 3:
            emit popup->selected(popup->value());
            break;
        default:
            break;
        }
        if (!valuesInsideTheirLists(dialog))
            std::abort();
    }
    dialog.accept();
    std::set<std::string> listed{"Not Assigned"};
    for (const VSTiAudioPort::AudioPortInfo& port : w.daw.audioPorts)
        listed.insert(port.identifier);
    for (const std::vector<std::string>& handed : w.daw.connectedOutputs) {
        if (handed.size() != 16)
            std::abort();
        for (const std::string& identifier : handed)
            if (!listed.count(identifier))
                std::abort();
    }
    w.restart();
    return 0;
}
