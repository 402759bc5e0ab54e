#pragma once

#include "addons/mainEditor/tests/support/PageFixture.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <QCoreApplication>

// A part page made as the part tree makes it (initialised, then bound to kPart), with helpers
// that change a parameter as the instrument or another view would.
template <class Page> class PartPageFixtureOf : public PageFixtureOf<Page> {
protected:
    static constexpr int kPart = 4;

    void bind(int part = kPart) {
        this->page->initialize(this->api);
        this->page->setPart(part);
        QCoreApplication::processEvents();
    }
    // Sets the parameter a bound control or notifier follows.
    void setParameter(const TMemProxy_vst_rack_qx& proxy, int value) {
        this->api->MAPI_setIndParam(proxy.element(), proxy.param(), proxy.channel(), value,
                                    this->api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        QCoreApplication::processEvents();
    }
    int parameter(const TMemProxy_vst_rack_qx& proxy) const {
        return this->api->MAPI_getIndParam(proxy.element(), proxy.param(), proxy.channel(), false,
                                           nullptr);
    }
    // The page's own notifier on a named address.
    CSimpleNotifier* notifier(const char* address) const {
        for (CSimpleNotifier* n : this->page->template findChildren<CSimpleNotifier*>())
            if (n->namedAddress() == QLatin1String(address))
                return n;
        ADD_FAILURE() << address;
        return nullptr;
    }
    // The data bytes of the messages written by edit, each without its value byte.
    template <class Edit> std::vector<console_test::RecordingMemAPI::Bytes> addressesOf(Edit edit) {
        this->api->written.clear();
        edit();
        std::vector<console_test::RecordingMemAPI::Bytes> out;
        for (auto message : this->api->written) {
            if (message.size() >= 3)
                message.erase(message.end() - 2);
            out.push_back(message);
        }
        return out;
    }
};
