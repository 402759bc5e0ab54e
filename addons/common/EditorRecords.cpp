#include "addons/common/EditorRecords.h"

#include <QCoreApplication>

TGP_Information* newEditorRecord(const Y_GUID& guid, const QString& title) {
    auto* record = new TGP_Information(
        QUuid(guid.Data1, guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1], guid.Data4[2],
              guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]));
    record->title = new QString(title);
    return record;
}

void setMenuItem(TGP_Information& record, const char* context, const char* menu, const char* item,
                 const char* shortcut, std::uint16_t group, std::uint16_t order,
                 std::uint16_t flags) {
    record.menuPath =
        new QString(QCoreApplication::translate(context, menu) + QStringLiteral("[/]") +
                    QCoreApplication::translate(context, item));
    if (shortcut != nullptr)
        record.shortcut = new QKeySequence(QString::fromLatin1(shortcut));
    record.menuOrder = group;
    record.menuSubOrder = order;
    record.flags |= flags;
}
