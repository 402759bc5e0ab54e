/*
 * Fills the list from the API's voice table and keeps programs in step with it: each voice line
 * appends one entry, so a list item index also finds its slot. The constructor works out the
 * part's voice type and bank, adds the matching banks, then places the cursor. Later lookups only
 * read programs, and nothing here rebuilds the lines.
 */
#include "addons/import_store/StoreVoiceUserBankList.h"

#include "addons/import_store/VoiceCategory.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"

const QString StoreVoiceUserBankList::NoVoiceName = QStringLiteral("---");
const QString StoreVoiceUserBankList::NoCategory = QStringLiteral("---");

namespace {

constexpr short kMultiPartVoice = 45;
constexpr short kBankSelectMsb = 1;
constexpr short kBankSelectLsb = 2;
constexpr short kProgramNumber = 3;

} // namespace

StoreVoiceUserBankList::StoreVoiceUserBankList(QWidget* parent, J5VIMemAPI_vst_rack_qx* memapi)
    : StoreUserBankList(parent, memapi) {
    constexpr Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    list->addColumn(QStringLiteral("Category"), 103, centred);
    list->addColumn(QStringLiteral("Sub"), 90, centred);
    list->addColumn(QStringLiteral("2nd"), 68, centred);
    if (api == nullptr)
        return;
    api->MAPI_getVoiceList(voiceNames);

    const int part = api->MAPI_getIndParam(EditorValues::kEditorState, EditorValues::kSelectPart, 0,
                                           false, nullptr);
    // Stays false when the bank select names no bank; currentBank is then a mere filler and no
    // line gets the cursor.
    bool bankKnown = false;
    VoiceBank::Bank currentBank = VoiceBank::kPR1;
    const int type = partVoiceType(part, &bankKnown, &currentBank);
    const int program = api->MAPI_getIndParam(kMultiPartVoice, kProgramNumber,
                                              static_cast<short>(part), false, nullptr);

    // Counts voice lines, not folders, so it equals the index of the entry just appended to
    // programs.
    int running = 0;
    int cursor = -1;
    for (auto bank = voiceNames.cbegin(); bank != voiceNames.cend(); ++bank) {
        const auto b = static_cast<VoiceBank::Bank>(bank.key());
        QString folder;
        // A bank of the other type, one that cannot be stored to or one without a name is left out
        // whole, and running does not advance for it.
        if (api->MAPI_getVoiceBankType(b) != type || !api->MAPI_canStoreVoiceBank(b) ||
            api->MAPI_getVoiceBankName(bank.key(), &folder) != S_OK)
            continue;
        for (auto voice = bank->cbegin(); voice != bank->cend(); ++voice) {
            QString name;
            QStringList columns;
            const int n = static_cast<int>(voice.key());
            createBankItem(voice.value(), n, name, columns);
            list->addItem(folder, name, columns, 0, true, false, false);
            programs.append({b, n});
            if (bankKnown && b == currentBank && n == program)
                cursor = running;
            ++running;
        }
    }
    // Still -1 when the part's voice comes from a bank that is not listed; the list's cursor is
    // then left alone.
    if (cursor >= 0)
        list->moveCursor(cursor);
    // The base constructor's call saw an empty list, so the scroll bar needs the new line count.
    scrollUpdate();
}

// Writes the two outputs only when the bank select resolves; the caller's initial values stand
// otherwise.
int StoreVoiceUserBankList::partVoiceType(int part, bool* bankKnown, VoiceBank::Bank* bank) const {
    const auto channel = static_cast<short>(part);
    const auto msb = static_cast<unsigned int>(
        api->MAPI_getIndParam(kMultiPartVoice, kBankSelectMsb, channel, false, nullptr));
    const auto lsb = static_cast<unsigned int>(
        api->MAPI_getIndParam(kMultiPartVoice, kBankSelectLsb, channel, false, nullptr));
    unsigned int found = 0;
    if (api->MAPI_getVoiceBankFromMSBLSB(msb, lsb, &found) == S_OK) {
        *bankKnown = true;
        *bank = static_cast<VoiceBank::Bank>(found);
        return api->MAPI_getVoiceBankType(*bank);
    }
    // A bank select that names no bank: the folders follow the voice the part holds, and no
    // slot is chosen.
    QObject owner;
    // A single read: owner lasts only until the return, and no slot is named.
    const CSimpleNotifier* type = CSimpleNotifier::Create(
        *api, &owner, QStringLiteral("FEkVoiceCommon/kType"), part, nullptr);
    // Values other than 1, and a failed Create, count as type 0.
    return type != nullptr && type->getValue() == 1 ? 1 : 0;
}

bool StoreVoiceUserBankList::getCurrentVoiceBankNumber(VoiceBank::Bank* bank, int* number) const {
    // A list already deleted gives -1, which the range check refuses like any index outside
    // programs.
    return getVoiceBankNumber(list ? list->getCursorItem() : -1, bank, number);
}

bool StoreVoiceUserBankList::getVoiceBankNumber(int index, VoiceBank::Bank* bank,
                                                int* number) const {
    return voiceBankNumberAt(programs, index, bank, number);
}

void StoreVoiceUserBankList::createBankItem(const QString& entry, int number, QString& name,
                                            QStringList& columns) const {
    // "18:35:Pad" gives main 1, sub 2 and then main 2, sub 3. In "18:Pad" the piece at 1 is the
    // name, so the second category is missing.
    const QStringList pieces = entry.split(QLatin1Char(':'));
    name = pieces.last().isEmpty() ? NoVoiceName : pieces.last();
    const VoiceCategory first = VoiceCategory::of(*api, pieces, 0, NoCategory);
    const VoiceCategory second = VoiceCategory::of(*api, pieces, 1, NoCategory);
    columns.clear();
    // Slots count from 0 but are shown from 1: slot 5 reads 6.
    columns << QString::number(number + 1);
    // An unassigned first category gives its columns to the second: "256:35:Pad" shows main 2, sub
    // 3 and no 2nd. Otherwise whole codes are compared, so "18:19:Pad" shows main 1 again under
    // 2nd, while "18:18:Pad" shows none.
    if (first.unassigned()) {
        columns << second.main << second.sub << NoCategory;
        return;
    }
    // A missing category names itself NoCategory, so it shows so in every column.
    columns << first.main << first.sub
            << (VoiceCategory::distinct(first, second) ? second.main : NoCategory);
}
