#include "console/memapi/ModulePath.h"

#include "utilities/ModuleLocation.h"

#include <QDir>

QString GetModulePath() {
    return QDir(NS_Utilities_vst_rack_qx::moduleLocation(nullptr)).path();
}
