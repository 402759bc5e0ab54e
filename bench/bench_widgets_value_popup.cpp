// Value controls bound by the device memory API to a part's volume, on windows of the offscreen
// platform: opening the list window of a value popup whose 128 names come from the memory API,
// painting it and closing it again; and one change of the volume received from the instrument
// until the label display and the text slider bound to it have rebuilt their pictures and
// painted them. Reports the time and the heap allocations per opening and per change.
#include "bench/CountingMemAPI.h"
#include "bench/TimedRun.h"
#include "console/maps/EditorValues.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/popups/CVPopupPrivatePopup.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CTextSlider.h"

#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

using namespace EditorValues;
using krqx::bench::CountingMemAPI;

constexpr short kPart = 3;
const QString kVolume = QStringLiteral("FEkMultiPartParam8/kVolume");

class ValueControlsRoad {
public:
    ValueControlsRoad() {
        api->MAPI_setIndParam(kEditorState, kOnline, 0, kOnlineInStep, ~0u, IMemAPI::kPostNotify);
        window.setGeometry(0, 0, 300, 300);
        popup = new CVPopup(&window);
        popup->setGeometry(60, 150, 126, 17);
        popup->setProperty("selectRect", QRect(0, 3, 107, 11));
        popup->setProperty("spinRect", QRect(109, 0, 17, 17));
        popup->setProperty("popupGeometry", QRect(-2, -75, 129, 173));
        popup->setProperty("popupBackgroundColor", QColor(0, 0, 0));
        popup->setProperty("oddLineColor", QColor(31, 31, 31));
        popup->setProperty("evenLineColor", QColor(58, 58, 58));
        popup->setProperty("selectBackgroundColor", QColor(255, 102, 0));
        popup->setNamedAddress(kVolume);
        label = new CLabelDisplay(&window);
        label->setGeometry(10, 10, 50, 13);
        label->setBackgroundColor(QColor(0, 0, 0));
        label->setNamedAddress(kVolume);
        slider = new CTextSlider(&window);
        slider->setGeometry(10, 30, 50, 13);
        slider->setNamedAddress(kVolume);
        api->MAPI_assignServerPart(&window, kPart);
        window.show();
        runEventsUntil(
            [this] { return window.windowHandle() && window.windowHandle()->isExposed(); });
        // The editor's own message for the volume, received back later with other values.
        slider->setValue(1);
        std::memcpy(message, api->last, sizeof message);
        length = api->lastLength;
    }
    ~ValueControlsRoad() {
        delete popup;
        delete label;
        delete slider;
        api->Release();
        server->release();
    }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    CountingMemAPI* api = new CountingMemAPI;
    QWidget window;
    CVPopup* popup = nullptr;
    CLabelDisplay* label = nullptr;
    CTextSlider* slider = nullptr;
    unsigned char message[CountingMemAPI::kLongestMessage] = {};
    int length = 0;
};

void BM_OpenAndCloseBoundPopupList(benchmark::State& state) {
    ValueControlsRoad road;
    const long messagesBefore = road.api->messages;
    long opened = 0;
    krqx::bench::measurePerChange(state, [&] {
        road.popup->popupOpen(false, true);
        road.popup->listWindow()->repaint();
        opened += road.popup->isOpen() ? 1 : 0;
        road.popup->popupClose();
    });
    CVPopupPrivatePopup_vst_rack_qx* list = road.popup->listWindow();
    if (!road.popup->connected || opened != static_cast<long>(state.iterations()) || !list ||
        list->isVisible() || list->itemTexts().size() != 128 ||
        road.api->messages != messagesBefore)
        state.SkipWithError("the list did not open with the memory API's names, or sent");
}
BENCHMARK(BM_OpenAndCloseBoundPopupList);

void BM_ModelChangeToRepaintedLabelAndTextSlider(benchmark::State& state) {
    ValueControlsRoad road;
    const long messagesBefore = road.api->messages;
    unsigned char value = 1;
    krqx::bench::measurePerChange(state, [&] {
        value = static_cast<unsigned char>(value < 127 ? value + 1 : 0);
        road.message[road.length - 2] = value;
        road.api->MAPI_receiveMIDI(road.length, road.message);
        road.label->repaint();
        road.slider->repaint();
    });
    QString text;
    road.slider->stringForValue(value, text);
    if (road.length < 9 || road.slider->value() != value || road.slider->currentText() != text ||
        road.label->shownText() != text || road.label->doubleBufferUpdate() ||
        road.slider->doubleBufferUpdate() || road.api->messages != messagesBefore)
        state.SkipWithError("a change did not reach the label and the slider, or was sent back");
}
BENCHMARK(BM_ModelChangeToRepaintedLabelAndTextSlider);

} // namespace

BENCHMARK_MAIN();
