#include "console/maps/RegistrationFunctions.h"

#include "modelservice/ModelServiceIMemAPI_vst_rack_qx.h"

#include <QString>

namespace {

QString numbered(int number, const char* name) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')) + QLatin1String(name);
}

} // namespace

void addInsideValMapEx(ModelServiceIMemAPI_vst_rack_qx* api, const char* blockName,
                       const char* paramName, int elementBase, int param, int blockNumber,
                       int channel, int minimum, int maximum, int defaultValue) {
    if (!api || !blockName || !paramName)
        return;
    const QString paramText = QLatin1String(paramName);
    api->addInsideValMap(numbered(blockNumber, blockName), paramText,
                         static_cast<short>(elementBase + blockNumber), static_cast<short>(param),
                         static_cast<short>(channel), minimum, maximum, defaultValue);
    if (blockNumber == 0)
        api->addNamedAddressMap(QLatin1String(blockName), paramText,
                                static_cast<short>(elementBase), static_cast<short>(param));
}
