#include "transport/MIDIPortNumbers.h"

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
    // Only the number ends at a ';': a port's name may hold any (JACK allows it), and is kept
    // whole.
    const qsizetype cut = text.indexOf(QLatin1Char(';'));
    return cut < 0 ? QString() : text.mid(cut + 1);
}
