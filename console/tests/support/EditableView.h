#pragma once

#include "memapi/IMemAPI.h"
#include "memapi/TMemProxy_vst_rack_qx.h"
#include "memapi/TParamInfo.h"

#include <QDataStream>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace console_test {

// A parameter view that edits its value as a knob of the widget library does: up key, wheel
// turn and drag step it by one, a click by ten. Its copy writes one parameter info record, a
// reset writes the default and the alternative reset the minimum.
class EditableView : public QWidget, public TMemProxy_vst_rack_qx {
public:
    EditableView(IMemAPI* api, short element, short param, short channel) {
        memApi = api;
        setMemAPIaddress(element, param, channel);
        resize(40, 40);
    }

    int value() const {
        return memApi->MAPI_getIndParam(element(), param(), channel(), false, nullptr);
    }
    void setValue(int value) {
        memApi->MAPI_setIndParam(element(), param(), channel(), value, ~0u, IMemAPI::kPostNotify);
    }

    void process(const unsigned char* data, int operation, unsigned int) override {
        switch (operation) {
        case kCopy:
            TParamInfoWriter(*this, value(),
                             reinterpret_cast<QDataStream*>(const_cast<unsigned char*>(data)));
            break;
        case kReset:
            setValue(
                memApi->MAPI_getIndParamDefault(element(), param(), channel(), false, nullptr));
            break;
        case kResetAlternate:
            setValue(memApi->MAPI_getIndParamMin(element(), param(), channel(), nullptr));
            break;
        default:
            break;
        }
    }
    void connectMemAPI() override {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Up)
            setValue(value() + 1);
    }
    void wheelEvent(QWheelEvent*) override { setValue(value() + 1); }
    void mousePressEvent(QMouseEvent*) override { setValue(value() + 10); }
    void mouseMoveEvent(QMouseEvent*) override { setValue(value() + 1); }
};

} // namespace console_test
