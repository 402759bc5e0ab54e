#pragma once

#include "addons/effects/toolkit/tests/testeffect/TestEffectAddOn.h"
#include "console/tests/support/PortSetup.h"
#include "console/tests/support/WireFixture.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/tests/support/HostView.h"
#include "genericeditor/ui/CUserInterfaceServer.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace addon_test {

// A built add-on and the name it is installed under in the Plugins/ folder.
using AddOnFile = std::pair<QString, QString>;

// An install root of the test's own holding the given add-ons as the build made them, and the
// editor host's root component on that root.
class AddOnInstall {
protected:
    explicit AddOnInstall(const std::vector<AddOnFile>& addOns) {
        testApplication();
        QDir(root.path()).mkpath(QStringLiteral("Plugins"));
        for (const AddOnFile& file : addOns)
            QFile::copy(file.first, root.path() + QStringLiteral("/Plugins/") + file.second);
        qputenv("KORAL_RACK_QX_ROOT", QFile::encodeName(root.path()));
        const Y_GUID none(0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);
        host = new CompIMPInitialise_vst_rack_qx(nullptr, none, false);
        host->createMemAPI();
    }
    ~AddOnInstall() {
        if (host)
            host->Release();
        qunsetenv("KORAL_RACK_QX_ROOT");
    }
    // The host lets the editor go, as a plug-in host's release of the plug-in does: its last
    // reference. The root component finishes going once the editor's code has returned from its
    // loops; the test's own reference to the memory API keeps that alive.
    std::uint32_t releaseHost() { return std::exchange(host, nullptr)->Release(); }
    J5VIMemAPI_vst_rack_qx* hostApi() const {
        return dynamic_cast<J5VIMemAPI_vst_rack_qx*>(host->memapi());
    }

    console_test::FreshPortEnvironment environment;
    QTemporaryDir root;
    CompIMPInitialise_vst_rack_qx* host = nullptr;
};

// The editor host with the given add-ons loaded (and the tests' effect add-on, an editor window
// of another add-on), its memory API on the MIDI transport to the simulated instrument with the
// host's own preferences store, and a shown host view under a menu bar.
class AddOnHostFixture : public AddOnInstall, public console_test::WireFixture {
protected:
    explicit AddOnHostFixture(std::vector<AddOnFile> addOns)
        : AddOnInstall(withEffectAddOn(std::move(addOns))), console_test::WireFixture([this] {
              J5VIMemAPI_vst_rack_qx* device = hostApi();
              if (device)
                  device->AddRef();
              return device;
          }) {
        api->MAPI_associate(channelPair.get(), host->preferences(), 0, nullptr);
        api->MAPI_associate(editorPair.get(), host->preferences(), 1, nullptr);
        ui = host->userInterfaceServer();
        view.emplace(host, ui);
        top = view->top;
        bar = view->bar;
        main = view->main;
    }
    // The editor windows close while the note receiver still stands.
    ~AddOnHostFixture() override { view.reset(); }

    QWidget* open(const QUuid& addOn, int index) {
        QWidget* window = nullptr;
        ui->CS_openEditor(addOn, index, &window, nullptr, true);
        return window;
    }
    QWidget* openEffectWindow() { return open(QUuid(QString::fromLatin1(kTestEffectGuidText)), 1); }
    // The menu action whose text is item, in the bar's menu titled menu; null when none.
    QAction* menuAction(const QString& menu, const QString& item) const {
        for (QAction* top : bar->actions())
            if (top->menu() && top->text() == menu)
                for (QAction* action : top->menu()->actions())
                    if (action->text() == item)
                        return action;
        return nullptr;
    }
    // Closes a window as the user does and lets the host delete it.
    static void closeAndDelete(QWidget* window) {
        QPointer<QWidget> gone(window);
        window->close();
        runEventsUntil([&] { return gone.isNull(); });
    }
    IPrefsQuery* prefs() const { return host->preferences(); }

    // Counts the key presses that reach a window.
    struct KeyCounter : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress)
                ++presses;
            return false;
        }
        int presses = 0;
    };
    // Lets notes from the instrument reach noteArrives.
    bool watchNotes() { return api->MAPI_setNoteOnCallback(&noteSeen, &noteReceiver) == S_OK; }
    // A note from the instrument, and whether it reached the editor's note callback.
    bool noteArrives(int key) {
        noteReceiver.setProperty("lastKey", -1);
        instrument.transmit({0x90, static_cast<unsigned char>(key), 0x40});
        return runEventsUntil([&] { return noteReceiver.property("lastKey").toInt() == key; },
                              1000);
    }

    CUserInterfaceServer* ui = nullptr;
    std::optional<host_test::HostView> view;
    QPointer<QWidget> top;
    QMenuBar* bar = nullptr;
    QWidget* main = nullptr;

private:
    static void noteSeen(QObject* receiver, int, int key, int) {
        receiver->setProperty("lastKey", key);
    }
    static std::vector<AddOnFile> withEffectAddOn(std::vector<AddOnFile> addOns) {
        addOns.emplace_back(QStringLiteral(KRQX_TEST_EFFECT_ADDON),
                            QStringLiteral("test_effect.so.1"));
        return addOns;
    }

    QObject noteReceiver;
};

} // namespace addon_test
