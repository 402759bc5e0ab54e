#pragma once

#include "addons/import_store/LibraryListControls.h"
#include "addons/import_store/UserBankList.h"
#include "console/types/VoiceBank.h"

#include <QList>
#include <QMap>

class QMimeData;

// The Import window's user-bank list: every bank that can be stored to, a line per slot with
// its number and voice name, and the drop target of the import voice list's drags. A dropped
// bank replaces a whole bank; dropped voices fill consecutive slots from the one they fall on.
class ImportUserBankList : public UserBankList {
    Q_OBJECT

public:
    struct VoiceProgram {
        VoiceBank::Bank bank;
        int number;
    };

    static constexpr QSize kListSize{338, 461};
    static const QString NoVoiceName;

    ImportUserBankList(QWidget* parent, J5VIMemAPI_vst_rack_qx* memapi);

    bool getVoiceBankNumber(int index, VoiceBank::Bank* bank, int* number) const;
    bool getCurrentVoiceBankNumber(VoiceBank::Bank* bank, int* number) const;
    bool canFolderDrop(int index, const QMimeData* data, Qt::DropAction* action) const;
    bool canItemDrop(int index, const QMimeData* data, Qt::DropAction* action) const;
    void doFolderDrop(int index, const QMimeData* data);
    void doItemDrop(int index, const QMimeData* data);

    LibraryListControls controls;

public slots:
    void scrollUpdate();

private:
    // The voice indexes of a payload from this window's own import list, when it names a
    // folder (or voices) and its first voice may go to index.
    QList<int> acceptedDrop(int index, const QMimeData* data, bool folder) const;

    QMap<unsigned int, QMap<unsigned int, QString>> voiceTexts;
    QList<VoiceProgram> programs;
};
