#pragma once

#include "addons/common/library/CLibraryList.h"

#include <QPointer>
#include <QWidget>

#include "console/types/VoiceBank.h"

#include <QList>

class CUserBankEventFilter;
class J5VIMemAPI_vst_rack_qx;

// The instrument's user banks as a two-level list: a folder per bank, a line per voice slot
// with its number and name. Subclasses fill it; this base makes the list with its name and
// "No." columns and relays its cursor and selection changes. Items keep the order they were
// added in (no sort column), so an owner's table of slots lines up with the item indexes.
class UserBankList : public QWidget {
    Q_OBJECT

public:
    static constexpr QPoint kListPoint{0, 0};

    UserBankList(QWidget* parent, J5VIMemAPI_vst_rack_qx* memapi);

    CLibraryList_vst_rack_qx* libraryList() const { return list.data(); }

public slots:
    void allOpen();
    void allClose();

signals:
    void selectChanged();

protected:
    void showEvent(QShowEvent* event) override;

    J5VIMemAPI_vst_rack_qx* api;
    QPointer<CLibraryList_vst_rack_qx> list;
    // The "All Open" / "All Close" menu of the list.
    CUserBankEventFilter* menuFilter;
};

// The bank and number of a list's record {bank, number, ...} at an item index: false outside
// the records (nothing written) or for a negative number.
template <class Record>
bool voiceBankNumberAt(const QList<Record>& records, int index, VoiceBank::Bank* bank,
                       int* number) {
    if (index < 0 || index >= records.size())
        return false;
    const Record& record = records.at(index);
    if (bank != nullptr)
        *bank = record.bank;
    if (number != nullptr)
        *number = record.number;
    return record.number >= 0;
}
