// The words of the question a start asks before it sends: built from what the editor holds of
// each group it would send, so that they are true in every state of the editor.
#include "addons/sync/syncdialog/SendQuestion.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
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
    for (const std::string& name : names)
        list << QString::fromStdString(name);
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
QString pieceText(const Report& report, SyncConsent::Piece piece, Holding holding) {
    const SyncConsent::Edits& edits = report.edits[static_cast<std::size_t>(piece)];
    if (holding != Holding::Initial || !edits.any())
        return holdingText(holding);
    const QString names = namesText(report.editNames[static_cast<std::size_t>(piece)], edits.count);
    if (piece == SyncConsent::FavoritesPiece || names.isEmpty())
        return tr("the editor's initial data with your changes");
    return (edits.count == 1 ? tr("the editor's initial data with your change of %1")
                             : tr("the editor's initial data with your changes of %1"))
        .arg(names);
}

SyncConsent::Piece partPiece(std::size_t part) {
    return static_cast<SyncConsent::Piece>(SyncConsent::FirstPartPiece + static_cast<int>(part));
}

// "part 3", "parts 1-5", "parts 1, 3 and 6-16" (1-based) for the parts set in chosen.
QString partsText(const std::array<bool, SyncConsent::kParts>& chosen, bool singular = true) {
    QStringList runs;
    int count = 0;
    for (int part = 0; part < SyncConsent::kParts; ++part) {
        if (!chosen[static_cast<std::size_t>(part)])
            continue;
        int last = part;
        while (last + 1 < SyncConsent::kParts && chosen[static_cast<std::size_t>(last + 1)])
            ++last;
        runs << (last == part ? QString::number(part + 1)
                              : QStringLiteral("%1\u2013%2").arg(part + 1).arg(last + 1));
        count += last - part + 1;
        part = last;
    }
    if (runs.isEmpty())
        return {};
    const QString last = runs.takeLast();
    const QString list =
        runs.isEmpty() ? last : runs.join(QStringLiteral(", ")) + tr(" and ") + last;
    return (count == 1 && singular ? tr("part ") : tr("parts ")) + list;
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
    // The order of the holdings: the musician's, the instrument's, then what would lose.
    std::stable_sort(told.begin(), told.end(), [](const auto& a, const auto& b) {
        const auto rank = [](const QString& text) {
            return text == holdingText(Holding::Musicians)     ? 0
                   : text == holdingText(Holding::Instruments) ? 1
                   : text == holdingText(Holding::WithoutData) ? 2
                   : text == holdingText(Holding::Initial)     ? 4
                                                               : 3;
        };
        return rank(a.first) < rank(b.first);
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
        lines << globalName(report) + QStringLiteral(": ") +
                     pieceText(report, SyncConsent::GlobalPiece, report.global);
        if (SyncConsent::mustAsk(report.global))
            lost << tr("the global settings");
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
    return tr("Start would send to the KORAL-RACK QX what the editor holds:\n") +
           QStringLiteral("- ") + lines.join(QStringLiteral("\n- ")) +
           tr("\n\nThe KORAL-RACK QX would lose its own: ") + lost.join(QStringLiteral("; ")) +
           tr(".\n\nReceive the KORAL-RACK QX's data instead, or send the editor's?");
}
