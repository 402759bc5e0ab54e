/*
 * Splits a list entry at its colons, so "35:Up" gives code 35 and name "Up".
 */
#include "addons/mainEditor/libraries/LibraryEntryText.h"

#include <QStringList>

LibraryEntryText LibraryEntryText::parse(const QString& text, const QString& noName) {
    // Even an empty text yields one part, so last() always has an element.
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    LibraryEntryText entry;
    entry.name = parts.last().isEmpty() ? noName : parts.last();
    if (parts.size() > 1)
        entry.code = parts.first().toUInt(&entry.hasCode, 10);
    return entry;
}
