#pragma once

#include "memapi/IMemAPI.h"
#include "memapi/TMemProxy_vst_rack_qx.h"
#include "memapi/TMemSilentHelper.h"

#include <QThread>
#include <QWidget>

#include <functional>
#include <vector>

// A parameter view as the widget library makes them: a widget with a proxy that observes its
// own address. Every process call is recorded with the value it read and its thread.
class TestView : public QWidget, public TMemProxy_vst_rack_qx {
public:
    struct Call {
        int operation;
        int value;
        QThread* thread;
        bool silent;
    };

    TestView(IMemAPI* api, short element, short param, short channel) {
        memApi = api;
        setMemAPIaddress(element, param, channel);
    }

    // Binds as the memory API's binding would: connected and registered under the address.
    void bind() {
        connected = true;
        connectMemAPI();
    }

    void process(const unsigned char*, int operation, unsigned int) override {
        TMemSilentHelper silence(silentCount, operation);
        const int value =
            memApi ? memApi->MAPI_getIndParam(element(), param(), channel(), false, nullptr) : 0;
        calls.push_back({operation, value, QThread::currentThread(), silentCount != 0});
        if (onProcess)
            onProcess(*this);
    }
    void connectMemAPI() override {
        if (memApi && connected && memAPIReady())
            memApi->MAPI_registerObserver(this, IMemAPI::observerKey(element(), param(), channel()),
                                          nullptr);
    }
    bool disableAutoHide() const override { return keepVisible; }

    std::vector<Call> calls;
    std::function<void(TestView&)> onProcess;
    bool keepVisible = false;
};
