// The words of the question a start asks before it sends: built from what the editor holds of
// each group it would send, so that they are true in every state of the editor.
#include "addons/sync/syncdialog/SendQuestion.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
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

// The order the question tells the holdings of a group's pieces in.
constexpr Holding kHoldingOrder[] = {Holding::Musicians, Holding::Instruments, Holding::WithoutData,
                                     Holding::Initial};

// "part 3", "parts 1-5", "parts 1, 3 and 6-16" (1-based) for the parts set in chosen.
QString partsText(const std::array<bool, SyncConsent::kParts>& chosen) {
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
    return (count == 1 ? tr("part ") : tr("parts ")) + list;
}

// The current multi's pieces that hold holding: its common settings and parts; empty for none.
QString multiPieces(const Report& report, bool (*holds)(Holding, Holding), Holding holding) {
    std::array<bool, SyncConsent::kParts> chosen{};
    bool any = false;
    for (std::size_t part = 0; part < chosen.size(); ++part)
        any = (chosen[part] = holds(report.parts[part], holding)) || any;
    const bool common = holds(report.multiCommon, holding);
    QStringList pieces;
    if (common)
        pieces << tr("the common settings");
    if (any)
        pieces << partsText(chosen);
    return pieces.join(tr(" and "));
}

bool sameHolding(Holding piece, Holding holding) {
    return piece == holding;
}
bool loses(Holding piece, Holding) {
    return SyncConsent::mustAsk(piece);
}

// The group's line: its name, then what the editor holds of it, piece by piece where they
// differ.
QString multiLine(const Report& report) {
    QStringList told;
    int kinds = 0;
    for (Holding holding : kHoldingOrder) {
        const QString pieces = multiPieces(report, sameHolding, holding);
        if (pieces.isEmpty())
            continue;
        ++kinds;
        told << pieces + QStringLiteral(": ") + holdingText(holding);
    }
    const QString name = tr("the current multi (its common settings and its sixteen parts; its "
                            "mixing voices stay as they are)");
    if (kinds == 1)
        return name + QStringLiteral(": ") + holdingText(report.multiCommon);
    return name + QStringLiteral(": ") + told.join(QStringLiteral("; "));
}

QString globalName(const Report& report) {
    return report.voiceMode ? tr("the global settings (master volume, controller assignments, "
                                 "master EQ, master effect and micro tunings)")
                            : tr("the global settings (master volume, controller assignments "
                                 "and micro tunings)");
}

// The banks sent, each with what the editor holds of it.
std::vector<std::pair<int, Holding>> banksSent(const Report& report) {
    std::vector<std::pair<int, Holding>> banks;
    for (int bank = 0; bank < SyncConsent::kBankCount; ++bank)
        if (report.banksSent.test(static_cast<std::size_t>(bank)))
            banks.emplace_back(bank, report.banks[static_cast<std::size_t>(bank)]);
    return banks;
}

void addVoicesLines(const Report& report, bool singleBanks, QStringList& lines, QStringList& lost) {
    const auto banks = banksSent(report);
    bool allAlike = true;
    for (const auto& bank : banks)
        allAlike = allAlike && bank.second == banks.front().second;
    bool allLost = true;
    for (const auto& bank : banks)
        allLost = allLost && SyncConsent::mustAsk(bank.second);
    if (!singleBanks && allAlike) {
        lines << tr("the user voices and the favourites") + QStringLiteral(": ") +
                     holdingText(banks.front().second);
    } else if (!singleBanks) {
        QStringList told;
        for (const auto& bank : banks)
            told << tr(kBankNames[static_cast<std::size_t>(bank.first)]) + QStringLiteral(": ") +
                        holdingText(bank.second);
        lines << tr("the user voices and the favourites") + QStringLiteral(": ") +
                     told.join(QStringLiteral("; "));
    } else {
        for (const auto& bank : banks)
            lines << tr(kBankNames[static_cast<std::size_t>(bank.first)]) + QStringLiteral(": ") +
                         holdingText(bank.second);
    }
    if (!singleBanks && allLost) {
        lost << tr("the user voices and the favourites");
        return;
    }
    for (const auto& bank : banks)
        if (SyncConsent::mustAsk(bank.second))
            lost << tr(kBankNames[static_cast<std::size_t>(bank.first)]);
}

} // namespace

QString SendQuestion::questionText(const Subject& subject) {
    const Report& report = subject.report;
    QStringList lines;
    QStringList lost;
    if (report.sent.test(SyncConsent::Global)) {
        lines << globalName(report) + QStringLiteral(": ") + holdingText(report.global);
        if (SyncConsent::mustAsk(report.global))
            lost << tr("the global settings");
    }
    if (report.sent.test(SyncConsent::Current) && report.voiceMode) {
        lines << tr("the current voice") + QStringLiteral(": ") + holdingText(report.voice);
        if (SyncConsent::mustAsk(report.voice))
            lost << tr("the current voice");
    } else if (report.sent.test(SyncConsent::Current)) {
        lines << multiLine(report);
        const QString pieces = multiPieces(report, loses, Holding::Initial);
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
