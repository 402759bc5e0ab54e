#pragma once

#include <QRecursiveMutex>
#include <QRegularExpression>
#include <QString>

// Texts and patterns shared by the device memory API's operations.
namespace J5VMemAPIConstants {

// Below an instance's base path: the factory contents and the user template.
inline constexpr const char* kPresetPath = "/Preset";
inline constexpr const char* kUserTemplatePath = "/UserTemplate";
// The editor's own settings (user scope), which keep the preferences between sessions.
inline constexpr const char* kSettingsOrganisation = "Orvane";
inline constexpr const char* kSettingsApplication = "KoralRackQxEditor";
// What a port whose identity no list holds is called.
inline constexpr const char* kUnknownPortName = "<unknown port name>";
// Prefixes of the insertion effects' destinations in display strings.
inline constexpr const char* DestinationInsAPrefix = "InsA ";
inline constexpr const char* DestinationInsBPrefix = "InsB ";

// The process's port mutex: it guards the registry of ports in use and the list of instances
// that wait for a port. Recursive; always taken after an instance's API mutex, never before.
QRecursiveMutex& portMutex();

// Patterns, matched against a whole text (QRegularExpression::anchoredPattern is applied by
// matchesWhole); case-sensitive, so an extension matches all upper or all lower case only.
// The network bus's first port of the instrument.
const QRegularExpression& FWhBusPort1Name();
// The file kinds voices are imported from.
const QRegularExpression& kKoralQxEditorFile();
const QRegularExpression& kKoralRackQxEditorFile();
const QRegularExpression& kKoralQxHardwareFile();
const QRegularExpression& kKoralVtVCEFile();
const QRegularExpression& kKoralVtMPEFile();
const QRegularExpression& kKoralRackVtVCEFile();
const QRegularExpression& kKoralRackVtMPEFile();
// A host audio port of the instrument: optional unit number, then the port's own name.
const QRegularExpression& kProductAudioPortNameRE();

// Whether the pattern matches all of text.
bool matchesWhole(const QRegularExpression& pattern, const QString& text);

} // namespace J5VMemAPIConstants
