// Copy and Paste of the part tree: the parameters that the pages of a node or of one page show
// for the current part and element, through the clipboard under the node's or page's format.
#include "addons/mainEditor/editors/base/CElementEditor.h"
#include "addons/mainEditor/shell/EditorConstants.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "addons/mainEditor/trees/PartTreeMime.h"
#include "addons/mainEditor/trees/TreePart.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/vocabulary/DeviceAddresses.h"
#include "utilities/NativeViews.h"
#include "utilities/dialogs/NestedLoopRuns.h"
#include "widgets/graphs/CGraphEdit.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QTimerEvent>

#include <memory>

namespace {

// Copy and paste both start from copyTarget, which turns the last selected node or page into a
// clipboard format, a first page and a number of consecutive pages. Copy walks the widgets of
// those pages and gathers the values of their bound controls into one list, keyed by address name.
// Paste checks format, voice type and ranges, then walks the same pages and writes the entries
// whose names match. Both reach a page through withPage, which falls back to a temporary page, and
// both flash a frame that a timer hides again.
constexpr const char* TranslateContext = "mainEditorAddOn";
constexpr const char* MessageFailCreateWidget =
    "No more editor windows can be opened at this time.\nPlease try closing other windows, and "
    "try again.";

// The proxy of a control bound to a complete address of the memory API; null otherwise.
TMemProxy_vst_rack_qx* boundProxy(QObject* object) {
    TMemProxy_vst_rack_qx* proxy = memProxyOf(object);
    // Callers go straight on to the proxy's address and the memory API, so a control that fails
    // one of these tests is skipped as if it had no proxy.
    return proxy && proxy->connected && proxy->memAPIReady() ? proxy : nullptr;
}

bool relativeName(const QString& name) {
    // The length test comes first because front() must not be called on an empty string.
    return name.size() >= 3 && name.front() == QLatin1Char('F');
}

// Visits the root before its children. With skipGraphs a graph is left out together with
// everything below it. A visit must not add or remove children of an object being walked, since
// the loop runs over Qt's own child list.
template <typename Visit> void walk(QObject* root, bool skipGraphs, Visit&& visit) {
    if (!root || (skipGraphs && qobject_cast<CGraphEdit_vst_rack_qx*>(root)))
        return;
    visit(root);
    for (QObject* child : root->children())
        walk(child, skipGraphs, visit);
}

} // namespace

bool TreePart::canCopy() const {
    // Relies on CopyNothing being the last value of CopySource, so a new source has to be placed
    // before it.
    return copySource < CopyNothing;
}

const char* TreePart::pasteMimeType() const {
    CopyTarget target;
    return copyTarget(target) ? target.mimeType : nullptr;
}

bool TreePart::canPaste() const {
    const char* type = pasteMimeType();
    // Only format and voice type are tested here. The ranges are checked in doPaste, which can
    // therefore still refuse a paste that this allows.
    return type && isEnableMimeData(QGuiApplication::clipboard()->mimeData(), type);
}

// On success, first and count describe a run of neighbouring TreePage values, so the order of that
// enum decides which pages a node covers. On false the target is not to be used.
bool TreePart::copyTarget(CopyTarget& target) const {
    auto pageTarget = [&](TreePage page, QWidget* button, const QRect& rect) {
        target = {treePageKind(page).mimeType, page, 1, button, rect};
        return true;
    };
    switch (copySource) {
    case CopyPartCommonNode:
        // The five pages are TreePage values 0 to 4. The empty rectangle makes flashWidget frame
        // the whole button.
        target = {PartCommonMimeSignature, TreePage::PartCommonGeneral, 5,
                  drumVoice ? selectDrumPartCommon : selectNormalPartCommon, QRect()};
        return true;
    case CopyPartCommonPage: {
        // The order must match PartCommonEditor, because partCommonPage indexes this array and is
        // also the offset into TreePage: ControlSet is 2, giving pages[2] and
        // PartCommonControlSet.
        QWidget* pages[] = {selectPartCommonGeneral, selectPartCommonArpeggiator,
                            selectPartCommonControlSet, selectPartCommonLFO,
                            selectPartCommonEffect};
        // Guards the array access below, as partCommonPage holds NoPartCommonPage while no page is
        // chosen.
        if (partCommonPage < General || partCommonPage >= NoPartCommonPage)
            return false;
        return pageTarget(
            static_cast<TreePage>(static_cast<int>(TreePage::PartCommonGeneral) + partCommonPage),
            pages[partCommonPage], EditorSelectRect);
    }
    case CopyElementNode: {
        CRadioButton_vst_rack_qx* button = nullptr;
        getSelectedElement(&button);
        // Six pages from value 5 reach ElementLFOEQ at 10 and stop short of ElementAll at 11. The
        // button may be null, in which case flashWidget does nothing.
        target = {PartElementMimeSignature, TreePage::ElementOscillatorPitch, 6, button, QRect()};
        return true;
    }
    case CopyElementPage:
        switch (elementPage) {
        case OscillatorPitch:
            return pageTarget(TreePage::ElementOscillatorPitch, selectElementOscillatorPitch,
                              EditorSelectRect);
        case LFOEQ:
            return pageTarget(TreePage::ElementLFOEQ, selectElementLFOEQ, EditorSelectRect);
        case Filter:
            // A drum voice has its own button for this sub-page but shares the page itself, so
            // only the flashed widget differs, not the format.
            if (filterPage == FilterTypeFEG)
                return pageTarget(TreePage::ElementFilterTypeFEG,
                                  drumVoice ? static_cast<QWidget*>(selectDrumKeyFilterTypeFEG)
                                            : selectElementFilterTypeFEG,
                                  EditorSelectSubRect);
            if (filterPage == FilterScale)
                return pageTarget(TreePage::ElementFilterScale, selectElementFilterScale,
                                  EditorSelectSubRect);
            return false;
        case Amplitude:
            if (amplitudePage == AmplitudeLevelPanAEG)
                return pageTarget(TreePage::ElementAmplitudeLevelPanAEG,
                                  drumVoice
                                      ? static_cast<QWidget*>(selectDrumKeyAmplitudeLevelPanAEG)
                                      : selectElementAmplitudeLevelPanAEG,
                                  EditorSelectSubRect);
            if (amplitudePage == AmplitudeScale)
                return pageTarget(TreePage::ElementAmplitudeScale, selectElementAmplitudeScale,
                                  EditorSelectSubRect);
            return false;
        default:
            return false;
        }
    case CopyElementAllNode:
        // Without a target in a drum voice, neither copy nor paste acts on this node.
        if (drumVoice)
            return false;
        target = {PartElementAllMimeSignature, TreePage::ElementAll, 1, selectNormalElementAll,
                  QRect()};
        return true;
    default:
        return false;
    }
}

bool TreePart::isEnableMimeData(const QMimeData* data, const char* mimeType) const {
    if (!data || !mimeType)
        return false;
    const std::optional<int> type =
        PartTreePayload::voiceTypeOf(data->data(QLatin1String(mimeType)));
    // Any nonzero voice type counts as drum: type 0 is accepted only while drumVoice is false,
    // type 1 only while it is true.
    return type && (*type != 0) == drumVoice;
}

QMimeData* TreePart::createMimeData(const ParameterList& list, const char* mimeType) const {
    const bool voiceMode = mainEditor && mainEditor->isVoiceMode();
    // The stored voice type of the current part goes into the payload, not the drumVoice flag.
    // Without a memory API it is written as 0, which isEnableMimeData takes for a normal voice.
    const int voiceType =
        memApi
            ? memApi->MAPI_getIndParam(DeviceAddresses::kVoiceCommon, DeviceAddresses::kVoiceType,
                                       static_cast<short>(currentPart), false, nullptr)
            : 0;
    const QByteArray bytes = PartTreePayload::write(list, voiceMode, voiceType);
    if (bytes.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    data->setData(QLatin1String(mimeType), bytes);
    return data;
}

ParameterList TreePart::parseMimeData(const QMimeData* data, const char* mimeType,
                                      bool* otherMode) const {
    // The early returns leave otherMode untouched, so the caller has to initialize it.
    if (!data || !mimeType || !data->hasFormat(QLatin1String(mimeType)))
        return {};
    const std::optional<PartTreePayload> payload =
        PartTreePayload::read(data->data(QLatin1String(mimeType)));
    if (!payload)
        return {};
    if (otherMode)
        *otherMode = payload->copiedInVoiceMode != (mainEditor && mainEditor->isVoiceMode());
    return payload->list;
}

void TreePart::getParameterList(QObject* root, ParameterList& list,
                                const QStringList& excluded) const {
    walk(root, true, [&](QObject* object) {
        TMemProxy_vst_rack_qx* proxy = boundProxy(object);
        if (!proxy)
            return;
        const QString name = proxy->namedAddress();
        // The list is shared by all pages of a node, so a name that several controls or pages show
        // is read once, from the first control reached.
        if (excluded.contains(name) || !relativeName(name) || list.contains(name))
            return;
        const short element = proxy->element();
        const short param = proxy->param();
        const short channel = proxy->channel();
        if (memApi->MAPI_isStringParam(element, param, channel)) {
            QString text;
            // A string that cannot be read gets no entry, and a later paste then leaves that
            // parameter as it is.
            if (memApi->MAPI_getStringParam(element, param, channel, text) == S_OK)
                list.insert(name, text);
        } else {
            list.insert(name, memApi->MAPI_getIndParam(element, param, channel, false, nullptr));
        }
    });
}

void TreePart::setParameterList(QObject* root, const ParameterList& list,
                                const QStringList& excluded) {
    // Graphs are walked here although copying skips them, so controls inside a graph also receive
    // values. The name only finds the entry; the address written comes from the receiving
    // control's proxy, which is how values copied from one element land on another.
    walk(root, false, [&](QObject* object) {
        TMemProxy_vst_rack_qx* proxy = boundProxy(object);
        if (!proxy)
            return;
        const QString name = proxy->namedAddress();
        const auto value = list.constFind(name);
        if (value == list.cend() || excluded.contains(name))
            return;
        // The type stored by getParameterList selects the call, and an entry of another type is
        // passed over.
        if (value->typeId() == QMetaType::Int)
            memApi->MAPI_setIndParam(proxy->element(), proxy->param(), proxy->channel(),
                                     value->toInt(), memApi->MAPI_dirtyAllFlags(nullptr),
                                     IMemAPI::kPostNotify);
        else if (value->typeId() == QMetaType::QString)
            memApi->MAPI_setStringParam(proxy->element(), proxy->param(), proxy->channel(),
                                        value->toString());
    });
}

// Returns whether step ran, not whether it found anything. The editor may be a temporary one that
// is destroyed on return, so step must not keep the pointer.
template <typename Step> bool TreePart::withPage(TreePage which, Step&& step) {
    if (CPartEditor* editor = editors[static_cast<int>(which)]) {
        // Binding comes before step because the proxies read and write the addresses the page is
        // bound to at that moment.
        assign(editor, false);
        step(editor);
        return true;
    }
    const TreePageKind& kind = treePageKind(which);
    if (!memApi || !kind.create || !checkSystemResources())
        return false;
    // A page never opened is read or written through a page of its own, never shown.
    std::unique_ptr<CPartEditor> temporary(kind.create(mainEditor));
    temporary->initialize(memApi);
    // Only element editors take an element as well; the other pages are bound by part alone.
    if (auto* element = qobject_cast<CElementEditor*>(temporary.get()))
        element->setPartElement(currentPart, boundElement());
    else
        temporary->setPart(currentPart);
    step(temporary.get());
    return true;
}

bool TreePart::collect(TreePage which, ParameterList& list) {
    return withPage(which, [&](CPartEditor* editor) {
        // Entries are added to those of earlier pages, and a page that contributes none still
        // counts as a success.
        getParameterList(editor, list, editor->excludeCopyParameterList());
    });
}

bool TreePart::write(TreePage which, const ParameterList& list, bool otherMode) {
    return withPage(which, [&](CPartEditor* editor) {
        // A page's own copy exclusions are never written either: what it leaves out of a copy
        // (the part's settings that only look like the page's) is not the page's to change.
        QStringList excluded = editor->excludeCopyParameterList();
        if (otherMode)
            excluded += editor->excludeDiffModeCopyParameterList();
        setParameterList(editor, list, excluded);
    });
}

bool TreePart::withinRanges(TreePage first, int count, const ParameterList& list) {
    bool fits = true;
    for (int i = 0; i < count && fits; ++i)
        withPage(static_cast<TreePage>(static_cast<int>(first) + i), [&](CPartEditor* editor) {
            walk(editor, false, [&](QObject* object) {
                TMemProxy_vst_rack_qx* proxy = boundProxy(object);
                // The walk cannot be stopped early, so after the first misfit the remaining
                // objects return at once and fits stays false.
                if (!fits || !proxy)
                    return;
                const auto value = list.constFind(proxy->namedAddress());
                if (value == list.cend() || value->typeId() != QMetaType::Int)
                    return;
                const int minimum = memApi->MAPI_getIndParamMin(proxy->element(), proxy->param(),
                                                                proxy->channel(), nullptr);
                const int maximum = memApi->MAPI_getIndParamMax(proxy->element(), proxy->param(),
                                                                proxy->channel(), nullptr);
                // Both limits are allowed: in a range of 0 to 127, 127 passes and 128 refuses the
                // paste.
                fits = value->toInt() >= minimum && value->toInt() <= maximum;
            });
        });
    return fits;
}

void TreePart::doCopy() {
    CopyTarget target;
    if (!copyTarget(target) || !memApi)
        return;
    flashWidget(target.flash, target.flashRect);
    ParameterList list;
    bool any = false;
    // collect stands left of the or so that it runs for each page; with any first, the loop would
    // stop reading after the first success.
    for (int i = 0; i < target.count; ++i)
        any = collect(static_cast<TreePage>(static_cast<int>(target.first) + i), list) || any;
    if (!any) {
        warnNoEditor();
        return;
    }
    if (QMimeData* data = createMimeData(list, target.mimeType)) {
        // The clipboard takes ownership of data, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
        if (mainEditor)
            mainEditor->updateMenuEnable(false);
    }
}

void TreePart::doPaste() {
    if (!memApi || !mainEditor)
        return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Lives until the function returns and so spans all the writes; the refusing path calls abort
    // on it first.
    MainEditorIEditorExtensions_vst_rack_qx::LateSynchronizer sync(mainEditor, false, currentPart);
    CopyTarget target;
    bool otherMode = false;
    ParameterList list;
    if (copyTarget(target))
        list = parseMimeData(data, target.mimeType, &otherMode);
    // Everything is checked before the first write: a value the target cannot hold refuses the
    // whole paste, so that no half of it lands.
    if (list.isEmpty() || !isEnableMimeData(data, target.mimeType) ||
        !withinRanges(target.first, target.count, list)) {
        sync.abort();
        return;
    }
    flashWidget(target.flash, target.flashRect);
    const bool element = copySource == CopyElementNode || copySource == CopyElementPage;
    // Paired with the call passing true after the loop. Both must use the same part and element,
    // and nothing may return between them.
    if (element)
        memApi->MAPI_changeCorrectType(currentPart, boundElement(), false);
    bool any = false;
    for (int i = 0; i < target.count; ++i)
        any = write(static_cast<TreePage>(static_cast<int>(target.first) + i), list, otherMode) ||
              any;
    if (element)
        memApi->MAPI_changeCorrectType(currentPart, boundElement(), true);
    // Follows the last write, so that the whole paste is in the buffers when they are flushed.
    memApi->MAPI_flushUndoBuffers();
    mainEditor->updateMenuEnable(false);
    if (!any)
        warnNoEditor();
}

void TreePart::warnNoEditor() {
    QWidget* top = window();
    NS_Utilities_vst_rack_qx::showMessageBox(
        QMessageBox::Warning, top, top ? top->windowTitle() : QString(),
        QCoreApplication::translate(TranslateContext, MessageFailCreateWidget), QMessageBox::Ok,
        this);
}

void TreePart::flashWidget(QWidget* widget, const QRect& rect) {
    if (!widget || !flashLabel)
        return;
    // A default QRect is invalid and selects the whole widget. A valid one is in the widget's own
    // coordinates, and mapTo needs the widget to be a descendant of this tree.
    const QSize size = rect.isValid() ? rect.size() : widget->size();
    QPixmap frame(size);
    frame.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the label.
        QPainter painter(&frame);
        painter.setPen(FlashFrameColor);
        // With a one pixel pen the outline is one pixel larger than the size given: for 20 by 10
        // it covers columns 0 to 18 and rows 0 to 8, inside the pixmap.
        painter.drawRect(0, 0, size.width() - 2, size.height() - 2);
    }
    if (rect.isValid())
        flashLabel->setGeometry(QRect(widget->mapTo(this, rect.topLeft()), size));
    else
        flashLabel->setGeometry(QRect(widget->mapTo(this, QPoint(0, 0)), size));
    flashLabel->setPixmap(frame);
    flashLabel->show();
    flashLabel->raise();
    // Paints at once, since the copy or paste goes on in this thread before the event loop runs
    // again.
    flashLabel->repaint();
    if (mainEditor)
        NS_Utilities_vst_rack_qx::flushScreen(mainEditor->getForeignWindowWrapperID());
    // A second flash within the 500 ms restarts the time, so the older timer cannot hide the new
    // frame early.
    if (flashTimer)
        killTimer(flashTimer);
    flashTimer = startTimer(kFlashMs);
}

void TreePart::timerEvent(QTimerEvent* event) {
    if (event->timerId() != flashTimer || flashTimer == 0)
        return;
    // Qt timers repeat until killed, and the 0 stored next marks that no flash is running.
    killTimer(flashTimer);
    flashTimer = 0;
    if (flashLabel)
        flashLabel->hide();
}
