// The keyboard panel bound to the device memory API on the offscreen platform, as the main
// window keeps it: a mouse press and release on a key until both notes are written, a received
// note-on or note-off until the keyboard has repainted its key, and a part switch of the panel
// (its controls and controller-set notifiers rebound, one repaint). Reports the time and the
// heap allocations per change.
#include "addons/mainEditor/keyboard/Keyboard.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "bench/BoundForm.h"
#include "bench/TimedRun.h"
#include "widgets/common/PointerShift.h"

#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

class Panel {
public:
    Panel() {
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                              EditorValues::kOnlineInStep, ~0u, IMemAPI::kPostNotify);
        window.resize(1014, 109);
        panel->initialize(api);
        window.show();
        while (!(window.windowHandle() && window.windowHandle()->isExposed()))
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    ~Panel() {
        delete panel;
        api->Release();
        server->release();
    }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    krqx::bench::QuietMemAPI* api = new krqx::bench::QuietMemAPI;
    MainEditorIEditorExtensions_vst_rack_qx window;
    Keyboard* panel = new Keyboard(&window, &window);
};

void BM_KeyPressToWrittenNotes(benchmark::State& state) {
    Panel keys;
    CKeyboard* keyboard = keys.panel->keyboardInstrument;
    QRect upper, lower;
    keyboard->getKeyRectangles(60, upper, lower);
    // Where the key is once the controls' pointer correction is applied.
    const QPointF point(lower.center() - kPointerShift);
    const QPointF global(keyboard->mapToGlobal(point.toPoint()));
    const long before = keys.api->messages;
    krqx::bench::measurePerChange(state, [&] {
        QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(keyboard, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(keyboard, &release);
    });
    if (keys.api->messages - before != 2 * static_cast<long>(state.iterations()))
        state.SkipWithError("a press and release did not write a note-on and a note-off");
}
BENCHMARK(BM_KeyPressToWrittenNotes);

// The panel's own part of a key press: the channel looked up and both notes written.
void BM_PanelWritesNotes(benchmark::State& state) {
    Panel keys;
    const long before = keys.api->messages;
    krqx::bench::measurePerChange(state, [&] {
        keys.panel->keyboardOn(60, 100);
        keys.panel->keyboardOff(60, 0);
    });
    if (keys.api->messages - before != 2 * static_cast<long>(state.iterations()))
        state.SkipWithError("the panel did not write a note-on and a note-off");
}
BENCHMARK(BM_PanelWritesNotes);

void BM_ReceivedNoteToLitKey(benchmark::State& state) {
    Panel keys;
    CKeyboard* keyboard = keys.panel->keyboardInstrument;
    bool on = false;
    krqx::bench::measurePerChange(state, [&] {
        on = !on;
        if (on)
            keys.panel->noteOnReceive(0, 64, 100);
        else
            keys.panel->noteOffReceive(0, 64, 0);
        QCoreApplication::sendPostedEvents();
        keyboard->repaint();
    });
    if (keyboard->isNoteOn(64) != on)
        state.SkipWithError("the received note did not reach its key");
}
BENCHMARK(BM_ReceivedNoteToLitKey);

void BM_PartSwitch(benchmark::State& state) {
    Panel keys;
    int part = 3;
    krqx::bench::measurePerChange(state, [&] {
        part = part == 3 ? 9 : 3;
        keys.panel->setPart(part);
    });
    if (keys.panel->currentPart() != part ||
        keys.panel->labelPart->text() != QString::number(part + 1))
        state.SkipWithError("the panel did not follow the part");
}
BENCHMARK(BM_PartSwitch);

} // namespace

BENCHMARK_MAIN();
