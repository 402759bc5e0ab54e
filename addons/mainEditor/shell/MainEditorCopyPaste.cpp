// Copy and Paste of the window: handed to the editor shown or, on the part mixer, the whole
// selected part through the clipboard.
#include "addons/mainEditor/shell/MainEditorCopyPaste.h"

#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/libraries/LibraryVoice.h"
#include "addons/mainEditor/shell/EditorConstants.h"
#include "addons/mainEditor/shell/MainEditorShellConstants.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QTimer>

using W = MainEditorIEditorExtensions;

namespace {

constexpr int kFlashHeight = 22;
constexpr int kFlashX = 2;
constexpr int kFirstRowY = 96;
constexpr int kRowHeight = 27;
constexpr int kSmallMixerFlashWidth = 286;
constexpr int kBesideLibraryFlashWidth = 489;
constexpr int kLargeMixerFlashWidth = 801;

constexpr short kMultiPartElement = 47;
constexpr short kPortamentoMode = 23;
constexpr short kPortamentoTime = 22;
constexpr short kPartMode = 3;
constexpr short kPartVoiceElement = 45;

// The decimal fields and the multi-part parameters they carry.
struct NumberField {
    PartPayload::Field field;
    short param;
};
constexpr NumberField kNumberFields[] = {{PartPayload::PortamentoMode, kPortamentoMode},
                                         {PartPayload::PortamentoTime, kPortamentoTime},
                                         {PartPayload::PartMode, kPartMode}};

QString partFormat() {
    return QString::fromLatin1(kPartClipboardFormat);
}

} // namespace

// The batch that keeps the instrument from hearing a change piece by piece: MIDI sending stops
// while the data change, and one bulk of the edit data follows under the please-wait overlay.
void W::openEditBatch(bool wait, int part) {
    editBatches.push_back(std::make_unique<LateSynchronizer>(this, wait, part));
}

void W::closeEditBatch() {
    if (!editBatches.empty())
        editBatches.pop_back();
}

bool W::mixerPartChosen() const {
    return api && !voiceModeOn && currentTab == kPartTab && partTabKind == SelectPart;
}

void W::flashRow(int part) {
    const int width = editScreenShown  ? kSmallMixerFlashWidth
                      : libraryShown() ? kBesideLibraryFlashWidth
                                       : kLargeMixerFlashWidth;
    QPixmap frame(width, kFlashHeight);
    frame.fill(Qt::transparent);
    {
        QPainter painter(&frame);
        painter.setPen(FlashFrameColor);
        painter.drawRect(0, 0, width - 2, kFlashHeight - 2);
    }
    flashLabel->setPixmap(frame);
    flashLabel->setGeometry(kFlashX, kFirstRowY + kRowHeight * part, width, kFlashHeight);
    flashLabel->lower();
    flashLabel->show();
    flashLabel->raise();
    flashLabel->repaint();
    if (flashTimer == nullptr) {
        flashTimer = new QTimer(this);
        flashTimer->setSingleShot(true);
        flashTimer->setInterval(kFlashMs);
        connect(flashTimer, &QTimer::timeout, this, [this] {
            flashLabel->hide();
            update();
        });
    }
    flashTimer->start();
}

void W::actOnLastArea(void (CEditor::*editorCommand)(), void (W::*mixerCommand)()) {
    if (lastArea == AreaEditor && current)
        (current->*editorCommand)();
    else if (lastArea == AreaMixer && mixerPartChosen() && !libraryShown())
        (this->*mixerCommand)();
}

void W::doCopy() {
    if (!canCopy())
        return;
    if (lastArea == AreaLibrary) {
        if (LibraryVoice* panel = openVoicePanel())
            panel->doCopy();
        return;
    }
    if (lastArea == AreaTree)
        tree->doCopy();
    else
        actOnLastArea(&CEditor::doCopy, &W::copyMixerPart);
}

void W::doPaste() {
    if (!canPaste())
        return;
    if (lastArea == AreaLibrary) {
        if (LibraryVoice* panel = openVoicePanel())
            panel->doPaste();
        return;
    }
    if (lastArea == AreaTree)
        tree->doPaste();
    else
        actOnLastArea(&CEditor::doPaste, &W::pasteMixerPart);
}

void W::copyMixerPart() {
    const int part = selectPart;
    flashRow(part);
    PartPayload payload;
    api->MAPI_getMultiPartParam(payload.fields[PartPayload::MultiPart], part);
    const short channel = static_cast<short>(part);
    for (const NumberField& number : kNumberFields)
        payload.fields[number.field] = QByteArray::number(
            api->MAPI_getIndParam(kMultiPartElement, number.param, channel, false, nullptr));
    api->MAPI_getArpeggioPartParam(payload.fields[PartPayload::ArpeggioPart], part);
    api->MAPI_getArpeggioPartFlag(payload.fields[PartPayload::ArpeggioFlags], part);
    api->MAPI_getVoiceParam(payload.fields[PartPayload::Voice], part);
    auto* data = new QMimeData;
    data->setData(partFormat(), payload.encode());
    QGuiApplication::clipboard()->setMimeData(data);
    restartMenuTimer();
}

void W::pasteMixerPart() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasFormat(partFormat()))
        return;
    const std::optional<PartPayload> payload = PartPayload::decode(data->data(partFormat()));
    if (!payload)
        return;
    const int part = selectPart;
    const short channel = static_cast<short>(part);
    // An image of another size than the part's own comes from elsewhere: refused whole, so
    // that no half of a foreign part is written. An empty voice image leaves the voice alone.
    QByteArray multi;
    QByteArray arpeggio;
    QByteArray flags;
    QByteArray voice;
    api->MAPI_getMultiPartParam(multi, part);
    api->MAPI_getArpeggioPartParam(arpeggio, part);
    api->MAPI_getArpeggioPartFlag(flags, part);
    api->MAPI_getVoiceParam(voice, part);
    const auto& fields = payload->fields;
    if (fields[PartPayload::MultiPart].size() != multi.size() ||
        fields[PartPayload::ArpeggioPart].size() != arpeggio.size() ||
        fields[PartPayload::ArpeggioFlags].size() != flags.size() ||
        (!fields[PartPayload::Voice].isEmpty() &&
         fields[PartPayload::Voice].size() != voice.size()))
        return;

    flashRow(part);
    openEditBatch(false, part);
    api->MAPI_setMultiPartParam(fields[PartPayload::MultiPart], part);
    // The pasted image names the voice; the part's voice follows it before the rest lands.
    auto voiceValue = [&](short param) {
        return static_cast<unsigned>(
            api->MAPI_getIndParam(kPartVoiceElement, param, channel, false, nullptr));
    };
    api->MAPI_voiceChange(part, voiceValue(1), voiceValue(2), voiceValue(3), true, false);
    const std::uint32_t dirty = api->MAPI_dirtyAllFlags(nullptr);
    for (const NumberField& number : kNumberFields)
        api->MAPI_setIndParam(kMultiPartElement, number.param, channel,
                              payload->number(number.field), dirty, IMemAPI::kPostNotify);
    api->MAPI_setArpeggioPartParam(fields[PartPayload::ArpeggioPart], part);
    api->MAPI_setArpeggioPartFlag(fields[PartPayload::ArpeggioFlags], part);
    if (!fields[PartPayload::Voice].isEmpty())
        api->MAPI_setVoiceParam(fields[PartPayload::Voice], part);
    // Cleared after the voice image, whose writing marks the voice edited: the pasted voice is
    // the part's reference, not an edit of it.
    api->MAPI_setIndParam(kEditFlagElement, kEditFlagVoice, channel, 0, dirty,
                          IMemAPI::kPostNotify);
    flashTimer->start();
    api->MAPI_initialVoiceParam(part);
    api->MAPI_flushUndoBuffers();
    restartMenuTimer();
    closeEditBatch();
}
