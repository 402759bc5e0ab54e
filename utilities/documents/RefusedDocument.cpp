#include "utilities/documents/RefusedDocument.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace NS_Utilities_vst_rack_qx {

QString refusedDocumentText(const QString& path) {
    return QCoreApplication::translate("RefusedDocument",
                                       "Different Kinds of Data!\n\n\"%1\" is damaged, or is not "
                                       "a file this editor can read.")
        .arg(QFileInfo(path).fileName());
}

QString refusedHostStateText() {
    return QCoreApplication::translate("RefusedDocument",
                                       "Different Kinds of Data!\n\nThe project's saved state of "
                                       "the editor is damaged, or is not a state this editor can "
                                       "read.");
}

} // namespace NS_Utilities_vst_rack_qx
