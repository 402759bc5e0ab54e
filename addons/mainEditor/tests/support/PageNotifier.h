#pragma once

#include "memapi/CSimpleNotifier_vst_rack_qx.h"

#include <gtest/gtest.h>

// The page's own notifier on a named address; a test failure when it has none.
inline CSimpleNotifier* pageNotifier(const QObject& page, const char* address) {
    for (CSimpleNotifier* n : page.findChildren<CSimpleNotifier*>())
        if (n->namedAddress() == QLatin1String(address))
            return n;
    ADD_FAILURE() << address;
    return nullptr;
}
