/*
 * Turns the current values of a part's voice parameters into strip texts, and handles the strip's
 * selection highlight and voice drops. createNotifiers connects parameters to the strip's slots,
 * and the text methods then read the notifiers and ask the memory API for names. categoryLabel and
 * bankShortName also store long names that infoText joins later, so they have to run before it.
 * For drags, dragEnter shows the mark, and dragLeave or drop hides it.
 */
#include "addons/mainEditor/mixers/part/PartStripVoice.h"

#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/mixers/part/MixerWindowCalls.h"
#include "addons/mainEditor/mixers/part/VoicePayload.h"
#include "addons/mainEditor/shell/EditorConstants.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "widgets/frames/CExpress.h"

#include <QDragEnterEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace {

CSimpleNotifier* follow(J5VIMemAPI_vst_rack_qx* api, QObject* strip, const char* address, int part,
                        const char* slot) {
    // The slot texts carry the leading "1" that Qt's SLOT() puts before a signature, and the name
    // after it must match a slot of the strip. api is dereferenced here, so createNotifiers needs
    // a non-null one.
    return CSimpleNotifier::Create(*api, strip, QLatin1String(address), part, slot);
}

QString shortName(J5VIMemAPI_vst_rack_qx& api, int category) {
    QString text;
    // A failed lookup reads as an empty name, which categoryLabel treats like an unassigned
    // category.
    if (api.MAPI_getVoiceCategoryShortName(static_cast<unsigned>(category), &text) != S_OK)
        text.clear();
    return text;
}

QString longName(J5VIMemAPI_vst_rack_qx& api, int category) {
    QString text;
    if (api.MAPI_getVoiceCategoryName(static_cast<unsigned>(category), &text) != S_OK)
        text.clear();
    return text;
}

} // namespace

PartStripVoice::PartStripVoice(QFrame* strip_, MainEditorIEditorExtensions_vst_rack_qx* window_,
                               const QRect& outline_, bool join, bool wide)
    : strip(strip_), window(window_), mark(new QLabel(strip_)), outline(outline_),
      joinCategories(join), stretched(wide) {
    // While shown, the mark covers the whole strip, so mouse events have to pass through to the
    // widgets below it.
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark->hide();
}

// part only binds the notifiers. The display texts, the info title and the drop use partIndex,
// which setPart sets separately.
void PartStripVoice::createNotifiers(J5VIMemAPI_vst_rack_qx* api, int part, bool withEditFlag) {
    memApi = api;
    if (withEditFlag)
        editFlagNotifier = follow(api, strip, "FEkEditFlag/kVoice", part, "1updateEditFlag()");
    category1 =
        follow(api, strip, "FEkVoiceCommonParam8/kVoiceCategory1Main", part, "1updateCategory()");
    category2 =
        follow(api, strip, "FEkVoiceCommonParam8/kVoiceCategory2Main", part, "1updateCategory()");
    bankMsb = follow(api, strip, "FEkMultiPartVoice/kBankSelectMsb", part, "1updateBank()");
    bankLsb = follow(api, strip, "FEkMultiPartVoice/kBankSelectLsb", part, "1updateBank()");
    program =
        follow(api, strip, "FEkMultiPartVoice/kProgramNumber", part, "1updateProgramNumber()");
    voiceName = follow(api, strip, "FEkVoiceCommon/kName", part, "1updateVoiceName()");
    if (voiceName)
        voiceName->setAlwaysUpdate(true);
}

std::optional<bool> PartStripVoice::editFlag() const {
    if (!editFlagNotifier)
        return std::nullopt;
    return editFlagNotifier->getValue() != 0;
}

QString PartStripVoice::categoryLabel() {
    secondCategoryText.clear();
    if (!memApi || !category1 || !category2) {
        categoryText.clear();
        return QStringLiteral("--");
    }
    const int c1 = category1->getValue();
    const int c2 = category2->getValue();
    const QString s1 = shortName(*memApi, c1);
    const QString s2 = shortName(*memApi, c2);
    // With no first short name the second category takes its place, in the label and in
    // categoryText alike, and secondCategoryText stays empty.
    if (s1.isEmpty()) {
        categoryText = longName(*memApi, c2);
        return s2.isEmpty() ? QStringLiteral("--") : s2;
    }
    categoryText = longName(*memApi, c1);
    if (s2.isEmpty())
        return s1;
    // Kept even when the label is not joined: for "Pn" and "Kb" the label is "Pn/Kb" or just "Pn",
    // but infoText names both categories either way.
    secondCategoryText = longName(*memApi, c2);
    return joinCategories ? s1 + QLatin1Char('/') + s2 : s1;
}

std::optional<QString> PartStripVoice::bankShortName() {
    unsigned bank = 0;
    if (!memApi || !bankMsb || !bankLsb ||
        memApi->MAPI_getVoiceBankFromMSBLSB(static_cast<unsigned>(bankMsb->getValue()),
                                            static_cast<unsigned>(bankLsb->getValue()),
                                            &bank) != S_OK) {
        bankText.clear();
        return std::nullopt;
    }
    // The long name is stored before the short one is asked for, so the info text can have a bank
    // name even when this method returns nothing.
    if (memApi->MAPI_getVoiceBankName(bank, &bankText) != S_OK)
        bankText.clear();
    QString name;
    if (memApi->MAPI_getVoiceBankShortName(bank, &name) != S_OK)
        return std::nullopt;
    return name;
}

std::optional<QString> PartStripVoice::display(CSimpleNotifier* notifier) const {
    if (!memApi || !notifier)
        return std::nullopt;
    QString text;
    // The notifier supplies both the raw value and the element and param that tell the API how to
    // format it. Nothing is returned on failure, so a caller can tell that from an empty text.
    if (memApi->MAPI_getDisplayStringForValue(static_cast<short>(partIndex), 0, &text, nullptr,
                                              notifier->getValue(), 0, notifier->element(),
                                              notifier->param()) != S_OK)
        return std::nullopt;
    return text;
}

std::optional<QString> PartStripVoice::programText() const {
    return display(program);
}

std::optional<QString> PartStripVoice::voiceNameText() const {
    return display(voiceName);
}

QString PartStripVoice::infoText(const QString& programNumber, const QString& name) const {
    // For partIndex 2, no title, categories "Piano" and "Keyboard", the first two lines are
    // "Part3" and "  Piano / Keyboard". The part number shown is one above the index.
    QString text = (infoTitle.isEmpty() ? QStringLiteral("Part%1").arg(partIndex + 1) : infoTitle) +
                   QStringLiteral("\n  ") + categoryText;
    if (!secondCategoryText.isEmpty())
        text += QStringLiteral(" / ") + secondCategoryText;
    return text + QStringLiteral("\n  ") + bankText + QStringLiteral(" : ") + programNumber +
           QStringLiteral("\n  ") + name + QLatin1Char('\n') + QLatin1String(ctrlCommandkey) +
           QStringLiteral("+L");
}

// Has to run, with two non-null highlights, before the first change of selection, because select
// and stretch dereference both.
void PartStripVoice::setHighlights(CExpress* wide, CExpress* narrow) {
    wideHighlight = wide;
    narrowHighlight = narrow;
    wide->setVisible(false);
    narrow->setVisible(false);
}

void PartStripVoice::select(bool on) {
    if (on == selected)
        return;
    selected = on;
    // isHidden looks at the highlight's own state. isVisible would also be false while a parent is
    // hidden, and a highlight already switched on would be missed.
    const bool shown = !wideHighlight->isHidden() || !narrowHighlight->isHidden();
    if (on && !shown) {
        (stretched ? wideHighlight : narrowHighlight)->setVisible(true);
        strip->repaint();
    } else if (!on && shown) {
        wideHighlight->setVisible(false);
        narrowHighlight->setVisible(false);
        strip->repaint();
    }
}

void PartStripVoice::stretch(bool on) {
    // Stored for an unselected strip too, so that the next select picks the highlight of the
    // current layout.
    stretched = on;
    if (!selected)
        return;
    (on ? narrowHighlight : wideHighlight)->setVisible(false);
    (on ? wideHighlight : narrowHighlight)->setVisible(true);
}

void PartStripVoice::showVoiceName(CExpress* label) const {
    if (!memApi || !voiceName)
        label->setText(QStringLiteral("---"));
    else if (const auto text = voiceNameText())
        label->setText(*text);
}

bool PartStripVoice::acceptable(const QDropEvent* event, int* bank, int* number) const {
    // The payload must carry this window's instance id, so a voice dragged from another editor
    // window is refused. bank and number are written only on success.
    const auto voice =
        voice_payload::singleVoice(event->mimeData(), voice_payload::editorInstanceId(window));
    if (!voice)
        return false;
    if (bank)
        *bank = voice->bank;
    if (number)
        *number = voice->number;
    return true;
}

bool PartStripVoice::dragEnter(QDragEnterEvent* event) {
    if (!memApi || !acceptable(event))
        return false;
    event->setDropAction(Qt::CopyAction);
    // The rectangle tells Qt that moves inside it are acceptable as well.
    event->accept(strip->rect());
    mark->setGeometry(strip->rect());
    QPixmap frame(mark->size());
    // A new pixmap holds undefined pixels. The transparent fill lets the strip show through
    // everywhere but the outline.
    frame.fill(Qt::transparent);
    {
        // The inner block destroys the painter, which ends painting on frame before setPixmap
        // takes it.
        QPainter painter(&frame);
        painter.setPen(FlashFrameColor);
        painter.drawRect(outline);
    }
    mark->setPixmap(frame);
    // Widgets added to the strip after the constructor created the mark would otherwise lie above
    // it.
    mark->raise();
    mark->show();
    mark->repaint();
    return true;
}

void PartStripVoice::dragMove(QDragMoveEvent* event) {
    // An event that already proposes a copy is left as it is; another action is changed to copy.
    if (!memApi || !acceptable(event) || event->dropAction() == Qt::CopyAction)
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept(strip->rect());
}

void PartStripVoice::dragLeave() {
    mark->hide();
}

void PartStripVoice::drop(QDropEvent* event) {
    mark->hide();
    int bank = 0;
    int number = 0;
    // The zeros above never reach selectVoice, since acceptable fills both values whenever it
    // returns true.
    if (!memApi || !acceptable(event, &bank, &number))
        return;
    mixer_window::selectVoice(window, partIndex, bank, number);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}
