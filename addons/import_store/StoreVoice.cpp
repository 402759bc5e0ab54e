/*
 * Writes the selected part's voice to the slot under the list's cursor. initialize binds the name
 * field, builds the list and watches the voice type; selectChanged derives from these whether
 * Store shows, and doStore does the writing. The part is read once in initialize, so a later
 * change of selection is not followed.
 */
#include "addons/import_store/StoreVoice.h"

#include "addons/import_store/StoreVoiceUserBankList.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/text/CNameEditor.h"

#include <QApplication>

StoreVoice::StoreVoice(QWidget* parent) : StoreSuperClass(parent) {}

void StoreVoice::initialize() {
    StoreSuperClass::initialize();
    if (api == nullptr)
        return;
    selectedPart = api->MAPI_getIndParam(EditorValues::kEditorState, EditorValues::kSelectPart, 0,
                                         false, nullptr);
    storeNameEdit->setNamedAddress(QStringLiteral("FEkVoiceCommon/kName"));
    api->MAPI_assignServerPart(storeNameEdit, selectedPart);
    bankList = new StoreVoiceUserBankList(this, api);
    bankList->move(kBankListPosition);
    bankList->show();
    connect(bankList, &UserBankList::selectChanged, this, &StoreVoice::selectChanged);
    voiceTypeNotifier = CSimpleNotifier::Create(*api, this, QStringLiteral("FEkVoiceCommon/kType"),
                                                selectedPart, "1selectChanged()");
    if (voiceTypeNotifier != nullptr)
        openedVoiceType = voiceTypeNotifier->getValue();
    // Called by hand because the list places its cursor in its constructor, before the connection
    // above exists.
    selectChanged();
}

void StoreVoice::allOpen() {
    if (bankList != nullptr)
        bankList->allOpen();
}

void StoreVoice::allClose() {
    if (bankList != nullptr)
        bankList->allClose();
}

void StoreVoice::selectChanged() {
    // Without a notifier Store stays hidden. A changed voice type withdraws it, and a return to
    // the opened type offers it again.
    const bool offered = bankList != nullptr && bankList->libraryList()->getCursorItem() >= 0 &&
                         voiceTypeNotifier != nullptr &&
                         voiceTypeNotifier->getValue() == openedVoiceType;
    btnStore->setVisible(offered);
    frameEnter->setVisible(offered);
}

bool StoreVoice::doStore() {
    VoiceBank::Bank bank = VoiceBank::kPR1;
    int number = 0;
    // Fails before the wait cursor is set or a button hidden, so there is nothing to undo.
    if (api == nullptr || bankList == nullptr ||
        !bankList->getCurrentVoiceBankNumber(&bank, &number))
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool storeShown = !btnStore->isHidden();
    btnStore->hide();
    frameEnter->hide();
    // Paints at once: a queued update would wait for the event loop, which does not run during the
    // store.
    repaint();
    if (api->MAPI_isVoiceMode())
        api->MAPI_storeVoice(bank, number);
    else
        api->MAPI_storeMixVoice(selectedPart, bank, number);
    const std::uint32_t flags = api->MAPI_dirtyAllFlags(nullptr);
    // The part's voice flag is set to 0 and the overall flag to 1, both with the same flags.
    api->MAPI_setIndParam(EditorValues::kEditFlag, EditorValues::kEditFlagVoice,
                          static_cast<short>(selectedPart), 0, flags, IMemAPI::kPostNotify);
    api->MAPI_setIndParam(EditorValues::kEditFlag, EditorValues::kEditFlagAll, 0, 1, flags,
                          IMemAPI::kPostNotify);
    api->MAPI_flushUndoBuffers();
    // Puts back the visibility found on entry instead of showing both outright.
    btnStore->setVisible(storeShown);
    frameEnter->setVisible(storeShown);
    QApplication::restoreOverrideCursor();
    return true;
}
