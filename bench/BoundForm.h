#pragma once

#include "bench/QuietMemAPI.h"
#include "bench/TimedRun.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"
#include "widgets/frames/CBgFrame.h"

#include <QCoreApplication>
#include <QWindow>

// A form of bound controls on the offscreen platform, as the widget benchmarks drive them: the
// device memory API online, changes arriving as the instrument sends them.
namespace krqx::bench {

// A parameter change as the instrument sends it.
struct Change {
    unsigned char bytes[10] = {0xF0, 0x43, 0x10, 0x7F, 0x03, 0, 0, 0, 0, 0xF7};
    Change(const unsigned char* address, unsigned char mid) {
        bytes[5] = address[0];
        bytes[6] = mid;
        bytes[7] = address[2];
    }
};

class Form {
public:
    Form() {
        api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                              EditorValues::kOnlineInStep, ~0u, IMemAPI::kPostNotify);
        form.setGeometry(0, 0, 480, 160);
    }
    ~Form() {
        delete formWindow;
        api->Release();
        server->release();
    }
    void showAndBind(short part) {
        form.show();
        while (!(form.windowHandle() && form.windowHandle()->isExposed()))
            QCoreApplication::processEvents();
        api->MAPI_assignServerPart(&form, part);
        form.repaint();
    }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    QuietMemAPI* api = new QuietMemAPI;
    CBgFrame* formWindow = new CBgFrame;
    CBgFrame& form = *formWindow;
};

// Receives the change once per iteration with the values after first up to last and round again,
// each followed by a repaint of the widget, and reports what a change cost. Answers the value
// received last.
inline unsigned char measureReceivedChanges(benchmark::State& state, Form& road, Change& change,
                                            QWidget& widget, unsigned char first,
                                            unsigned char last) {
    unsigned char value = first;
    measurePerChange(state, [&] {
        value = static_cast<unsigned char>(value < last ? value + 1 : first);
        change.bytes[8] = value;
        road.api->MAPI_receiveMIDI(sizeof change.bytes, change.bytes);
        widget.repaint();
    });
    return value;
}

} // namespace krqx::bench
