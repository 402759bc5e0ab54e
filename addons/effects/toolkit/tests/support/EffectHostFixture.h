#pragma once

#include "addons/effects/toolkit/qt/ZlmEditor.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"
#include "addons/effects/toolkit/tests/testeffect/TestEffectAddOn.h"
#include "addons/effects/toolkit/tests/testeffect/TestEffectEditor.h"
#include "console/tests/support/WireFixture.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/tests/support/HostView.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>

#include <optional>

namespace effect_test {

// An install root of the test's own holding the given effect add-ons (the tests' effect unless
// told), and the editor host's root component on it with its device memory API. Made before
// the wire: the fixture below connects that API to the simulated instrument.
class EffectInstall {
protected:
    explicit EffectInstall(const QStringList& addOns) {
        testApplication();
        QDir(root.path()).mkpath(QStringLiteral("Plugins"));
        for (const QString& addOn : addOns)
            QFile::copy(addOn,
                        root.path() + QStringLiteral("/Plugins/") + QFileInfo(addOn).fileName());
        qputenv("KORAL_RACK_QX_ROOT", QFile::encodeName(root.path()));
        const Y_GUID none(0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);
        host = new CompIMPInitialise_vst_rack_qx(nullptr, none, false);
        host->createMemAPI();
    }
    ~EffectInstall() {
        host->Release();
        qunsetenv("KORAL_RACK_QX_ROOT");
    }
    J5VIMemAPI_vst_rack_qx* hostApi() const {
        return dynamic_cast<J5VIMemAPI_vst_rack_qx*>(host->memapi());
    }

    QTemporaryDir root;
    CompIMPInitialise_vst_rack_qx* host = nullptr;
};

// A test's clock for the effect windows, stepped by the test.
class SteppedClock : public YJ5VClock {
public:
    std::uint64_t elapsedMs() const override { return now; }
    std::uint64_t now = 1000;
};

// The editor host with the tests' effect loaded and its memory API on the MIDI transport to
// the simulated instrument, online, with a shown host view (1014 × 679 main widget) on the
// offscreen platform. Effect windows open as the main editor's effect pages open them.
class EffectHostFixture : public EffectInstall, public console_test::WireFixture {
protected:
#ifdef KRQX_TEST_EFFECT_ADDON
    EffectHostFixture() : EffectHostFixture({QStringLiteral(KRQX_TEST_EFFECT_ADDON)}) {}
#endif
    explicit EffectHostFixture(const QStringList& addOns)
        : EffectInstall(addOns), console_test::WireFixture([this] {
              J5VIMemAPI_vst_rack_qx* device = hostApi();
              if (device)
                  device->AddRef();
              return device;
          }) {
        ui = host->userInterfaceServer();
        view.emplace(host, ui);
        top = view->top;
        bar = view->bar;
        main = view->main;
        goOnline();
    }

    // The window of editor index (1 voice insertion, 2 A/D insertion, 3 master, 4 reverb,
    // 5 chorus), opened by the add-on's class id.
    ZlmEditor* open(int index, bool show = true) {
        return open(kTestEffectGuidText, index, show);
    }
    // The window of editor index of the add-on with that class id.
    ZlmEditor* open(const char* guidText, int index, bool show = true) {
        QWidget* window = nullptr;
        ui->CS_openEditor(QUuid(QString::fromLatin1(guidText)), index, &window, nullptr, show);
        return dynamic_cast<ZlmEditor*>(window);
    }
    static TestEffectLayout* layoutOf(ZlmEditor* window) {
        return dynamic_cast<TestEffectLayout*>(window->guiEditor());
    }
    // Fires the window's 30 ms tick once.
    static void tick(ZlmEditor* window) {
        QTimerEvent event(window->tickTimerId());
        QCoreApplication::sendEvent(window, &event);
    }
    // The parameter changes the instrument has got so far at a block's address (its high and
    // middle bytes).
    std::vector<console_test::Bytes> parameterChangesAt(unsigned char high, unsigned char middle) {
        std::vector<console_test::Bytes> out;
        for (const console_test::Bytes& m : instrument.messages())
            if (m.size() == 11 && m[4] == 0x03 && m[5] == high && m[6] == middle)
                out.push_back(m);
        return out;
    }
    // The instrument sends its message for memory-API index; waits until the window's effect
    // holds value there. A value the window already holds shows nothing, so the instrument then
    // sends a master volume that the editor does not hold (no effect window shows it): its
    // messages arrive in order, so the message has landed once the volume has, and it cannot
    // land later in the middle of the test's next gesture.
    void instrumentSends(ZlmEditor* window, const console_test::Bytes& message, int index,
                         int value) {
        const std::int64_t tag = window->storage()->J5VIndexToHPXIndex(index);
        ASSERT_TRUE(instrumentSendsInOrder(message)) << index;
        ASSERT_TRUE(runEventsUntil([&] {
            return window->storage()->GetZKitValue(tag) == static_cast<float>(value);
        })) << index;
    }
    int undoSteps() {
        int steps = 0;
        while (api->MAPI_performUndoRedo(true) == S_OK)
            ++steps;
        return steps;
    }

    CUserInterfaceServer* ui = nullptr;
    std::optional<host_test::HostView> view;
    QPointer<QWidget> top;
    QMenuBar* bar = nullptr;
    QWidget* main = nullptr;
};

} // namespace effect_test

namespace effect_test {

// Mouse events as Qt delivers them to the window.
inline void sendMouse(QWidget* window, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {}) {
    QMouseEvent event(type, QPointF(at), window->mapToGlobal(QPointF(at)), button, buttons,
                      modifiers);
    QCoreApplication::sendEvent(window, &event);
}

// A press at from, moves through the points, a release at the last.
inline void drag(QWidget* window, const QPoint& from, std::initializer_list<QPoint> through,
                 Qt::KeyboardModifiers modifiers = {}) {
    sendMouse(window, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
    QPoint last = from;
    for (const QPoint& p : through) {
        sendMouse(window, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, modifiers);
        last = p;
    }
    sendMouse(window, QEvent::MouseButtonRelease, last, Qt::LeftButton, Qt::NoButton, modifiers);
}

// A press and a release at one point.
inline void click(QWidget* window, const QPoint& at) {
    sendMouse(window, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(window, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

inline QPoint centreOf(const YRect& r) {
    return {static_cast<int>((r.left + r.right) / 2), static_cast<int>((r.top + r.bottom) / 2)};
}

} // namespace effect_test
