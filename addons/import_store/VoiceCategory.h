#pragma once

#include <QString>
#include <QStringList>

class J5VIMemAPI_vst_rack_qx;

// One of the two category codes of a voice entry ("code:code:name") with its names, as the import
// and store lists show them. A code's main category is code / 16, its sub-category code mod 16;
// main category 16 (codes 256 to 271) means that none is assigned. A missing code (no piece
// before the name, or a piece that is no number) has the names given for it and compares as the
// code 16.
struct VoiceCategory {
    static constexpr unsigned int kMissingCode = 16;
    unsigned int code = kMissingCode;
    QString main;
    QString sub;

    bool unassigned() const { return code / 16 == 16; }
    // The category of pieces[at]: the pieces of an entry split at ':', the last one the name.
    static VoiceCategory of(const J5VIMemAPI_vst_rack_qx& api, const QStringList& pieces, int at,
                            const QString& none);
    // Whether the second category is shown beside the first: assigned and another code.
    static bool distinct(const VoiceCategory& first, const VoiceCategory& second) {
        return !second.unassigned() && second.code != first.code;
    }
};
