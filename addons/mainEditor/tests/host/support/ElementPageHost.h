#pragma once

#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"

#include <vector>

namespace main_editor_test {

// The host with the main editor over the simulated instrument, and what the memory API sends it
// for an element page's parameters.
class ElementPageHost : public PlainHost {
protected:
    using Bytes = console_test::Bytes;

    // The messages the memory API sends for the proxy's parameter set to value: the parameter
    // change, after the part it is for where its address names none.
    std::vector<Bytes> messagesFor(const TMemProxy_vst_rack_qx& proxy, int value) {
        instrument.forget();
        api->MAPI_setIndParam(proxy.element(), proxy.param(), proxy.channel(), value,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        EXPECT_TRUE(instrument.waitForMessages(1))
            << proxy.namedAddress().toStdString() << " element " << proxy.element() << " to "
            << value;
        if (!instrument.messages().empty() && isPartSetControl(instrument.messages().back()))
            EXPECT_TRUE(instrument.waitForMessages(2));
        const std::vector<Bytes> sent = instrument.messages();
        instrument.forget();
        return sent;
    }
    static bool isPartSetControl(const Bytes& message) {
        return message.size() > 5 && message[5] == 0x0D;
    }
    // The three address bytes of a parameter change.
    static Bytes addressIn(const Bytes& message) {
        if (message.size() < 8)
            return {};
        return Bytes(message.begin() + 5, message.begin() + 8);
    }
};

} // namespace main_editor_test
