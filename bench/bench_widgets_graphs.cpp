// Notes received from the instrument until the on-screen keyboard has marked them, rebuilt its
// picture and painted it on its window (the offscreen platform's): a note-on, then its note-off,
// each a change. The keyboard is measured at the panel's width and at twice it, since the
// cost must not grow with the picture. Reports the time and heap allocations per change.
#include "bench/TimedRun.h"
#include "testsupport/QtTestApplication.h"
#include "widgets/keyboards/CKeyboard.h"

#include <QCoreApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

void BM_ReceivedNoteToRepaintedKeyboard(benchmark::State& state) {
    QApplication& application = testApplication();
    (void)application;
    QWidget window;
    window.setGeometry(0, 0, static_cast<int>(state.range(0)) + 20, 80);
    auto* keyboard = new CKeyboard(&window);
    keyboard->setGeometry(0, 0, static_cast<int>(state.range(0)), 59);
    keyboard->setNoteNumMin(21);
    keyboard->setNoteNumMax(108);
    keyboard->setOctaveWidth(91);
    keyboard->setWhiteKeySize(QSize(13, 55));
    keyboard->setBlackKeySize(QSize(10, 32));
    keyboard->pushKeyColor = QColor(0, 255, 255);
    window.show();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()))
        QCoreApplication::processEvents();
    window.repaint();
    int note = 21;
    bool on = true;
    krqx::bench::measurePerChange(state, [&] {
        if (on) {
            keyboard->receiveNoteOn(0, note, 100);
        } else {
            keyboard->receiveNoteOff(0, note, 0);
            note = note < 108 ? note + 1 : 21;
        }
        on = !on;
        // The repaint the reception asked for runs here, as the event loop would run it.
        QCoreApplication::processEvents();
        keyboard->repaint();
    });
    if (keyboard->doubleBufferUpdate())
        state.SkipWithError("a note did not reach the keyboard's picture");
}
BENCHMARK(BM_ReceivedNoteToRepaintedKeyboard)->Arg(677)->Arg(1354);

} // namespace

BENCHMARK_MAIN();
