/*
 * Runs an effect's layout editor inside a Qt widget and links its parameters and meter to the
 * instrument. Handlers first bring position_, buttons_ and modifiers_ up to date, then build a
 * ToolkitEvent from them and call the editor, whose update flag decides whether to repaint. Edits
 * of bound parameters arrive at parameterNotifier, which saves undo state and writes the notifier;
 * values from the instrument enter at parameterChanged and go to the effect. A timer drives idle
 * work, held controls, the end of undo runs and the parameter information. The toolkit objects
 * should be set before bindPlacement, which hands the notifiers to the storage.
 */
#include "addons/effects/toolkit/qt/ZlmEditor.h"

#include "addons/effects/toolkit/buffers/YVuBuffer.h"
#include "addons/effects/toolkit/drawing/YOnscreenCanvas.h"
#include "addons/effects/toolkit/editor/YGuiEditor.h"
#include "addons/effects/toolkit/events/YEvent.h"
#include "addons/effects/toolkit/model/HPX_PropertyCodes.h"
#include "addons/effects/toolkit/model/YEffect.h"
#include "addons/effects/toolkit/qt/YJ5VCanvasImp.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/timers/CMeterNotifier_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "utilities/widgets/WheelNotch.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QWheelEvent>

#include <utility>

namespace {

// The toolkit's buttons: 1 left, 2 middle, 4 right.
std::int64_t toolkitButtons(Qt::MouseButtons buttons) {
    return (buttons.testFlag(Qt::LeftButton) ? 1 : 0) |
           (buttons.testFlag(Qt::MiddleButton) ? 2 : 0) |
           (buttons.testFlag(Qt::RightButton) ? 4 : 0);
}

// Rounds to the nearest whole pixel: 10.6 becomes 11.
YPoint toolkitPoint(const QPointF& p) {
    const QPoint whole = p.toPoint();
    return {whole.x(), whole.y()};
}

struct KeyCode {
    int qtKey;
    std::int64_t code;
};

constexpr KeyCode kKeyCodes[] = {
    {Qt::Key_Backspace, 1}, {Qt::Key_Clear, 2},     {Qt::Key_Delete, 3},  {Qt::Key_End, 4},
    {Qt::Key_Enter, 5},     {Qt::Key_Escape, 6},    {Qt::Key_Help, 7},    {Qt::Key_Home, 8},
    {Qt::Key_Insert, 9},    {Qt::Key_PageDown, 10}, {Qt::Key_PageUp, 11}, {Qt::Key_Return, 12},
    {Qt::Key_Space, 13},    {Qt::Key_Tab, 14},      {Qt::Key_Left, 15},   {Qt::Key_Up, 16},
    {Qt::Key_Right, 17},    {Qt::Key_Down, 18},     {Qt::Key_Equal, 29},  {Qt::Key_Plus, 30},
    {Qt::Key_Minus, 31},    {Qt::Key_Asterisk, 32}, {Qt::Key_Slash, 33},  {Qt::Key_Period, 34},
    {Qt::Key_Comma, 35},
};
// Digits and function keys are computed, not listed: the digits fill the gap from 19 to 28 in the
// table above, so 7 gives 26, and F1 to F16 follow the table as 36 to 51.
constexpr std::int64_t kDigitZeroCode = 19;
constexpr std::int64_t kF1Code = 36;
constexpr int kFunctionKeys = 16;

// The slots of the sixteen parameters, as the notifiers connect them.
const char* const kParameterSlots[ZlmEditor::kBoundParameters] = {
    SLOT(parameter1Changed(int)),  SLOT(parameter2Changed(int)),  SLOT(parameter3Changed(int)),
    SLOT(parameter4Changed(int)),  SLOT(parameter5Changed(int)),  SLOT(parameter6Changed(int)),
    SLOT(parameter7Changed(int)),  SLOT(parameter8Changed(int)),  SLOT(parameter9Changed(int)),
    SLOT(parameter10Changed(int)), SLOT(parameter11Changed(int)), SLOT(parameter12Changed(int)),
    SLOT(parameter13Changed(int)), SLOT(parameter14Changed(int)), SLOT(parameter15Changed(int)),
    SLOT(parameter16Changed(int)),
};

// The first UTF-16 unit of the key's text when it fits in one byte, otherwise zero: the euro sign,
// 0x20AC, gives zero, and so does a key without text.
char keyCharacter(const QKeyEvent& event) {
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).unicode() < 256 ? static_cast<char>(text.at(0).unicode())
                                                         : '\0';
}

} // namespace

// The platform side of one toolkit event, with the YEvent the layout editor reads.
class ZlmEditor::ToolkitEvent {
public:
    // Copies the widget's position, buttons and modifiers, so a handler must update those before
    // it builds the event. imp is declared before event because event is built on its address. The
    // time is read once, so every time() of this object gives the same stamp.
    ToolkitEvent(ZlmEditor& widget)
        : imp(&widget, *widget.clock_, widget.position_, widget.buttons_, widget.modifiers_),
          event(&imp) {
        widget.lastEventTime_ = imp.GetTime();
    }
    std::uint64_t time() const { return imp.GetTime(); }

    YJ5VEventImp imp;
    YEvent event;
};

ZlmEditor::ZlmEditor(QWidget* parent, const char* name, Qt::WindowFlags flags, EAssignBlock)
    : QWidget(parent, flags) {
    if (name != nullptr) {
        setObjectName(QString::fromLatin1(name));
    }
    setupUi(this);
    // The canvas covers the whole widget at every paint: Qt need not paint a background first
    // (a painter of its own at every repaint).
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The information is hidden first, while the notifier it belongs to still exists.
ZlmEditor::~ZlmEditor() {
    hideInformation();
    if (tickTimer_ != 0) {
        killTimer(tickTimer_);
    }
}

void ZlmEditor::setToolkit(YEffect* effect, YJ5VParameterStorage* storage, YGuiEditor* editor) {
    effect_ = effect;
    storage_ = storage;
    editor_ = editor;
}

// The editor must not be null, and it is opened before its size is asked. The pointers are stored
// before hpxInit starts the timer, whose ticks do nothing without an editor.
void ZlmEditor::openToolkit(YEffect* effect, YJ5VParameterStorage* storage, YGuiEditor* editor) {
    editor->DoOpen(kHPX_Point00);
    std::int64_t width = 0;
    std::int64_t height = 0;
    editor->GetSize(width, height);
    setToolkit(effect, storage, editor);
    hpxInit(static_cast<int>(width), static_cast<int>(height));
}

// May be called again for a new size: the canvas is replaced and the running timer kept.
void ZlmEditor::hpxInit(int width, int height) {
    delete canvas_;
    canvas_ = new YJ5VOnscreenCanvasImp(YRect{0, 0, width, height});
    resize(width, height);
    if (tickTimer_ == 0) {
        tickTimer_ = startTimer(kTickMs);
    }
    setFocusPolicy(Qt::ClickFocus);
}

// With canvas_ null, paintEvent draws nothing until hpxInit makes a new one.
void ZlmEditor::hpxTerm() {
    delete canvas_;
    canvas_ = nullptr;
}

void ZlmEditor::setMemAPI(IMemAPI* api) {
    // Null as well when the API is not of the rack's kind; the window then counts as unbound.
    memApi_ = dynamic_cast<J5VIMemAPI_vst_rack_qx*>(api);
    if (storage_ != nullptr) {
        storage_->SetMemAPI(memApi_);
    }
}

void ZlmEditor::bindPlacement(IMemAPI* api, const char* parameterBlock, const char* meterAddress) {
    // Only the API is compared: a call with the one already held leaves the notifiers and the
    // meter as they are, whatever the two addresses say.
    if (api == static_cast<IMemAPI*>(memApi_)) {
        return;
    }
    // The old bindings go while memApi_ is still the old API, because hiding the information needs
    // both that API and the old notifier.
    dropBindings();
    setMemAPI(api);
    if (memApi_ == nullptr) {
        return;
    }
    if (!blockKnown(*memApi_, parameterBlock)) {
        // Notifiers on an address the instrument's vocabulary lacks would take edits that reach
        // nothing and show no value: the window binds nothing and says why.
        unknownBlock_ = QString::fromLatin1(parameterBlock);
        qWarning("Effect window: the instrument has no parameter block \"%s\"; it edits nothing",
                 parameterBlock);
        setToolTip(tr("These parameters cannot be edited here."));
        setEnabled(false);
        return;
    }
    // Addresses count from 1 and indices from 0: kParameter1 is index 0 and reports to
    // parameter1Changed.
    for (int n = 1; n <= kBoundParameters; ++n) {
        const QString address =
            QStringLiteral("%1/kParameter%2").arg(QLatin1String(parameterBlock)).arg(n);
        setParameterNotifier(
            n - 1, CSimpleNotifier::Create(*memApi_, this, address, 0, kParameterSlots[n - 1]));
    }
    pendingMeter_ = meterAddress != nullptr ? QString::fromLatin1(meterAddress) : QString();
    // A meter asks the instrument as soon as it is bound: a hidden window makes its meter
    // when it is first shown.
    if (isVisible()) {
        createMeter();
    }
}

// Asks for the block's first parameter only and takes it as the sign for the whole block. An
// answer without entries counts as unknown.
bool ZlmEditor::blockKnown(IMemAPI& api, const char* parameterBlock) {
    if (parameterBlock == nullptr) {
        return false;
    }
    const QString first = QStringLiteral("%1/kParameter1").arg(QLatin1String(parameterBlock));
    IMemAPI::TCompleteAddress parsed{0, nullptr};
    const bool known = api.MAPI_parse(parsed, &first) == S_OK && parsed.count > 0;
    // The entries belong to the caller. The pointer starts as null, so this also holds when the
    // parse filled in nothing.
    delete[] parsed.entries;
    return known;
}

void ZlmEditor::createMeter() {
    if (pendingMeter_.isEmpty() || memApi_ == nullptr) {
        return;
    }
    // Taking the address out of pendingMeter_ keeps a later show from making a second meter.
    meter_ = new CMeterNotifier(memApi_, this, std::exchange(pendingMeter_, QString()), 0,
                                SLOT(meterChanged(int)));
    // The window owns its meter as it owns its parameter notifiers.
    meter_->setParent(this);
    setMeterNotifier(meter_);
}

void ZlmEditor::dropBindings() {
    hideInformation();
    closeUndoRun();
    for (int i = 0; i < kBoundParameters; ++i) {
        if (storage_ != nullptr) {
            // The storage lets go of the proxy before the notifier is deleted, so it does not keep
            // a pointer to a deleted object.
            storage_->SetMemProxy(i, nullptr);
        }
        delete std::exchange(notifiers_[static_cast<std::size_t>(i)], nullptr);
    }
    delete std::exchange(meter_, nullptr);
    pendingMeter_.clear();
    // A name in unknownBlock_ tells that bindPlacement turned the window off. Without one, the
    // tool tip and the enabled state are left as they are.
    if (!unknownBlock_.isEmpty()) {
        unknownBlock_.clear();
        setToolTip(QString());
        setEnabled(true);
    }
}

// Null for an index out of range, so callers may pass the -1 that stands for no parameter.
CSimpleNotifier* ZlmEditor::notifier(int index) const {
    return index >= 0 && index < kBoundParameters ? notifiers_[static_cast<std::size_t>(index)]
                                                  : nullptr;
}

// Equal limits mean not in use. While nothing is bound the answer is true, since there is no
// instrument to ask.
bool ZlmEditor::parameterInUse(int index) const {
    CSimpleNotifier* bound = notifier(index);
    if (bound == nullptr || memApi_ == nullptr) {
        return true;
    }
    return memApi_->MAPI_getIndParamMin(bound->element(), bound->param(), bound->channel(),
                                        nullptr) !=
           memApi_->MAPI_getIndParamMax(bound->element(), bound->param(), bound->channel(),
                                        nullptr);
}

void ZlmEditor::setParameterNotifier(int index, CSimpleNotifier* notifier) {
    if (index < 0 || index >= kBoundParameters) {
        return;
    }
    notifiers_[static_cast<std::size_t>(index)] = notifier;
    if (storage_ == nullptr) {
        return;
    }
    // The proxy must be in the storage before UpdateJ5VParameterInfo, which reads the limits
    // through it.
    storage_->SetMemProxy(index, notifier);
    if (storage_->UpdateJ5VParameterInfo(index) && editor_ != nullptr) {
        const std::int64_t tag = storage_->J5VIndexToHPXIndex(index);
        editor_->SetEditorProperty(EditorProperty_ParameterInfoChanged, &tag);
    }
}

void ZlmEditor::setMeterNotifier(CMeterNotifier* notifier) {
    if (notifier == nullptr) {
        return;
    }
    connect(this, &ZlmEditor::startMeter, notifier, &CMeterNotifier::start);
    connect(this, &ZlmEditor::stopMeter, notifier, &CMeterNotifier::stop);
}

// Takes an edit in instrument units. A value equal to the current one is dropped, so a drag within
// one unit neither writes nor saves undo state.
void ZlmEditor::parameterNotifier(int index, int value) {
    CSimpleNotifier* bound = notifier(index);
    if (bound == nullptr || memApi_ == nullptr || value == bound->getValue()) {
        return;
    }
    // Undo state is saved before the first write of a run and not again while the same parameter
    // is edited: dragging one through 10, 11 and 12 saves once. Moving to another parameter, or
    // back again, saves anew.
    if (index != undoIndex_) {
        undoIndex_ = index;
        memApi_->MAPI_save4undo(bound);
    }
    bound->setValue(value);
}

void ZlmEditor::parameterChanged(int index, int value) {
    if (storage_ == nullptr || effect_ == nullptr) {
        return;
    }
    const std::int64_t tag = storage_->J5VIndexToHPXIndex(index);
    // The limits are refreshed before the value is converted, so the storage works with the
    // instrument's current range.
    if (storage_->UpdateJ5VParameterInfo(index) && editor_ != nullptr) {
        editor_->SetEditorProperty(EditorProperty_ParameterInfoChanged, &tag);
    }
    // This goes straight to the effect, not through the wrapper's HPX_SetEffectParameter, which
    // would send the value to the instrument again.
    effect_->DoSetParameter(tag, storage_->ZKitToNormalized(tag, static_cast<float>(value)));
    updateWhenAsked();
}

float ZlmEditor::J5VMeterToHPXMeter(int value) {
    return static_cast<float>(value & 0x7F) / 127.0f;
}

void ZlmEditor::meterChanged(int value) {
    YVuBuffer* levels = nullptr;
    if (effect_ == nullptr || !effect_->GetEffectProperty(EffectProperty_VuBuffer, &levels) ||
        levels == nullptr) {
        return;
    }
    // A channel the buffer lacks drops its level.
    levels->SetValue(0, J5VMeterToHPXMeter(value & 0x7F), 0);
    // One int carries both channels, the first in bits 0 to 6 and the second in bits 8 to 14.
    // 0x4020 gives 32/127, about 0.25, for channel 0 and 64/127, about 0.50, for channel 1.
    levels->SetValue(1, J5VMeterToHPXMeter((value >> 8) & 0x7F), 0);
    levels->Update();
    updateWhenAsked();
}

std::int64_t ZlmEditor::J5VKnobModeToHPXDialEditMode(int mode) {
    return mode == 2 ? 2 : mode == 1 ? 1 : 0;
}

std::int64_t ZlmEditor::J5VSliderModeToHPXSliderEditMode(int mode) {
    // Modes 0, 1 and 2 become 1, 2 and 3; any other mode becomes 0.
    return mode >= 0 && mode <= 2 ? mode + 1 : 0;
}

// Half the cursor's flash time later: with a flash time of 1000 ms, an event at 5000 gives 5501.
// The added 1 keeps the result above the event's time even when the flash time is 0, and
// undoDeadline_ keeps 0 for no deadline.
std::uint64_t ZlmEditor::UndoNextTime(std::uint64_t time) {
    return time + static_cast<std::uint64_t>(QApplication::cursorFlashTime() / 2) + 1;
}

std::int64_t ZlmEditor::toolkitKeyCode(int qtKey) {
    for (const KeyCode& entry : kKeyCodes) {
        if (entry.qtKey == qtKey) {
            return entry.code;
        }
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return kDigitZeroCode + (qtKey - Qt::Key_0);
    }
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeys) {
        return kF1Code + (qtKey - Qt::Key_F1);
    }
    // Keys without a toolkit code give 0, which no entry uses.
    return 0;
}

void ZlmEditor::setVisible(bool visible) {
    // The state is compared before and after the call because a show request under a hidden parent
    // leaves the widget invisible, and the meter should not start then.
    const bool was = isVisible();
    QWidget::setVisible(visible);
    // Showing a shown window again would ask the instrument for the meter once more.
    if (isVisible() == was) {
        return;
    }
    if (isVisible() && !pendingMeter_.isEmpty()) {
        createMeter(); // which starts it
    } else if (isVisible()) {
        emit startMeter();
    } else {
        emit stopMeter();
    }
}

void ZlmEditor::languageChange() {
    retranslateUi(this);
}

YPoint ZlmEditor::cursorPosition() const {
    const QPoint p = mapFromGlobal(QCursor::pos());
    return {p.x(), p.y()};
}

void ZlmEditor::takeModifiers(Qt::KeyboardModifiers modifiers) {
    // Qt's Shift, Control, Alt and Meta flags are bits 25 to 28, so they land on 1, 2, 4 and 8.
    // Shift with Control gives 3, and the keypad flag is masked off.
    modifiers_ = (static_cast<std::int64_t>(modifiers.toInt()) >> 25) & 15;
}

// Index -1 matches no parameter, so the next edit saves undo state again.
void ZlmEditor::closeUndoRun() {
    undoIndex_ = -1;
    undoDeadline_ = 0;
}

// Wheel steps and key presses have no release to end their run, so time does it. After a step at
// 5000 with deadline 5501, one at 5400 continues the run, while one after the renewed deadline
// starts another. Call this before the editor handles the input, or its edit would still count to
// the expired run.
void ZlmEditor::extendUndoRun(std::uint64_t time) {
    if (undoDeadline_ < time) {
        closeUndoRun();
    }
    undoDeadline_ = UndoNextTime(time);
}

// Asked at each mouse press, so a mode changed in the instrument takes effect with the next press.
// The editor is told only when the mode differs from the last one sent.
void ZlmEditor::updateEditModes() {
    if (memApi_ == nullptr || editor_ == nullptr) {
        return;
    }
    const std::int64_t dial = J5VKnobModeToHPXDialEditMode(memApi_->MAPI_knobMode());
    if (dial != dialEditMode_) {
        dialEditMode_ = dial;
        editor_->SetDialEditMode(dial);
    }
    const std::int64_t slider = J5VSliderModeToHPXSliderEditMode(memApi_->MAPI_sliderMode());
    if (slider != sliderEditMode_) {
        sliderEditMode_ = slider;
        editor_->SetSliderEditMode(slider);
    }
}

int ZlmEditor::boundIndexOf(const YPane* pane) const {
    if (pane == nullptr || storage_ == nullptr) {
        return -1;
    }
    const int index = storage_->HPXIndexToJ5VIndex(pane->GetTag());
    // A parameter without a notifier counts as no parameter, so an index of 0 or more can be
    // edited and shown.
    return notifier(index) != nullptr ? index : -1;
}

// Control with the left button resets the parameter under the pointer, and Shift added picks the
// alternative defaults. True means the press is used up and the editor must not see it; false lets
// it go on as an ordinary press.
bool ZlmEditor::resetToDefault(const YPoint& where, Qt::MouseButton button) {
    if (editor_ == nullptr || memApi_ == nullptr || button != Qt::LeftButton ||
        (modifiers_ & 2) == 0) {
        return false;
    }
    ToolkitEvent hit(*this);
    CSimpleNotifier* bound = notifier(
        boundIndexOf(editor_->DoHitTest(&hit.event, where, buttons_, modifiers_, hit.time())));
    if (bound == nullptr || bound->numDefaultKind() <= 0) {
        return false;
    }
    // A reset does not pass through parameterNotifier, so it saves its own undo state.
    memApi_->MAPI_save4undo(bound);
    if ((modifiers_ & 1) != 0) {
        bound->reset2AltDefaults(0);
    } else {
        bound->reset2defaults(0);
    }
    return true;
}

void ZlmEditor::updateWhenAsked() {
    if (editor_ != nullptr && editor_->GetUpdateFlag()) {
        update();
    }
}

void ZlmEditor::takeMouse(QMouseEvent* event, std::int64_t buttons) {
    event->accept();
    position_ = toolkitPoint(event->position());
    buttons_ = buttons;
    takeModifiers(event->modifiers());
}

void ZlmEditor::mousePressEvent(QMouseEvent* event) {
    takeMouse(event, toolkitButtons(event->buttons()));
    // Each press starts a run of its own, so two drags of the same parameter are undone
    // separately. The deadline stays 0 during a drag, and a pause with the button held does not
    // split it.
    closeUndoRun();
    updateEditModes();
    if (editor_ == nullptr || resetToDefault(position_, event->button())) {
        return;
    }
    ToolkitEvent e(*this);
    editor_->DoMouseDown(&e.event, position_, buttons_, modifiers_, e.time());
    updateWhenAsked();
}

void ZlmEditor::mouseReleaseEvent(QMouseEvent* event) {
    // The buttons are given as 0 here, even if another one is still held.
    takeMouse(event, 0);
    if (editor_ != nullptr) {
        ToolkitEvent e(*this);
        editor_->DoMouseUp(&e.event, position_, 0, modifiers_, e.time());
    }
    // The run is closed after DoMouseUp, so an edit made on release still belongs to the drag.
    closeUndoRun();
    updateWhenAsked();
}

void ZlmEditor::mouseMoveEvent(QMouseEvent* event) {
    takeMouse(event, toolkitButtons(event->buttons()));
    if (editor_ == nullptr) {
        return;
    }
    ToolkitEvent e(*this);
    editor_->DoMouseDragged(&e.event, position_, buttons_, modifiers_, e.time());
    updateWhenAsked();
}

void ZlmEditor::wheelEvent(QWheelEvent* event) {
    event->accept();
    position_ = toolkitPoint(event->position());
    takeModifiers(event->modifiers());
    if (editor_ != nullptr) {
        ToolkitEvent e(*this);
        extendUndoRun(e.time());
        editor_->DoMouseWheel(&e.event, position_, event->angleDelta().y() / kWheelNotch, e.time());
        updateWhenAsked();
    }
    // The click focus policy does not cover the wheel, so the focus is taken here and keys then
    // reach this window.
    setFocus(Qt::OtherFocusReason);
}

void ZlmEditor::sendKey(QKeyEvent* event, bool down) {
    // A key event brings no pointer position, so the cursor is asked.
    position_ = cursorPosition();
    takeModifiers(event->modifiers());
    if (editor_ == nullptr) {
        event->ignore();
        return;
    }
    ToolkitEvent e(*this);
    const char character = keyCharacter(*event);
    const std::int64_t code = toolkitKeyCode(event->key());
    bool handled = false;
    if (down) {
        extendUndoRun(e.time());
        handled = editor_->DoKeyDown(&e.event, character, modifiers_, code, e.time());
    } else {
        handled = editor_->DoKeyUp(&e.event, character, modifiers_, code, e.time());
    }
    // The host sees the keys the editor leaves.
    event->setAccepted(handled);
    updateWhenAsked();
}

void ZlmEditor::keyPressEvent(QKeyEvent* event) {
    sendKey(event, true);
}

void ZlmEditor::keyReleaseEvent(QKeyEvent* event) {
    sendKey(event, false);
}

// Empty on purpose of effect: QWidget's own handler would ask for a repaint.
void ZlmEditor::focusInEvent(QFocusEvent*) {}

void ZlmEditor::focusOutEvent(QFocusEvent*) {
    // A drag ends when the focus goes, as its release may never arrive here. buttons_ is cleared
    // before the event is built, because the event copies it.
    if (editor_ != nullptr && editor_->GetPaneByMouseDragged() != nullptr) {
        position_ = cursorPosition();
        buttons_ = 0;
        ToolkitEvent e(*this);
        editor_->DoMouseUp(&e.event, position_, 0, modifiers_, e.time());
        updateWhenAsked();
    }
    closeUndoRun();
}

void ZlmEditor::enterEvent(QEnterEvent*) {
    pointerInside_ = true;
    parameterInfoChanged(true);
}

void ZlmEditor::leaveEvent(QEvent*) {
    pointerInside_ = false;
    parameterInfoChanged(false);
}

void ZlmEditor::timerEvent(QTimerEvent* event) {
    if (event->timerId() != tickTimer_) {
        QWidget::timerEvent(event);
        return;
    }
    if (editor_ == nullptr) {
        return;
    }
    position_ = cursorPosition();
    ToolkitEvent e(*this);
    // A deadline of 0 means none is running, so ticks end only the runs that wheel or keys have
    // timed.
    if (undoDeadline_ != 0 && undoDeadline_ < e.time()) {
        closeUndoRun();
    }
    // A held control keeps working while the mouse rests.
    if (editor_->GetPaneByMouseDragged() != nullptr) {
        editor_->DoMouseDragged(&e.event, position_, buttons_, modifiers_, e.time());
    }
    editor_->DoIdle(&e.event, position_, buttons_, modifiers_, e.time());
    // Repeated at each tick because the pane under the pointer can change without the pointer
    // entering or leaving the widget.
    parameterInfoChanged(pointerInside_);
    updateWhenAsked();
}

void ZlmEditor::paintEvent(QPaintEvent*) {
    if (editor_ == nullptr || canvas_ == nullptr) {
        return;
    }
    position_ = cursorPosition();
    ToolkitEvent e(*this);
    // Idle work runs before drawing, with the same time stamp, and the editor then draws into the
    // canvas pixmap. Only the finished pixmap goes to the widget, scaled if the two sizes differ.
    editor_->DoIdle(&e.event, position_, buttons_, modifiers_, e.time());
    YOnscreenCanvas canvas(canvas_);
    editor_->DoUpdate(&canvas, e.time(), kHPX_Rect0000);
    QPainter painter(this);
    painter.drawPixmap(rect(), canvas_->pixmap());
}

void ZlmEditor::showInformation(int index) {
    if (CSimpleNotifier* bound = notifier(index); bound != nullptr && memApi_ != nullptr) {
        memApi_->MAPI_showInformation(bound);
        // Recorded only when the information was really asked for, so hideInformation has a
        // matching notifier to close.
        informationIndex_ = index;
    }
}

void ZlmEditor::hideInformation() {
    if (CSimpleNotifier* shown = notifier(informationIndex_); shown != nullptr && memApi_) {
        memApi_->MAPI_hideInformation(shown);
    }
    // Cleared even when there was nothing to hide, which makes repeated calls harmless.
    informationIndex_ = -1;
}

void ZlmEditor::parameterInfoChanged(bool show) {
    if (memApi_ == nullptr || editor_ == nullptr) {
        return;
    }
    if (!show) {
        hideInformation();
        return;
    }
    const YPane* pane = editor_->GetPaneByMouseDragged();
    // The dragged control comes first: its information stays while the pointer passes over others.
    const int index = boundIndexOf(pane != nullptr ? pane : editor_->GetPaneByMouseOver());
    // Stops the repeated calls of the timer from asking the instrument for the same information
    // again; -1 on both sides means none is shown and none is wanted.
    if (index == informationIndex_) {
        return;
    }
    if (index >= 0) {
        showInformation(index);
    } else {
        hideInformation();
    }
}
