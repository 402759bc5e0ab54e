#include "addons/mainEditor/editors/partcommon/PartCommonArpeggiator.h"

#include "addons/mainEditor/contextmenus/CEditCopyableEventFilter.h"
#include "addons/mainEditor/editors/base/ShownWidgets.h"
#include "addons/mainEditor/editors/partcommon/PartArpeggioSlot.h"
#include "addons/mainEditor/shell/EditorConstants.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "memapi/TParamInfo.h"
#include "utilities/NativeViews.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDataStream>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QTimerEvent>

namespace {

// The tab outline's left edge slants in by this much at the bottom.
constexpr int kFlashSlant = 9;

// The MIDI sync setting and the editor's tempo source that hand the tempo to an outside clock.
constexpr int kMidiSyncExternal = 1;
constexpr int kMidiSyncAuto = 2;
constexpr int kTempoExternal = 1;

QString slotAddress(const char* prefix, int slot) {
    return QLatin1String(prefix) + QString::number(slot + 1);
}

PartArpeggioSlot::Range rangeOf(const J5VIMemAPI_vst_rack_qx& api,
                                const TMemProxy_vst_rack_qx& proxy) {
    int code = 0;
    return {api.MAPI_getIndParamMin(proxy.element(), proxy.param(), proxy.channel(), &code),
            api.MAPI_getIndParamMax(proxy.element(), proxy.param(), proxy.channel(), &code)};
}

} // namespace

PartCommonArpeggiator::PartCommonArpeggiator(MainEditorIEditorExtensions_vst_rack_qx* owner)
    : CPartEditor_vst_rack_qx(owner) {
    setupUi(this);
    openArpLibrary->hide();
    labelTempoExternal->hide();
    tabStrip = QPixmap(QStringLiteral(":/img/editor/kolq_bak_arp_tab.png"));
    flash = new QLabel(this);
    flash->hide();
    copyFilter = new CEditCopyableEventFilter(owner, this);
    connect(labelArpLibrary, &CLabelDisplay::clicked, this, &PartCommonArpeggiator::showArpLibrary);
    for (CRadioButton* tab : {btnArp1, btnArp2, btnArp3, btnArp4, btnArp5})
        connect(tab, &QAbstractButton::clicked, this, &PartCommonArpeggiator::arpSfPressed);
}

PartCommonArpeggiator::~PartCommonArpeggiator() {
    if (shell())
        shell()->removeInfoMessageList(labelArpLibrary);
}

void PartCommonArpeggiator::initialize(J5VIMemAPI_vst_rack_qx* api) {
    CPartEditor_vst_rack_qx::initialize(api);
    typeNotifier =
        CSimpleNotifier::Create(*api, this, slotAddress("FEkArpeggioPartParam16/kAssignTypeSf", 0),
                                part(), SLOT(arpSfTypeChanged(int)));
    CSimpleNotifier::Create(*api, this, QStringLiteral("00kArpeggioCommonParam8/kIndex"), part(),
                            SLOT(selectArpSf(int)));
    onlineNotifier = CSimpleNotifier::Create(*api, this, QStringLiteral("00kEditorState/kOnline"),
                                             0, SLOT(updateTempo()));
    tempoSourceNotifier =
        CSimpleNotifier::Create(*api, this, QStringLiteral("00kEditorState/kTempoInternalExternal"),
                                0, SLOT(updateTempo()));
    midiSyncNotifier = CSimpleNotifier::Create(
        *api, this, QStringLiteral("00kSystemSeqParam8/kMidiSync"), 0, SLOT(updateTempo()));
    updateTempo();
    btnArp1->click();
    // Installed after the tree's page filter, so it sees a slot tab's menu request first: the
    // tab is clicked and the menu offers the slot's Copy and Paste.
    for (CRadioButton* tab : {btnArp1, btnArp2, btnArp3, btnArp4, btnArp5})
        tab->installEventFilter(copyFilter);
}

void PartCommonArpeggiator::selectArpSf(int sf) {
    if (sf < 0 || sf >= kSlots)
        return;
    slot = sf;
    const int height = tabStrip.height() / kSlots;
    selectArpBackground->setBackgroundPixmap(
        tabStrip.copy(0, height * sf, tabStrip.width(), height));
    const QString velocity = slotAddress("FEkArpeggioPartParam8/kAssignVelocityRateOffsetSf", sf);
    const QString gate = slotAddress("FEkArpeggioPartParam8/kAssignGateTimeRateOffsetSf", sf);
    dialVeloRate->setNamedAddress(velocity);
    textVeloRate->setNamedAddress(velocity);
    dialGateTime->setNamedAddress(gate);
    textGateTime->setNamedAddress(gate);
    if (!typeNotifier || !memAPI())
        return;
    typeNotifier->setNamedAddress(slotAddress("FEkArpeggioPartParam16/kAssignTypeSf", sf));
    memAPI()->MAPI_assignServerPart(sfBackground, part());
    memAPI()->MAPI_assignServerPart(typeNotifier, part());
    arpSfTypeChanged(typeNotifier->getValue());
}

void PartCommonArpeggiator::arpSfTypeChanged(int type) {
    if (!memAPI())
        return;
    const std::optional<PartArpeggioSlotTexts> texts = PartArpeggioSlotTexts::read(*memAPI(), type);
    if (!texts)
        return;
    labelBank->setText(texts->bank);
    labelCategory->setText(texts->category);
    labelSubCategory->setText(texts->subCategory);
    labelNumber->setText(texts->number);
    labelName->setText(texts->name);
    if (shell())
        shell()->appendInfoMessageList(labelArpLibrary,
                                       texts->infoMessage(isVoiceMode(), part(), slot));
    labelArpLibrary->update();
}

void PartCommonArpeggiator::updateTempo() {
    if (!onlineNotifier || !tempoSourceNotifier || !midiSyncNotifier)
        return;
    const int sync = midiSyncNotifier->getValue();
    externalTempo = onlineNotifier->getValue() == EditorValues::kOnlineInStep &&
                    (sync == kMidiSyncExternal ||
                     (sync == kMidiSyncAuto && tempoSourceNotifier->getValue() == kTempoExternal));
    widgetShowHide();
}

void PartCommonArpeggiator::widgetShowHide() {
    LateUpdater late(this);
    CPartEditor_vst_rack_qx::widgetShowHide();
    setShown({onoffArpToVoiceSw, onoffArpCommonSw, listSyncQuantizeValue, labelVoiceName},
             !isVoiceMode());
    dialTempo->setVisible(!externalTempo);
    textTempo->setVisible(!externalTempo);
    labelTempoExternal->setVisible(externalTempo);
}

void PartCommonArpeggiator::updateMode() {
    CPartEditor_vst_rack_qx::updateMode();
    setBackgroundPixmap(QPixmap(isVoiceMode() ? QStringLiteral(":/img/editor/kolq_bak_voi_arp.png")
                                              : QStringLiteral(":/img/editor/kolq_bak_arp.png")));
    widgetShowHide();
}

void PartCommonArpeggiator::updateVoiceType() {
    CPartEditor_vst_rack_qx::updateVoiceType();
    widgetShowHide();
}

void PartCommonArpeggiator::setPart(int part) {
    CPartEditor_vst_rack_qx::setPart(part);
    widgetShowHide();
    if (typeNotifier)
        arpSfTypeChanged(typeNotifier->getValue());
}

void PartCommonArpeggiator::refresh() {
    if (typeNotifier)
        arpSfTypeChanged(typeNotifier->getValue());
}

void PartCommonArpeggiator::showArpLibrary() {
    if (shell())
        shell()->arpeggioLibrary(slot);
}

void PartCommonArpeggiator::arpSfPressed() {
    if (!shell())
        return;
    shell()->lastArea = MainEditorIEditorExtensions_vst_rack_qx::AreaEditor;
    shell()->updateMenuEnable(false);
}

bool PartCommonArpeggiator::canCopy() {
    return true;
}

bool PartCommonArpeggiator::canPaste() {
    const QMimeData* data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return data && data->hasFormat(QLatin1String(PartArpeggioSlot::MimeSignature));
}

void PartCommonArpeggiator::doCopy() {
    if (!canCopy() || !typeNotifier)
        return;
    flashArpTab();
    const PartArpeggioSlot copied{typeNotifier->getValue(), dialVeloRate->value(),
                                  dialGateTime->value()};
    auto* data = new QMimeData;
    data->setData(QLatin1String(PartArpeggioSlot::MimeSignature), copied.toBytes());
    QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    if (shell())
        shell()->updateMenuEnable(false);
}

std::optional<PartArpeggioSlot> PartCommonArpeggiator::clipboardSlot() const {
    const QMimeData* data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data || !memAPI() || !typeNotifier)
        return std::nullopt;
    const J5VIMemAPI_vst_rack_qx& api = *memAPI();
    return PartArpeggioSlot::fromBytes(data->data(QLatin1String(PartArpeggioSlot::MimeSignature)),
                                       rangeOf(api, *typeNotifier), rangeOf(api, *dialVeloRate),
                                       rangeOf(api, *dialGateTime));
}

// The slot is checked before anything happens, so refused data leaves no undo step, no write
// and no flash behind.
void PartCommonArpeggiator::doPaste() {
    if (!canPaste())
        return;
    const std::optional<PartArpeggioSlot> pasted = clipboardSlot();
    if (!pasted)
        return;
    flashArpTab();
    auto* record = new QBuffer;
    record->open(QIODevice::WriteOnly);
    {
        QDataStream stream(record);
        TParamInfoWriter(*typeNotifier, typeNotifier->getValue(), &stream);
        TParamInfoWriter(*dialVeloRate, dialVeloRate->value(), &stream);
        TParamInfoWriter(*dialGateTime, dialGateTime->value(), &stream);
    }
    record->close();
    memAPI()->MAPI_pushUndoObject(record);
    typeNotifier->setValue(pasted->type);
    dialVeloRate->setValue(pasted->velocityRate);
    dialGateTime->setValue(pasted->gateTimeRate);
}

QStringList PartCommonArpeggiator::excludeCopyParameterList() const {
    return {QStringLiteral("FEkVoiceCommon/kName")};
}

QStringList PartCommonArpeggiator::excludeDiffModeCopyParameterList() const {
    return {QStringLiteral("FEkMultiPartParam8/kArpTypeToVoiceSwitch")};
}

void PartCommonArpeggiator::flashArpTab() {
    const QSize size = btnArp1->size();
    QPixmap outline(size);
    outline.fill(Qt::transparent);
    {
        QPainter painter(&outline);
        painter.setPen(FlashFrameColor);
        painter.setBrush(Qt::NoBrush);
        const QPoint corners[] = {{0, 0},
                                  {size.width() - 1, 0},
                                  {size.width() - 1, size.height() - 1},
                                  {kFlashSlant, size.height() - 1}};
        painter.drawPolygon(corners, 4);
    }
    const QRect strip = selectArpBackground->geometry();
    flash->setGeometry(strip.x() + (strip.width() - size.width()) / 4 * slot, strip.y(),
                       size.width(), size.height());
    flash->setPixmap(outline);
    flash->show();
    flash->raise();
    flash->repaint();
    if (shell())
        NS_Utilities_vst_rack_qx::flushScreen(shell()->getForeignWindowWrapperID());
    if (flashTimer)
        killTimer(flashTimer);
    flashTimer = startTimer(kFlashMs);
}

void PartCommonArpeggiator::timerEvent(QTimerEvent* event) {
    if (event->timerId() != flashTimer || flashTimer == 0) {
        CPartEditor_vst_rack_qx::timerEvent(event);
        return;
    }
    killTimer(flashTimer);
    flashTimer = 0;
    flash->hide();
}
