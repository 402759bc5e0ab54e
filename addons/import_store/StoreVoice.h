#pragma once

#include "addons/import_store/StoreSuperClass.h"

#include <QPoint>

class StoreVoiceUserBankList;

// Stores the selected part's voice into a user-bank slot: in voice mode the edited voice,
// otherwise the voice of that part of the current mixing. The name field edits the part's
// voice name; Store is offered while a slot is chosen and the part's voice type is the one the
// dialog was opened with (the list shows only banks of that type).
class StoreVoice : public StoreSuperClass {
    Q_OBJECT

public:
    static constexpr QPoint kBankListPosition{79, 98};

    explicit StoreVoice(QWidget* parent);

    void initialize() override;
    bool doStore() override;

    StoreVoiceUserBankList* targetList() const { return bankList; }
    int part() const { return selectedPart; }

public slots:
    void allOpen();
    void selectChanged() override;
    void allClose();

private:
    StoreVoiceUserBankList* bankList = nullptr;
    int selectedPart = 0;
    CSimpleNotifier* voiceTypeNotifier = nullptr;
    int openedVoiceType = 0;
};
