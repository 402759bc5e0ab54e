/*
 * Lets a part's audition phrase be chosen, writing each pick at once and remembering the number it
 * replaced. initialize fills the view and phraseNumbers in step; setPart reads the number in
 * force, programChange writes a new one, and pushUndo turns the picks since binding into one undo
 * step. Accepting or moving to another part pushes that step, while cancelling writes the saved
 * number back and pushes none.
 */
#include "addons/mainEditor/libraries/LibraryPhrase.h"

#include "addons/mainEditor/libraries/LibraryAddresses.h"
#include "addons/mainEditor/libraries/LibraryEntryText.h"
#include "addons/mainEditor/libraries/LibrarySmallPanel.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/TParamInfo.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QDataStream>
#include <QMap>

using namespace LibraryAddresses;

const QString LibraryPhrase::NoCategory = QStringLiteral("---");

LibraryPhrase::LibraryPhrase(QWidget* parent, LibraryPanelHost* mainEditor)
    : LibrarySuperClass(parent, mainEditor) {
    listView =
        library_small_panel::makeList(this, QStringLiteral(":/img/library/kolq_txt_phr_lib.png"),
                                      QStringLiteral("Category/Name"));
}

void LibraryPhrase::initialize(J5VIMemAPI_vst_rack_qx* api) {
    if (api) {
        QMap<unsigned, QString> phrases;
        api->MAPI_getPhraseList(phrases);
        for (auto phrase = phrases.cbegin(); phrase != phrases.cend(); ++phrase) {
            // A text without a category code is listed whole.
            const LibraryEntryText entry = LibraryEntryText::parse(phrase.value(), QString());
            QString folder;
            // A code without a category name falls back to the same folder as an entry without a
            // code.
            if (!entry.hasCode || api->MAPI_getPhraseCategoryName(entry.code, &folder) != S_OK)
                folder = NoCategory;
            listView->addItem(folder, entry.name, {QString::number(phrase.key())}, 0, false, false,
                              false);
            phraseNumbers.append(static_cast<int>(phrase.key()));
        }
    }
    connectListView();
    LibrarySuperClass::initialize(api);
}

void LibraryPhrase::setPart(int boundPart) {
    // Binding the same part again keeps the saved number and any pending pick; reading the number
    // anew would lose the value to return to.
    if (boundPart == part)
        return;
    // Must run before part and savedPhraseNumber change, as the undo step is built from both.
    pushUndo();
    part = boundPart;
    changed = false;
    if (!memapi)
        return;
    savedPhraseNumber = memapi->MAPI_getIndParam(kVoiceAuditionParam16, kPhraseNumber,
                                                 static_cast<short>(part), false, nullptr);
    documentMarks.take(*memapi);
    // Phrase number 0, or one the list lacks, gives no cursor.
    listView->moveCursor(static_cast<int>(phraseNumbers.indexOf(savedPhraseNumber)));
}

void LibraryPhrase::pushUndo() {
    if (memapi && changed) {
        auto* buffer = new QBuffer;
        buffer->open(QIODevice::WriteOnly);
        QDataStream stream(buffer);
        TParamInfo info;
        info.element = kVoiceAuditionParam16;
        info.channel = static_cast<std::int16_t>(part);
        info.param = kPhraseNumber;
        // The step holds the number from before the first pick: with 12 saved and then 40 and 57
        // picked, it carries 12.
        info.value = static_cast<std::uint32_t>(savedPhraseNumber);
        TParamInfoWriter(info, &stream);
        buffer->close();
        memapi->MAPI_pushUndoObject(buffer);
    }
    changed = false;
}

void LibraryPhrase::programChange(int index) {
    if (!memapi || part < 0 || index < 0 || index >= phraseNumbers.size())
        return;
    memapi->MAPI_setIndParam(kVoiceAuditionParam16, kPhraseNumber, static_cast<short>(part),
                             phraseNumbers.at(index), memapi->MAPI_dirtyAllFlags(nullptr),
                             IMemAPI::kPostNotify);
    changed = true;
}

void LibraryPhrase::decideClose() {
    // A keyboard pick the list still holds is written first, so that it is in the undo step.
    listView->flushCommit();
    pushUndo();
    LibrarySuperClass::decideClose();
}

void LibraryPhrase::cancelClose() {
    if (memapi && changed) {
        memapi->MAPI_setIndParam(kVoiceAuditionParam16, kPhraseNumber, static_cast<short>(part),
                                 savedPhraseNumber, memapi->MAPI_dirtyAllFlags(nullptr),
                                 IMemAPI::kPostNotify);
        // Compared only after the number is back, since the document would otherwise differ from
        // the one taken.
        documentMarks.putBackIfUnchanged(*memapi);
    }
    // The number is back: nothing is left for an undo step.
    changed = false;
    LibrarySuperClass::cancelClose();
}

void LibraryPhrase::closeEvent(QCloseEvent* event) {
    LibrarySuperClass::closeEvent(event);
    // With no part bound, setPart reads the number afresh on the next opening even for the same
    // part, and programChange ignores picks until then.
    part = -1;
}
