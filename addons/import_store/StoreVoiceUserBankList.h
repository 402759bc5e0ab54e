#pragma once

#include "addons/import_store/StoreUserBankList.h"
#include "console/types/VoiceBank.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The slots a voice may be stored into: a folder for each user bank of the selected part's
// voice type that the instrument stores to in the current mode, a line for each slot with its
// current voice, number and categories, and the cursor on the slot the part's voice comes from.
class StoreVoiceUserBankList : public StoreUserBankList {
    Q_OBJECT

public:
    struct VoiceProgram {
        VoiceBank::Bank bank;
        int number;
    };

    static const QString NoVoiceName;
    static const QString NoCategory;

    StoreVoiceUserBankList(QWidget* parent, J5VIMemAPI_vst_rack_qx* memapi);

    // The slot under the cursor; false when the cursor is on no voice line.
    bool getCurrentVoiceBankNumber(VoiceBank::Bank* bank, int* number) const;
    // The slot of an item index; false outside the list (outputs untouched).
    bool getVoiceBankNumber(int index, VoiceBank::Bank* bank, int* number) const;
    // One voice-list entry ("[cat1:[cat2:]]name", categories main x 16 + sub) as a line.
    void createBankItem(const QString& entry, int number, QString& name,
                        QStringList& columns) const;

    const QList<VoiceProgram>& voicePrograms() const { return programs; }

private:
    // The part's voice type, 1 for a drum voice; from its bank, else from the voice itself.
    int partVoiceType(int part, bool* bankKnown, VoiceBank::Bank* bank) const;

    QMap<unsigned int, QMap<unsigned int, QString>> voiceNames;
    QList<VoiceProgram> programs;
};
