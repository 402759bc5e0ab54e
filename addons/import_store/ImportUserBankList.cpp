#include "addons/import_store/ImportUserBankList.h"
#include "addons/import_store/FormControls.h"

#include "addons/import_store/Import.h"
#include "addons/import_store/ImportDragPayload.h"
#include "addons/import_store/ImportList.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "utilities/text/FontFunctions.h"

#include <QMimeData>

const QString ImportUserBankList::NoVoiceName = QStringLiteral("---");

namespace {

ImportUserBankList* ownerOf(CLibraryList* list) {
    return qobject_cast<ImportUserBankList*>(list != nullptr ? list->parentWidget() : nullptr);
}

bool folderDragCallback(CLibraryList* list, int index, const QMimeData* data,
                        Qt::DropAction* action) {
    const ImportUserBankList* owner = ownerOf(list);
    return owner != nullptr && owner->canFolderDrop(index, data, action);
}

bool itemDragCallback(CLibraryList* list, int index, const QMimeData* data,
                      Qt::DropAction* action) {
    const ImportUserBankList* owner = ownerOf(list);
    return owner != nullptr && owner->canItemDrop(index, data, action);
}

bool folderDropCallback(CLibraryList* list, int index, const QMimeData* data,
                        Qt::DropAction* action) {
    ImportUserBankList* owner = ownerOf(list);
    if (owner == nullptr || !owner->canFolderDrop(index, data, action))
        return false;
    owner->doFolderDrop(index, data);
    return true;
}

bool itemDropCallback(CLibraryList* list, int index, const QMimeData* data,
                      Qt::DropAction* action) {
    ImportUserBankList* owner = ownerOf(list);
    if (owner == nullptr || !owner->canItemDrop(index, data, action))
        return false;
    owner->doItemDrop(index, data);
    return true;
}

} // namespace

ImportUserBankList::ImportUserBankList(QWidget* parent, J5VIMemAPI_vst_rack_qx* memapi)
    : UserBankList(parent, memapi), controls(LibraryListControls::create(this, 340)) {
    import_store_form::setupFormWidget(this, "importUserBankList", {353, 461});
    list->setFixedSize(kListSize);
    list->setAcceptDrops(true);
    list->folderDragFunc = &folderDragCallback;
    list->itemDragFunc = &itemDragCallback;
    list->folderDropFunc = &folderDropCallback;
    list->itemDropFunc = &itemDropCallback;
    controls.attach(list.data(), this, &ImportUserBankList::scrollUpdate);
    NS_Utilities_vst_rack_qx::adjustFont(this);
    if (api != nullptr) {
        api->MAPI_getVoiceList(voiceTexts);
        for (auto bank = voiceTexts.cbegin(); bank != voiceTexts.cend(); ++bank) {
            const auto b = static_cast<VoiceBank::Bank>(bank.key());
            QString folder;
            if (!api->MAPI_canStoreVoiceBank(b) ||
                api->MAPI_getVoiceBankName(bank.key(), &folder) != S_OK)
                continue;
            for (auto voice = bank->cbegin(); voice != bank->cend(); ++voice) {
                const QString text = voice.value().section(QLatin1Char(':'), -1);
                list->addItem(folder, text.isEmpty() ? NoVoiceName : text,
                              {QString::number(voice.key() + 1)}, 0, true, false, false);
                programs.append({b, static_cast<int>(voice.key())});
            }
        }
    }
    scrollUpdate();
}

void ImportUserBankList::scrollUpdate() {
    controls.follow(list);
}

bool ImportUserBankList::getVoiceBankNumber(int index, VoiceBank::Bank* bank, int* number) const {
    return voiceBankNumberAt(programs, index, bank, number);
}

bool ImportUserBankList::getCurrentVoiceBankNumber(VoiceBank::Bank* bank, int* number) const {
    return getVoiceBankNumber(list ? list->getCursorItem() : -1, bank, number);
}

QList<int> ImportUserBankList::acceptedDrop(int index, const QMimeData* data, bool folder) const {
    const auto* window = qobject_cast<const Import_vst_rack_qx*>(parentWidget());
    if (window == nullptr || data == nullptr || window->importList() == nullptr)
        return {};
    // A stale or forged index never reaches the import: the payload must fit the records the
    // import list holds now.
    const auto records =
        static_cast<int>(window->importList()->getCurrentVoiceProgramList().size());
    const std::optional<ImportDragPayload::Drop> drop =
        ImportDragPayload::read(data->data(ImportDragPayload::ImportMimeSignature),
                                static_cast<std::uint64_t>(window->winId()), records);
    if (!drop || drop->folder != folder || !window->canImport(drop->indexes.first(), index))
        return {};
    return drop->indexes;
}

bool ImportUserBankList::canFolderDrop(int index, const QMimeData* data,
                                       Qt::DropAction* action) const {
    if (acceptedDrop(index, data, true).isEmpty())
        return false;
    if (action != nullptr)
        *action = Qt::CopyAction;
    return true;
}

bool ImportUserBankList::canItemDrop(int index, const QMimeData* data,
                                     Qt::DropAction* action) const {
    if (acceptedDrop(index, data, false).isEmpty())
        return false;
    if (action != nullptr)
        *action = Qt::CopyAction;
    return true;
}

void ImportUserBankList::doFolderDrop(int index, const QMimeData* data) {
    const QList<int> sources = acceptedDrop(index, data, true);
    auto* window = qobject_cast<Import_vst_rack_qx*>(parentWidget());
    if (sources.isEmpty() || window == nullptr)
        return;
    list->flashFolder(index);
    window->doBankImport(sources.first(), index);
}

void ImportUserBankList::doItemDrop(int index, const QMimeData* data) {
    QList<int> sources = acceptedDrop(index, data, false);
    auto* window = qobject_cast<Import_vst_rack_qx*>(parentWidget());
    if (sources.isEmpty() || window == nullptr)
        return;
    list->flashItems(list->getSinceItemList(index).mid(0, sources.size()));
    window->doImport(sources, index);
}
