// The words of the question a start asks before it sends: built from what the editor holds of
// each group it would send, so that they are true in every state of the editor.
#include "addons/sync/syncdialog/SendQuestion.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using Holding = SyncConsent::Holding;
using Report = SyncConsent::Report;

QString tr(const char* text) {
    return QCoreApplication::translate("SendQuestion", text);
}

// How the question names each bank of the voices group.
constexpr std::array<const char*, SyncConsent::kBankCount> kBankNames = {
    QT_TRANSLATE_NOOP("SendQuestion", "the voices of Normal User 1"),
    QT_TRANSLATE_NOOP("SendQuestion", "the voices of Normal User 2"),
    QT_TRANSLATE_NOOP("SendQuestion", "the voices of Normal User 3"),
    QT_TRANSLATE_NOOP("SendQuestion", "the drum voices of Drum User"),
    QT_TRANSLATE_NOOP("SendQuestion", "the favourite marks of the preset voices"),
};

// What the editor holds of a piece, as the question says it.
QString holdingText(Holding holding) {
    switch (holding) {
    case Holding::Initial:
        return tr("the editor's initial data, nothing of yours");
    case Holding::Instruments:
        return tr("the KORAL-RACK QX's own, from a synchronisation that failed part-way");
    case Holding::Musicians:
        return tr("yours");
    case Holding::WithoutData:
        return tr("left by a transfer that failed playing voices of the editor's library, "
                  "not what the editor held");
    }
    return {};
}

// "Pan", "Pan and Volume", "Pan, Volume, Cutoff and 2 more".
QString namesText(const std::vector<std::string>& names, int count) {
    QStringList list;
    // The model's names come padded to their field's width.
    for (const std::string& name : names)
        if (const QString word = QString::fromStdString(name).simplified(); !word.isEmpty())
            list << word;
    const int more = count - static_cast<int>(list.size());
    if (more > 0)
        list << QCoreApplication::translate("SendQuestion", "%n more", nullptr, more);
    if (list.size() < 2)
        return list.join(QString());
    const QString last = list.takeLast();
    return list.join(QStringLiteral(", ")) + tr(" and ") + last;
}

// What the editor holds of a piece, with the musician's edits of initial data said too: the
// edited values go, the rest of the piece is still the initial data.
QString editedText(Holding holding, const std::vector<std::string>& editNames, int count,
                   bool named = true) {
    if (holding != Holding::Initial || count == 0)
        return holdingText(holding);
    const QString names = namesText(editNames, count);
    if (!named || names.isEmpty())
        return tr("the editor's initial data with your changes");
    return (count == 1 ? tr("the editor's initial data with your change of %1")
                       : tr("the editor's initial data with your changes of %1"))
        .arg(names);
}

QString pieceText(const Report& report, SyncConsent::Piece piece, Holding holding) {
    const auto index = static_cast<std::size_t>(piece);
    const auto edited = [&](Holding held) {
        return editedText(held, report.editNames[index], report.edits[index].count,
                          piece != SyncConsent::FavoritesPiece);
    };
    if (holding != Holding::Initial || !report.placeholderVoices.test(index))
        return edited(holding);
    // The voice the musician chose is their choice, no edit of the initial data; what goes of
    // the piece is its own settings and the editor's placeholder of that voice.
    const Holding settings = report.settings[index];
    const QString own = settings == Holding::Initial && report.edits[index].count == 0
                            ? tr("the editor's initial data")
                            : edited(settings);
    return tr("%1, playing the voice you chose, whose data is the editor's placeholder, nothing "
              "of yours")
        .arg(own);
}

// What the editor holds of a piece of the global settings: a transfer that failed may have
// brought some of its values, the rest still what the piece held.
QString globalPieceText(const Report& report, int piece) {
    const auto index = static_cast<std::size_t>(piece);
    const QString held =
        pieceText(report, static_cast<SyncConsent::Piece>(piece), report.global[index]);
    if (!report.partlyInstruments.test(index))
        return held;
    return tr("partly the KORAL-RACK QX's own, from a synchronisation that failed part-way, the "
              "rest %1")
        .arg(held);
}

SyncConsent::Piece partPiece(std::size_t part) {
    return static_cast<SyncConsent::Piece>(SyncConsent::FirstPartPiece + static_cast<int>(part));
}

// "a", "a and b", "a, b and c".
QString listText(QStringList items) {
    if (items.size() < 2)
        return items.join(QString());
    const QString last = items.takeLast();
    return items.join(QStringLiteral(", ")) + tr(" and ") + last;
}

// "part 3", "parts 1-5", "parts 1, 3 and 6-16" (1-based, with one and many naming the things)
// for the numbers set in chosen.
QString runsText(std::span<const bool> chosen, const QString& one, const QString& many,
                 bool singular = true) {
    QStringList runs;
    int count = 0;
    const int size = static_cast<int>(chosen.size());
    for (int n = 0; n < size; ++n) {
        if (!chosen[static_cast<std::size_t>(n)])
            continue;
        int last = n;
        while (last + 1 < size && chosen[static_cast<std::size_t>(last + 1)])
            ++last;
        runs << (last == n ? QString::number(n + 1)
                           : QStringLiteral("%1\u2013%2").arg(n + 1).arg(last + 1));
        count += last - n + 1;
        n = last;
    }
    if (runs.isEmpty())
        return {};
    return (count == 1 && singular ? one : many) + listText(runs);
}

QString partsText(const std::array<bool, SyncConsent::kParts>& chosen, bool singular = true) {
    return runsText(chosen, tr("part "), tr("parts "), singular);
}

// The pieces of the global settings set in chosen: "the system settings, the controller
// assignments and micro tunings 1-3".
QString globalPiecesText(const SyncConsent::GlobalPieces& chosen) {
    QStringList pieces;
    if (chosen.test(SyncConsent::SystemSettings))
        pieces << tr("the system settings");
    if (chosen.test(SyncConsent::ControllerAssignments))
        pieces << tr("the controller assignments");
    std::array<bool, SyncConsent::kMicroTunings> tunings{};
    for (std::size_t t = 0; t < tunings.size(); ++t)
        tunings[t] = chosen.test(SyncConsent::FirstMicroTuning + t);
    const QString named = runsText(tunings, tr("micro tuning "), tr("micro tunings "));
    if (!named.isEmpty())
        pieces << named;
    return listText(pieces);
}

// The order in which a group's line tells its holdings: the musician's, the instrument's, then
// what would lose.
int rankOf(const QString& text) {
    return text == holdingText(Holding::Musicians)     ? 0
           : text == holdingText(Holding::Instruments) ? 1
           : text == holdingText(Holding::WithoutData) ? 2
           : text == holdingText(Holding::Initial)     ? 4
                                                       : 3;
}

// The current multi's pieces that would lose the instrument's own: its common settings and
// parts; empty for none.
QString lostMultiPieces(const Report& report) {
    std::array<bool, SyncConsent::kParts> chosen{};
    bool any = false;
    for (std::size_t part = 0; part < chosen.size(); ++part)
        any = (chosen[part] = SyncConsent::mustAsk(report.parts[part])) || any;
    QStringList pieces;
    if (SyncConsent::mustAsk(report.multiCommon))
        pieces << tr("the common settings");
    if (any)
        pieces << partsText(chosen);
    return pieces.join(tr(" and "));
}

// How the current multi's line names it: its mixing voices as its send carries them.
QString multiName(const Report& report) {
    std::array<bool, SyncConsent::kParts> sent{};
    for (std::size_t part = 0; part < sent.size(); ++part)
        sent[part] = report.mixingVoicesSent.test(part);
    if (report.mixingVoicesSent.none())
        return tr("the current multi (its common settings and its sixteen parts; its mixing "
                  "voices stay as they are)");
    if (report.mixingVoicesSent.all())
        return tr("the current multi (its common settings, its sixteen parts and their mixing "
                  "voices)");
    return tr("the current multi (its common settings, its sixteen parts and the mixing voices "
              "of %1; the other mixing voices stay as they are)")
        .arg(partsText(sent, false));
}

// The group's line: its name, then what the editor holds of it, piece by piece where they
// differ (parts that hold alike are told together).
QString multiLine(const Report& report) {
    std::vector<std::pair<QString, std::array<bool, SyncConsent::kParts>>> told;
    const auto tell = [&](const QString& text, int part) {
        auto found = std::find_if(told.begin(), told.end(),
                                  [&](const auto& entry) { return entry.first == text; });
        if (found == told.end()) {
            told.push_back({text, {}});
            found = told.end() - 1;
        }
        if (part >= 0)
            found->second[static_cast<std::size_t>(part)] = true;
    };
    const QString common = pieceText(report, SyncConsent::CommonPiece, report.multiCommon);
    tell(common, -1);
    for (std::size_t part = 0; part < report.parts.size(); ++part)
        tell(pieceText(report, partPiece(part), report.parts[part]), static_cast<int>(part));
    if (told.size() == 1)
        return multiName(report) + QStringLiteral(": ") + common;
    std::stable_sort(told.begin(), told.end(), [](const auto& a, const auto& b) {
        return rankOf(a.first) < rankOf(b.first);
    });
    QStringList lines;
    for (const auto& [text, parts] : told) {
        QStringList pieces;
        if (text == common)
            pieces << tr("the common settings");
        if (std::find(parts.begin(), parts.end(), true) != parts.end())
            pieces << partsText(parts);
        lines << pieces.join(tr(" and ")) + QStringLiteral(": ") + text;
    }
    return multiName(report) + QStringLiteral(": ") + lines.join(QStringLiteral("; "));
}

QString globalName(const Report& report) {
    return report.voiceMode ? tr("the global settings (master volume, controller assignments, "
                                 "master EQ, master effect and micro tunings)")
                            : tr("the global settings (master volume, controller assignments "
                                 "and micro tunings)");
}

// The global settings' line: what the editor holds of them, with every edit, where all their
// pieces hold data of one origin; else of each piece, pieces that hold alike told together.
QString globalLine(const Report& report) {
    if (report.partlyInstruments.none() &&
        std::all_of(report.global.begin(), report.global.end(),
                    [&](Holding piece) { return piece == report.global.front(); })) {
        std::vector<std::string> names;
        int count = 0;
        for (int piece = 0; piece < SyncConsent::kGlobalPieces; ++piece) {
            const auto index = static_cast<std::size_t>(piece);
            const auto& named = report.editNames[index];
            names.insert(names.end(), named.begin(), named.end());
            count += report.edits[index].count;
        }
        if (names.size() > static_cast<std::size_t>(SyncConsent::kEditsKept))
            names.resize(SyncConsent::kEditsKept);
        return globalName(report) + QStringLiteral(": ") +
               editedText(report.global.front(), names, count);
    }
    std::vector<std::pair<QString, SyncConsent::GlobalPieces>> told;
    for (int piece = 0; piece < SyncConsent::kGlobalPieces; ++piece) {
        const QString text = globalPieceText(report, piece);
        auto found = std::find_if(told.begin(), told.end(),
                                  [&](const auto& entry) { return entry.first == text; });
        if (found == told.end()) {
            told.push_back({text, {}});
            found = told.end() - 1;
        }
        found->second.set(static_cast<std::size_t>(piece));
    }
    std::stable_sort(told.begin(), told.end(), [](const auto& a, const auto& b) {
        return rankOf(a.first) < rankOf(b.first);
    });
    QStringList lines;
    for (const auto& [text, pieces] : told)
        lines << globalPiecesText(pieces) + QStringLiteral(": ") + text;
    return globalName(report) + QStringLiteral(": ") + lines.join(QStringLiteral("; "));
}

// The global settings' pieces that would lose the instrument's own (all of them named as the
// global settings); empty for none.
QString lostGlobalPieces(const Report& report) {
    SyncConsent::GlobalPieces lost;
    for (std::size_t piece = 0; piece < report.global.size(); ++piece)
        lost.set(piece, SyncConsent::mustAsk(report.global[piece]));
    return lost.all() ? tr("the global settings") : globalPiecesText(lost);
}

// What the editor holds of a bank: of a bank whose slots hold alike, that; else how many of
// them are the musician's or the instrument's own.
QString bankText(const Report& report, int bank) {
    const auto index = static_cast<std::size_t>(bank);
    const int count = SyncConsent::kSlots[index];
    const int own = report.ownSlots[index];
    if (bank == SyncConsent::PresetFavorites)
        return pieceText(report, SyncConsent::FavoritesPiece, report.banks[index]);
    if (own == 0 || own == count)
        return holdingText(report.banks[index]);
    return tr("%1 of its %2 voices yours, the others the editor's initial data, nothing of yours")
        .arg(own)
        .arg(count);
}

bool bankLoses(const Report& report, int bank) {
    const auto index = static_cast<std::size_t>(bank);
    return report.ownSlots[index] < SyncConsent::kSlots[index];
}

// The banks sent.
std::vector<int> banksSent(const Report& report) {
    std::vector<int> banks;
    for (int bank = 0; bank < SyncConsent::kBankCount; ++bank)
        if (report.banksSent.test(static_cast<std::size_t>(bank)))
            banks.push_back(bank);
    return banks;
}

void addVoicesLines(const Report& report, bool singleBanks, QStringList& lines, QStringList& lost) {
    const auto banks = banksSent(report);
    if (banks.empty())
        return;
    bool allAlike = true;
    for (int bank : banks)
        allAlike = allAlike && bankText(report, bank) == bankText(report, banks.front());
    bool allLost = true;
    for (int bank : banks)
        allLost = allLost && report.ownSlots[static_cast<std::size_t>(bank)] == 0;
    if (!singleBanks && allAlike) {
        lines << tr("the user voices and the favourites") + QStringLiteral(": ") +
                     bankText(report, banks.front());
    } else if (!singleBanks) {
        QStringList told;
        for (int bank : banks)
            told << tr(kBankNames[static_cast<std::size_t>(bank)]) + QStringLiteral(": ") +
                        bankText(report, bank);
        lines << tr("the user voices and the favourites") + QStringLiteral(": ") +
                     told.join(QStringLiteral("; "));
    } else {
        for (int bank : banks)
            lines << tr(kBankNames[static_cast<std::size_t>(bank)]) + QStringLiteral(": ") +
                         bankText(report, bank);
    }
    if (!singleBanks && allLost) {
        lost << tr("the user voices and the favourites");
        return;
    }
    for (int bank : banks) {
        if (!bankLoses(report, bank))
            continue;
        const auto index = static_cast<std::size_t>(bank);
        const int own = report.ownSlots[index];
        if (own == 0)
            lost << tr(kBankNames[index]);
        else
            lost << tr("%1 of %2").arg(SyncConsent::kSlots[index] - own).arg(tr(kBankNames[index]));
    }
}

} // namespace

QString SendQuestion::questionText(const Subject& subject) {
    const Report& report = subject.report;
    QStringList lines;
    QStringList lost;
    if (report.sent.test(SyncConsent::Global)) {
        lines << globalLine(report);
        const QString pieces = lostGlobalPieces(report);
        if (!pieces.isEmpty())
            lost << pieces;
    }
    if (report.sent.test(SyncConsent::Current) && report.voiceMode) {
        lines << tr("the current voice") + QStringLiteral(": ") +
                     pieceText(report, SyncConsent::VoicePiece, report.voice);
        if (SyncConsent::mustAsk(report.voice))
            lost << tr("the current voice");
    } else if (report.sent.test(SyncConsent::Current)) {
        lines << multiLine(report);
        const QString pieces = lostMultiPieces(report);
        if (!pieces.isEmpty())
            lost << pieces + tr(" of the current multi");
    }
    if (report.sent.test(SyncConsent::Voices))
        addVoicesLines(report, subject.singleBanks, lines, lost);
    const QString changed = subject.askedAgain
                                ? tr("What the editor holds changed while you were asked.\n\n")
                                : QString();
    return changed + tr("Start would send to the KORAL-RACK QX what the editor holds:\n") +
           QStringLiteral("- ") + lines.join(QStringLiteral("\n- ")) +
           tr("\n\nThe KORAL-RACK QX would lose its own: ") + lost.join(QStringLiteral("; ")) +
           tr(".\n\nReceive the KORAL-RACK QX's data instead, or send the editor's?");
}
