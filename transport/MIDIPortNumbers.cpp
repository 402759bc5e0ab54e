#include "transport/MIDIPortNumbers.h"

#include <QStringList>

int portNumberOfMapText(const QString& text) {
    return text.section(QLatin1Char(';'), 0, 0).toInt();
}

QUuid identityOfPortNumber(const TMIDIPortMap& map, int number) {
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (portNumberOfMapText(it.value()) == number)
            return it.key();
    }
    return {};
}

QString portNameOfMapText(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return parts.size() > 1 ? parts.at(1) : QString();
}
