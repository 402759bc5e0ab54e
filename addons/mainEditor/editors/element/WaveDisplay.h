#pragma once

#include <QString>

#include <optional>

class CSimpleNotifier;
class J5VIMemAPI_vst_rack_qx;

// The four texts of an element's waveform row. A name query that fails leaves its text empty.
struct WaveLabels {
    QString bank;
    QString category;
    QString number;
    QString name;

    // Reads the bank name and the full waveform name from the memory API and splits the latter.
    static WaveLabels read(const J5VIMemAPI_vst_rack_qx& api, unsigned bank, unsigned number);
    // The same for the values of the bank and number notifiers; nothing while either of them
    // knows no value yet (its placeholder is no waveform).
    static std::optional<WaveLabels> read(const J5VIMemAPI_vst_rack_qx& api,
                                          const CSimpleNotifier* bank,
                                          const CSimpleNotifier* number);
    // Splits a full name "code:name": the name proper after the last colon, the category of
    // (code >> 4) before it (empty for an unknown index, "--" when there is no colon).
    void splitName(const J5VIMemAPI_vst_rack_qx& api, const QString& fullName);
    // The information text under heading: category, "bank : number" and name, each indented.
    QString infoMessage(const QString& heading) const;
};

// The first line of an element's information text: the element, or the drum key by note name
// and octave, preceded by the part in multi mode.
QString elementHeading(bool voiceMode, bool drum, int part, int element);
