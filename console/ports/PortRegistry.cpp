#include "console/ports/PortRegistry.h"

#include "console/memapi/MemAPIConstants.h"

#include <QMutexLocker>

PortRegistry& PortRegistry::process() {
    static PortRegistry registry;
    return registry;
}

PortRegistry PortRegistry::snapshot() {
    QMutexLocker lock(&J5VMemAPIConstants::portMutex());
    return process();
}
