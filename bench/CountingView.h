#pragma once

#include "memapi/IMemAPI.h"
#include "memapi/TMemProxy_vst_rack_qx.h"

#include <QObject>

namespace krqx::bench {

// A view of one parameter that reads the value it is told of and counts the calls. Its maker
// binds it; connecting registers it under its address.
class CountingView : public QObject, public TMemProxy_vst_rack_qx {
public:
    void process(const unsigned char*, int, unsigned int) override {
        last = memApi->MAPI_getIndParam(element(), param(), channel(), false, nullptr);
        ++calls;
    }
    void connectMemAPI() override {
        memApi->MAPI_registerObserver(this, IMemAPI::observerKey(element(), param(), channel()),
                                      nullptr);
    }

    int last = -1;
    long calls = 0;
};

} // namespace krqx::bench
