#include "console/ports/LinuxPortName.h"

#include <QRegularExpression>

namespace {

// The USB product name the instrument's driver gives the device and each of its ports.
const QString kModel = QStringLiteral("KORAL-R QX");

const QRegularExpression kSequencerName(QStringLiteral("^KORAL-R QX MIDI ([1-4])$"));
const QRegularExpression
    kA2jName(QStringLiteral("^a2j (KORAL-R QX (\\[[0-9]+\\])) \\((capture|playback)\\): "
                            "KORAL-R QX MIDI ([1-4])$"));
// The device part may hold ":" (the USB path does): the port's part is the last one.
const QRegularExpression
    kPipeWireName(QStringLiteral("^Midi-Bridge (.+):\\((capture|playback)_[0-9]+\\) "
                                 "KORAL-R QX MIDI ([1-4])$"));
// The device part of PipeWire's names: the sequencer client's name, with the card number when
// the card's long name could not be read, or the long name ("<maker> <product> at <USB path>,
// <speed> speed", every "," and "." turned into "-").
const QRegularExpression kPipeWireClient(QStringLiteral("^KORAL-R QX(?: ([0-9]+))?$"));
const QRegularExpression kPipeWireLongName(
    QStringLiteral("^(?:.+ )?KORAL-R QX at (.+?)(?:- (?:low|full|high|super) speed(?: plus)?)?$"));
const QRegularExpression kShownName(QStringLiteral("^KORAL-R QX(?: (.+))? (In|Out) ([1-4])$"));
const QRegularExpression
    kEarlierDeviceName(QStringLiteral("^(KORAL-R QX (?:\\[[0-9]+\\]|[0-9]+)) KORAL-R QX$"));
const QRegularExpression kPlaceNumber(QStringLiteral("^\\[?([0-9]+)\\]?$"));

LinuxPortName::Direction directionOf(const QString& word) {
    return word == QLatin1String("capture") ? LinuxPortName::Direction::In
                                            : LinuxPortName::Direction::Out;
}

} // namespace

std::optional<LinuxPortName> LinuxPortName::parse(const QString& name) {
    // Nearly every port of a computer is another device's: one search tells.
    if (!name.contains(kModel))
        return std::nullopt;
    if (const auto m = kSequencerName.match(name); m.hasMatch())
        return LinuxPortName{kModel, {}, Direction::Unnamed, m.captured(1).toInt()};
    if (const auto m = kA2jName.match(name); m.hasMatch())
        return LinuxPortName{QStringLiteral("a2j ") + m.captured(1), m.captured(2),
                             directionOf(m.captured(3)), m.captured(4).toInt()};
    const auto m = kPipeWireName.match(name);
    if (!m.hasMatch())
        return std::nullopt;
    const QString client = m.captured(1);
    LinuxPortName port{QStringLiteral("Midi-Bridge ") + client,
                       {},
                       directionOf(m.captured(2)),
                       m.captured(3).toInt()};
    if (const auto c = kPipeWireClient.match(client); c.hasMatch())
        port.place = c.captured(1);
    else if (const auto l = kPipeWireLongName.match(client); l.hasMatch())
        port.place = l.captured(1);
    else
        return std::nullopt;
    return port;
}

std::optional<LinuxPortName> LinuxPortName::parseStored(const QString& name) {
    if (auto system = parse(name))
        return system;
    const auto m = kShownName.match(name);
    if (!m.hasMatch())
        return std::nullopt;
    const QString place = m.captured(1);
    return LinuxPortName{place.isEmpty() ? kModel : kModel + QLatin1Char(' ') + place, place,
                         m.captured(2) == QLatin1String("In") ? Direction::In : Direction::Out,
                         m.captured(3).toInt()};
}

QString LinuxPortName::deviceName() const {
    return place.isEmpty() ? kModel : kModel + QLatin1Char(' ') + place;
}

QString LinuxPortName::shown() const {
    switch (direction) {
    case Direction::Unnamed:
        return placeFree();
    case Direction::In:
        return deviceName() + QStringLiteral(" In ") + QString::number(port);
    case Direction::Out:
        return deviceName() + QStringLiteral(" Out ") + QString::number(port);
    }
    return placeFree();
}

QString LinuxPortName::placeFree() const {
    return kModel + QStringLiteral(" MIDI ") + QString::number(port);
}

int LinuxPortName::placeNumber() const {
    const auto m = kPlaceNumber.match(place);
    return m.hasMatch() ? m.captured(1).toInt() : 1;
}

QString LinuxPortName::currentDeviceName(const QString& stored) {
    const auto m = kEarlierDeviceName.match(stored);
    return m.hasMatch() ? m.captured(1) : stored;
}
