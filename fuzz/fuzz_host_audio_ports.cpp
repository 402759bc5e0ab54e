// The host names its audio ports and their identifiers as it likes, and the stored choices come
// from a settings file anyone can edit. Whatever they hold (";" and "|" in names, " - 12"
// endings, one port twice, thousands of ports), every popup of the VSTi setup must hold a value
// among its entries after opening, Auto, Clear and any pick, and OK must hand the plug-in
// sixteen identifiers each of which is a listed port's or "Not Assigned".
#include "addons/common/SyncInitIEditorExtensions.h"
#include "addons/sync/vsti/SetupVSTi.h"
#include "console/tests/support/PortSetup.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "testsupport/QtTestApplication.h"
#include "widgets/popups/CVPopup.h"

#include <QFileInfo>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

namespace {

using namespace console_test;

constexpr std::size_t kMaxPorts = 3000;

struct World {
    World() {
        daw.offersAudioPorts = true;
        editor.api->MAPI_setVSTConnectInterface(&daw);
    }
    ~World() { editor.api->MAPI_setVSTConnectInterface(&editor.standalone); }

    QApplication& application = testApplication();
    FreshPortEnvironment environment;
    // A store other threads of the editor may read while the dialog writes (the active-sense
    // request reads the device number).
    HostPreferences prefs;
    EditorInstance editor{&prefs};
    RecordingPluginSide daw{VSTHostType::kHostTypeDAW};
};

World* world = nullptr;

void releaseWorld() {
    delete world;
}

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
        const qsizetype entries = popup->labels().split(QLatin1Char(';')).size();
        if (popup->value() < 0 || popup->value() >= entries)
            return false;
        if (!dialog.ports().isEmpty() && entries != dialog.ports().size())
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const bool first = !world;
    if (first) {
        // Every OK writes the user's settings file and syncs it: in a memory-backed folder that
        // costs a tenth of what a disk takes.
        if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
            qputenv("TMPDIR", "/dev/shm");
        world = new World;
    }
    World& w = *world;
    Reader in(bytes, size);
    const std::uint8_t flags = in.byte();
    w.daw.offersAudioPorts = (flags & 1) == 0;
    w.daw.audioPorts.clear();
    w.daw.connectedOutputs.clear();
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

    {
        SyncInitIEditorExtensions<SetupVSTi> dialog(nullptr, nullptr);
        dialog.EX_postInitialize(w.editor.api);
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
    }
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
    if (first)
        std::atexit(releaseWorld);
    return 0;
}
