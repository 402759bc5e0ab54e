#pragma once

#include "console/types/VstIVstConnect.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>
#include <vector>

class IPrefsQuery;

// The host's audio ports as the editor orders and assigns them. An own port is an output of an
// instance of this plug-in, named "KORAL-RACK QX", an optional instance number ("(2)" or " 2"),
// a blank and the port's own name; every other name belongs to the host.
namespace HostAudioPorts {

inline constexpr int kOutputCount = 16;
inline constexpr const char* kNotAssigned = "Not Assigned";
// The preferences keep output i's port identifier under this id + i.
inline constexpr int kOutputPreference = 542;

// The port names of one instance in the order of the plug-in's outputs.
inline constexpr std::array<const char*, kOutputCount> kAudioPortNumberTable = {
    "Main L", "Main R", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"};

// What a port name tells: whether it is an own port, and then its instance (1 when the name
// carries none) and its output (the position in kAudioPortNumberTable, kOutputCount for a name
// outside it). An instance number too large for an int reads as the largest int.
struct OwnPort {
    bool own = false;
    int instance = 0;
    int position = kOutputCount;
    QString portName;
};
OwnPort parseOwnPort(const QString& name);

using AudioPortTable = std::array<VSTiAudioPort::AudioPortInfo, kOutputCount>;

// The record that marks an unassigned output and leads every sorted list.
VSTiAudioPort::AudioPortInfo notAssigned();

// The host's ports with the "Not Assigned" record first, then the own ports by instance and
// output, then the others in the host's order. Empty for no list.
QList<VSTiAudioPort::AudioPortInfo>
sortedAudioPorts(const std::vector<VSTiAudioPort::AudioPortInfo>* list);

// The ports of one instance onto the outputs of the same name. list is a sorted list; the
// instance is the one of reference (a port name), 1 when that is no own port. With a filter,
// only ports whose names contain it are taken. Every output starts as record 0 of the list; 0
// when one output was assigned, 1 when none was. The list must hold at least one record.
int assignOutputs(const QList<VSTiAudioPort::AudioPortInfo>& list, const QString& reference,
                  const QString& filter, AudioPortTable& table);

// The index of the host port that a stored identifier names, or -1 (also for no list). An
// identifier that no port carries exactly is compared by its last part (behind the last "|"),
// with a trailing " - 12" read as " 12", since hosts rename their ports that way between runs.
int findPortByIdentifier(const std::vector<VSTiAudioPort::AudioPortInfo>* list,
                         const QString& identifier);
// The same over any contiguous list of ports (a dialog's own copy of the list, unconverted).
int findPortByIdentifier(std::span<const VSTiAudioPort::AudioPortInfo> list,
                         const QString& identifier);
// The same, keeping the list's identifiers in the form an inexact look-up compares them in: the
// first look-up that needs them fills normalised, the next ones over that list read it (the
// memory API and a dialog find sixteen stored choices in one list). Whoever changes the list
// empties it.
int findPortByIdentifier(std::span<const VSTiAudioPort::AudioPortInfo> list,
                         const QString& identifier, std::optional<QStringList>& normalised);

// The identifiers to connect the outputs to, as the output preferences name them: a stored
// identifier the host no longer offers, or none stored, leaves its output unconnected (empty).
using OutputIdentifiers = std::array<std::string, kOutputCount>;
OutputIdentifiers outputsFromPreferences(const std::vector<VSTiAudioPort::AudioPortInfo>& list,
                                         const IPrefsQuery& prefs);
// The identifiers as the plug-in side takes them; valid while outputs lives.
std::array<const char*, kOutputCount> identifierTexts(const OutputIdentifiers& outputs);

} // namespace HostAudioPorts

// The order of two port names: negative when a comes first, positive when b does, 0 when the
// two keep their order (own ports before all others, by instance, then by output).
int compareAudioPort(const QString& a, const QString& b);
