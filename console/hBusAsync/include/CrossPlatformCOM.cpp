#include "console/hBusAsync/include/CrossPlatformCOM.h"

#include "platform/plugin/PlugInService.h"
#include "utilities/ComFunctions.h"

#include <cstdlib>
#include <cstring>

IUnknown* CreateIUnknown(const Y_GUID& type, const Y_GUID& factory) {
    return PlugInService::instanceCreate(NS_Utilities_vst_rack_qx::cfuuidBytes(factory),
                                         NS_Utilities_vst_rack_qx::cfuuidBytes(type));
}

unsigned short* CreateOLEString(const unsigned short* text, int count) {
    if (count < 0 || (count > 0 && !text))
        return nullptr;
    auto* copy =
        static_cast<unsigned short*>(std::malloc((static_cast<std::size_t>(count) + 1) * 2));
    if (!copy)
        return nullptr;
    if (count > 0)
        std::memcpy(copy, text, static_cast<std::size_t>(count) * 2);
    copy[count] = 0;
    return copy;
}

int InterlockedIncrement(int* value) {
    return InterlockedExchangeAdd(value, 1) + 1;
}

int InterlockedDecrement(int* value) {
    return InterlockedExchangeAdd(value, -1) - 1;
}
