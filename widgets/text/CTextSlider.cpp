/*
 * Shows a bound parameter as text and lets the user change it by drag, wheel, keys or a typed
 * entry. These edits all go through setValue, whose valueChanged signal runs updateValue: it
 * writes the edit, rebuilds the cached text and asks for a repaint. Changes from the model come in
 * through process and end in the same signal, under a silence guard. Painting uses only the cached
 * text and never asks for a value's text itself. The editing flag ties the typed entry to the
 * rest: while it is set, the slider paints nothing and ignores the wheel and keys.
 */
#include "widgets/text/CTextSlider.h"

#include "memapi/TMemSilentHelper.h"
#include "utilities/ModifierState.h"
#include "utilities/text/TextFunctions.h"
#include "utilities/widgets/WheelNotch.h"
#include "widgets/common/ControlBinding.h"
#include "widgets/common/DragStep.h"
#include "widgets/common/EditorWindowFocus.h"
#include "widgets/common/NumberFormat.h"
#include "widgets/common/PointerShift.h"
#include "widgets/common/ValueField.h"
#include "widgets/text/CTextSliderPrivate.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QWheelEvent>

#include <cmath>

using NS_Utilities_vst_rack_qx::CNumEdit;
using NS_Utilities_vst_rack_qx::CStrEdit;

namespace {

QRegularExpression expression(const QString& pattern, Qt::CaseSensitivity sensitivity) {
    return QRegularExpression(pattern, sensitivity == Qt::CaseInsensitive
                                           ? QRegularExpression::CaseInsensitiveOption
                                           : QRegularExpression::NoPatternOption);
}

} // namespace

// The properties that only store their value in the private part.
#define KRQX_STORED(Type, getter, setter, field)                                                   \
    Type CTextSlider::getter() const {                                                             \
        return d->field;                                                                           \
    }                                                                                              \
    void CTextSlider::setter(Type v) {                                                             \
        d->field = v;                                                                              \
    }
#define KRQX_STORED_REF(Type, getter, setter, field)                                               \
    Type CTextSlider::getter() const {                                                             \
        return d->field;                                                                           \
    }                                                                                              \
    void CTextSlider::setter(const Type& v) {                                                      \
        d->field = v;                                                                              \
    }

// The cached text is rebuilt only by updateValue and polish, so a new format, replacement or match
// value set here reaches the screen no sooner than that.
KRQX_STORED(bool, editable, setEditable, editable)
KRQX_STORED(bool, useTableId, setUseTableId, useTableId)
KRQX_STORED(bool, enableFocusRect, setEnableFocusRect, enableFocusRect)
KRQX_STORED(bool, convertK, setConvertK, convertK)
KRQX_STORED(bool, trim, setTrim, trim)
KRQX_STORED(int, matchValue, setMatchValue, matchValue)
KRQX_STORED(int, rangeDiv, setRangeDiv, rangeDiv)
KRQX_STORED(int, rangeOffset, setRangeOffset, rangeOffset)
KRQX_STORED(int, tableId, setTableId, tableId)
KRQX_STORED(Qt::Alignment, alignment, setAlignment, alignment)
KRQX_STORED(Qt::CaseSensitivity, caseSensitivity, setCaseSensitivity, caseSensitivity)
KRQX_STORED_REF(QString, trimLabel, setTrimLabel, trimLabel)
KRQX_STORED_REF(QString, formatLabel, setFormatLabel, formatLabel)
KRQX_STORED_REF(QString, valueLabel, setValueLabel, valueLabel)
KRQX_STORED_REF(QColor, foregroundColor, setForegroundColor, foregroundColor)
KRQX_STORED_REF(QColor, backgroundColor, setBackgroundColor, backgroundColor)
KRQX_STORED_REF(QPixmap, backgroundPixmap, setBackgroundPixmap, backgroundPixmap)
KRQX_STORED_REF(QString, replaceBefore, setReplaceBefore, replaceBefore)
KRQX_STORED_REF(QString, replaceAfter, setReplaceAfter, replaceAfter)
KRQX_STORED_REF(QString, editStrRule, setEditStrRule, editStrRule)
KRQX_STORED_REF(QString, evaluateRemove, setEvaluateRemove, evaluateRemove)

#undef KRQX_STORED
#undef KRQX_STORED_REF

CTextSlider::CTextSlider(QWidget* parent, const char*, Qt::WindowFlags flags)
    : TBufferedWidget<QAbstractSlider>(parent), d(std::make_unique<CTextSliderPrivate>()) {
    setWindowFlags(flags);
    // A click gives the focus that the arrow and page keys need; Tab does not stop here.
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QAbstractSlider::valueChanged, this, &CTextSlider::updateValue);
}

CTextSlider::~CTextSlider() {
    // Done in the destructor body, while the private part and the base classes still exist,
    // because the list is handed this widget.
    d->undoList.set(this, QString());
}

void CTextSlider::connectMemAPI() {
    ControlBinding::registerObserver(*this, false, true);
}

CTextSlider::TEditType CTextSlider::editType() const {
    return static_cast<TEditType>(d->editType);
}

void CTextSlider::setEditType(TEditType type) {
    d->editType = type;
}

QString CTextSlider::matchLabel() const {
    return d->matchLabel;
}

void CTextSlider::setMatchLabel(const QString& label) {
    if (d->matchLabel != label)
        d->matchLabel = label;
}

QString CTextSlider::undoNamedAddressList() const {
    return d->undoList.text();
}

void CTextSlider::setUndoNamedAddressList(const QString& list) {
    d->undoList.set(this, list);
}

void CTextSlider::setLookupFunc(LookupFunction lookup) {
    d->lookup = std::move(lookup);
}

bool CTextSlider::isEditing() const {
    return d->editing;
}

QString CTextSlider::currentText() const {
    return d->currentText;
}

// The editors are kept after an entry closes, so the flag, not the pointer, tells whether one is
// open. The null answer is what makes abortEditing and acceptEditing harmless at other times.
NS_Utilities_vst_rack_qx::InPlaceEditor* CTextSlider::openEditor() const {
    if (!d->editing)
        return nullptr;
    if (d->editType == editString)
        return d->stringEditor.data();
    return d->numberEditor.data();
}

void CTextSlider::abortEditing() {
    if (auto* editor = openEditor())
        editor->abortInput();
}

void CTextSlider::acceptEditing() {
    if (auto* editor = openEditor())
        editor->acceptInput();
}

void CTextSlider::stringForValue(int v, QString& text) const {
    // A lookup may decline by answering false. Whatever it left in text does not matter then,
    // since each later branch assigns text anew.
    if (d->lookup && d->lookup(text, v)) {
        // the lookup's text
    } else if (!d->matchLabel.isNull() && v == d->matchValue) {
        // Null means that no label is set. A label that is empty but not null still matches and
        // gives an empty text.
        text = d->matchLabel;
    } else if (memApi && connected && memAPIReady()) {
        text = ControlBinding::displayText(*this, d->tableId, v);
    } else {
        text = NumberFormat::print(d->formatLabel, "%.0f", v);
    }
    // Applies to the text of every source above, the lookup's included, and so also to what
    // editValue and acceptStr compare against.
    d->replacing.apply(text, d->replaceBefore, d->replaceAfter, d->caseSensitivity);
}

double CTextSlider::editValue(int v) const {
    QString text;
    stringForValue(v, text);
    static const QRegularExpression notANumber(QStringLiteral("[^\\-0-9.]"));
    // The k must follow the leading number directly: "2.5k" gives 2500 under convertK, while "2.5
    // k" stays 2.5.
    static const QRegularExpression kiloNumber(QStringLiteral("^ *[\\-0-9.]+[Kk]"));
    QString digits = text;
    digits.remove(notANumber);
    double number = digits.toDouble();
    if (d->convertK && kiloNumber.match(text).hasMatch())
        number *= 1000.0;
    return number;
}

void CTextSlider::redraw() {
    updateErasePixmap();
    update();
}

void CTextSlider::updateValue() {
    int shown = value();
    // When writeEdit answers with a value, the text is made from that one instead of the slider's
    // position, which is not set here.
    if (const std::optional<int> stored = ControlBinding::writeEdit(*this, value()))
        shown = *stored;
    stringForValue(shown, d->currentText);
    redraw();
}

void CTextSlider::process(const quint8* data, int operation, quint32) {
    if (!ControlBinding::bound(*this) || !ControlBinding::onQtThreadOrPosted(*this))
        return;
    // The range comes first because setValue clamps to the current minimum and maximum; a target
    // cut by an outdated range would be shown wrongly.
    ControlBinding::takeRange(*this, *this);
    // A change from the model closes an entry without taking its text: the entry was typed
    // against a value that is no longer there.
    if (operation == kChanged)
        abortEditing();
    const int target = ControlBinding::targetValue(
        *this, data, operation, ControlBinding::AlternativeDefault::KeepCurrent, &d->undoList);
    // Has to be a named local: it lives to the end of the method and so spans the updateValue call
    // that either branch below sets off.
    TMemSilentHelper silence(silentCount, operation);
    // setValue emits nothing for an unchanged value. The signal is then sent by hand, so that the
    // text is rebuilt even if only its wording has changed.
    if (target != value())
        setValue(target);
    else
        emit valueChanged(target);
}

// Builds the first text: the initial value sends no valueChanged, so updateValue has not run for
// it.
void CTextSlider::polish() {
    stringForValue(value(), d->currentText);
    updateErasePixmap();
}

void CTextSlider::repaintScreenPrimitive(QPainter& painter) {
    if (d->editing)
        return;
    const QRect whole(0, 0, width(), height());
    if (const QColor ground = ValueField::ground(d->backgroundColor, d->foregroundColor);
        ground.isValid())
        painter.fillRect(whole, ground);
    if (!d->backgroundPixmap.isNull())
        painter.drawPixmap(0, 0, d->backgroundPixmap);
    if (d->foregroundColor.isValid())
        painter.setPen(d->foregroundColor);
    // Trimming works on a copy. The cached text stays whole, and the string editor opens with it.
    QString text = d->currentText;
    if (d->trim)
        text = NS_Utilities_vst_rack_qx::trimText(this, font(), text, width(), d->trimLabel,
                                                  Qt::AlignRight);
    painter.drawText(whole, static_cast<int>(d->alignment), text);
    if (hasFocus() && d->enableFocusRect) {
        // An outline: a filled rectangle would cover the text it marks.
        painter.setPen(d->foregroundColor);
        // drawRect with a thin pen reaches one pixel beyond the given size; with a width of 50,
        // passing 49 puts the right edge on the last column.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
}

// Records the value and cursor position from which mouseMoveEvent measures. The cursor is parked
// before it is pinned, and the pinned position becomes the first reference point.
void CTextSlider::startDrag(const QPoint& globalPress) {
    d->pressValue = value();
    d->dragOffset = 0.0;
    d->cursor.park(globalPress);
    d->lastCursorPos = ParkedCursor::pin(*this);
    d->pressed = true;
}

void CTextSlider::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        startDrag(e->globalPosition().toPoint());
}

void CTextSlider::mouseMoveEvent(QMouseEvent* e) {
    if (!(e->buttons() & Qt::LeftButton))
        return;
    // Qt sends a double click in place of the second press, so a move can arrive with the button
    // down and no drag begun. Such a move only sets the starting point and changes no value.
    if (!d->pressed) {
        startDrag(e->globalPosition().toPoint());
        return;
    }
    const bool shift = NS_Utilities_vst_rack_qx::modifierState() & Qt::ShiftModifier;
    const double step = dragStepPerPixel(maximum() - minimum(), shift);
    // Y grows downwards, so moving up raises the value. The offset keeps its fraction: at 0.4 per
    // pixel, three moves of one pixel give 0.4, 0.8 and 1.2, and only the third changes the value.
    d->dragOffset += (d->lastCursorPos.y() - e->position().toPoint().y()) * step;
    // The overshoot is not kept: moving back leaves the end at once.
    if (d->pressValue + d->dragOffset < minimum())
        d->dragOffset = minimum() - d->pressValue;
    if (d->pressValue + d->dragOffset > maximum())
        d->dragOffset = maximum() - d->pressValue;
    // Counted from the value at the press, not from the current one, so the fractions cut off here
    // are not lost between moves. Truncation towards zero makes both directions need a full unit.
    setValue(d->pressValue + static_cast<int>(std::trunc(d->dragOffset)));
    // Pinning again gives a new reference point, so the next event adds only its own movement.
    d->lastCursorPos = ParkedCursor::pin(*this);
}

void CTextSlider::mouseRelease() {
    d->pressed = false;
    d->cursor.release();
}

void CTextSlider::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        mouseRelease();
}

void CTextSlider::mouseDoubleClickEvent(QMouseEvent*) {
    if (!d->editable)
        return;
    const QColor fg = d->foregroundColor;
    const QColor bg = d->backgroundColor;
    auto colour = [&](NS_Utilities_vst_rack_qx::InPlaceEditor& editor) {
        if (fg.isValid())
            editor.setForegroundColor(fg);
        if (bg.isValid())
            editor.setBackgroundColor(bg);
    };
    if (d->editType == editString) {
        // Created on first use and then reused, which keeps each signal connected once. The
        // guarded pointer turns null if the editor is destroyed, and a new one is made.
        if (!d->stringEditor) {
            d->stringEditor = new CStrEdit(this, nullptr);
            connect(d->stringEditor, &CStrEdit::stringProposed, this, &CTextSlider::acceptStr);
            connect(d->stringEditor, &CStrEdit::aborted, this, &CTextSlider::abortEdit);
        }
        colour(*d->stringEditor);
        // Set before the redraw, so that the slider's own text is gone when the editor appears
        // over it.
        d->editing = true;
        redraw();
        const QString rule = d->editStrRule.isNull() ? QString() : d->editStrRule;
        d->stringEditor->doEdit(d->currentText, expression(rule, d->caseSensitivity));
        return;
    }
    if (!d->numberEditor) {
        d->numberEditor = new CNumEdit(this, nullptr);
        connect(d->numberEditor, &CNumEdit::numberProposed, this, &CTextSlider::acceptNum);
        connect(d->numberEditor, &CNumEdit::aborted, this, &CTextSlider::abortEdit);
    }
    colour(*d->numberEditor);
    // Without the table the number is computed: value 30, rangeOffset 20 and rangeDiv 10 give 5,
    // which acceptNum turns back into 10 * 5 - 20 = 30. A divisor below 1 counts as 1 in both
    // places, which also rules out dividing by zero.
    const double number =
        d->useTableId ? editValue(value())
                      : static_cast<float>(value() + d->rangeOffset) / std::max(1, d->rangeDiv);
    d->editing = true;
    redraw();
    d->numberEditor->doEdit(NumberFormat::print(d->formatLabel, "%.0f", number),
                            NumberFormat::checked(d->formatLabel, "%.1f").constData());
}

void CTextSlider::setTyped(int target) {
    setFocus(Qt::OtherFocusReason);
    // The entry ends before the value changes, so that the model's notice of it does not take
    // it for a change that closes an open entry.
    d->editing = false;
    // The undo state is saved before setValue, while the old value is still in place. An entry
    // that repeats the current value leaves no undo step.
    if (memApi && connected && memAPIReady() && target != value())
        memApi->MAPI_save4undo(this);
    setValue(target);
    // Needed when the value is unchanged: setValue then sends no signal, and the text hidden
    // during the entry would not return.
    redraw();
}

void CTextSlider::acceptNum(double val) {
    if (!d->editing)
        return;
    int target = 0;
    if (d->useTableId) {
        // Walks up from the minimum until the distance grows, which relies on the displayed
        // numbers running in one direction. If values 0 to 3 show 10, 20, 30 and 40, typing 24
        // gives distances 14, 4 and 6 and picks value 1. Equal distances go on, so 25 picks value
        // 2.
        target = minimum();
        double distance = std::abs(editValue(target) - val);
        while (target < maximum()) {
            const double next = std::abs(editValue(target + 1) - val);
            if (next > distance)
                break;
            ++target;
            distance = next;
        }
    } else {
        target = static_cast<int>(std::max(1, d->rangeDiv) * val - d->rangeOffset);
    }
    setTyped(target);
}

void CTextSlider::acceptStr(QString text) {
    if (!d->editing)
        return;
    const bool fold = d->caseSensitivity == Qt::CaseInsensitive;
    const QRegularExpression remove = expression(d->evaluateRemove, d->caseSensitivity);
    // Applied to the typed and the displayed text alike, so a unit may be left out: with " dB"
    // removed, "6" finds "6 dB".
    auto normal = [&](QString s) {
        if (!d->evaluateRemove.isEmpty())
            s.remove(remove);
        return fold ? s.toUpper() : s;
    };
    const QString typed = normal(text);
    for (int v = minimum(); v <= maximum(); ++v) {
        QString shown;
        stringForValue(v, shown);
        if (normal(shown) == typed) {
            setTyped(v);
            return;
        }
        // Leaves before the increment, which would overflow if the maximum were the largest int.
        if (v == maximum())
            break;
    }
    // Nothing matched: the entry closes and the previous text is painted again.
    d->editing = false;
    redraw();
}

void CTextSlider::abortEdit() {
    d->editing = false;
    redraw();
}

void CTextSlider::wheelEvent(QWheelEvent* e) {
    if (d->editing)
        return;
    if (!rect().contains(e->position().toPoint() + kPointerShift))
        return;
    setValue(value() + e->angleDelta().y() / kWheelNotch);
    ControlFocus::giveToEditorWindow(this);
}

// Qt offers a key that a child editor ignores to its parent; an arrow key would then move the
// value beneath the open entry.
void CTextSlider::keyPressEvent(QKeyEvent* e) {
    if (!d->editing)
        QAbstractSlider::keyPressEvent(e);
}

void CTextSlider::keyReleaseEvent(QKeyEvent* e) {
    if (!d->editing)
        QAbstractSlider::keyReleaseEvent(e);
}

void CTextSlider::focusInEvent(QFocusEvent* e) {
    redraw();
    QAbstractSlider::focusInEvent(e);
}

void CTextSlider::focusOutEvent(QFocusEvent* e) {
    // Losing the focus in the middle of a drag must not leave the cursor hidden.
    d->cursor.release();
    redraw();
    QAbstractSlider::focusOutEvent(e);
}

void CTextSlider::enterEvent(QEnterEvent*) {
    showInformation();
}

void CTextSlider::leaveEvent(QEvent*) {
    // The information stays up when the pointer leaves during a drag.
    if (!d->pressed)
        hideInformation();
}
