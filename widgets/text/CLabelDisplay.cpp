#include "widgets/text/CLabelDisplay.h"

#include "utilities/ThreadFunctions.h"
#include "utilities/editors/CNumEdit.h"
#include "utilities/images/PixmapFunctions.h"
#include "utilities/text/TextFunctions.h"
#include "widgets/common/ControlBinding.h"
#include "widgets/common/NumberFormat.h"
#include "widgets/common/ValueField.h"

#include <QMouseEvent>
#include <QRegularExpression>
#include <QTimer>

namespace {

// The fill of a disabled label that has a background colour.
const QColor kDisabledFill(52, 54, 63, 255);

} // namespace

CLabelDisplay::CLabelDisplay(QWidget* parent, const char* name) : TBufferedWidget<QLabel>(parent) {
    if (name)
        setObjectName(QLatin1String(name));
    setAlignment(alignment() | Qt::AlignHCenter);
    setFocusPolicy(Qt::ClickFocus);
    setTextFormat(Qt::PlainText);
}

CLabelDisplay::~CLabelDisplay() {
    undoList.set(this, QString());
}

void CLabelDisplay::connectMemAPI() {
    ControlBinding::registerObserver(*this, true, false);
}

void CLabelDisplay::setUndoNamedAddressList(const QString& list) {
    undoList.set(this, list);
}

void CLabelDisplay::setFont(const QFont& f) {
    QLabel::setFont(f);
    redraw();
}

void CLabelDisplay::setFocusColor(const QColor&) {
    setFocusPolicy(Qt::ClickFocus);
}

void CLabelDisplay::redraw() {
    updateErasePixmap();
    update();
}

void CLabelDisplay::setText(const QString& text) {
    const QString& slot = depth != 0 ? alternativeText : normalText;
    if (textGiven && slot == text)
        return;
    showText(text);
}

void CLabelDisplay::showText(const QString& text) {
    textGiven = true;
    (depth != 0 ? alternativeText : normalText) = text;
    QLabel::setText(text);
    shown = text;
    redraw();
}

void CLabelDisplay::setTextNoUnit(const QString& text) {
    setText(text.size() < 2 ? QString() : text.left(text.size() - 2));
}

void CLabelDisplay::altDisplayBegin() {
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning())
        return;
    ++depth;
    setText(alternativeText);
}

void CLabelDisplay::altDisplayEnd() {
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning() || depth <= 0)
        return;
    // One end per call, each 700 ms after its own call; the timer goes with the label.
    auto* hold = new QTimer(this);
    hold->setObjectName(QStringLiteral("altDisplayEnd"));
    hold->setSingleShot(true);
    hold->setInterval(kAltDisplayHoldMs);
    connect(hold, &QTimer::timeout, this, &CLabelDisplay::handle_altDisplayEnd);
    connect(hold, &QTimer::timeout, hold, &QObject::deleteLater);
    hold->start();
}

void CLabelDisplay::handle_altDisplayEnd() {
    // More ends than begun displays would leave texts in the alternative slot for good.
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning() || depth <= 0)
        return;
    --depth;
    // Shown even when it equals what the slot held: the alternative text is on screen now.
    showText(depth == 0 ? normalText : alternativeText);
}

void CLabelDisplay::writeAsked(int target) {
    if (target == ControlBinding::currentValue(*this))
        return;
    memApi->MAPI_setIndParam(element(), param(), channel(), target,
                             memApi->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
}

void CLabelDisplay::process(const quint8* data, int operation, quint32) {
    if (!ControlBinding::bound(*this) || !ControlBinding::onQtThreadOrPosted(*this))
        return;
    int target = ControlBinding::currentValue(*this);
    if (isEditable) {
        // Only what was asked of the label is written: a default or a paste. A change notice
        // written back would echo every value the instrument sends, and loop on a parameter
        // whose notices are forced; a copy only reads.
        target = ControlBinding::targetValue(*this, data, operation,
                                             ControlBinding::AlternativeDefault::FallBackToDefault,
                                             &undoList);
        if (operation == kReset || operation == kPaste || operation == kResetAlternate)
            writeAsked(target);
    }
    setText(ControlBinding::displayText(*this, table, target));
}

void CLabelDisplay::repaintScreenPrimitive(QPainter& painter) {
    if (editing)
        return;
    const int w = width();
    const int h = height();
    const bool enabled = isEnabled();
    if (!strip.isNull() && (subImages > 1 || enabled)) {
        NS_Utilities_vst_rack_qx::drawPartialPixmap(painter, QPoint(0, enabled ? 0 : subImages - 1),
                                                    strip, QSize(1, std::max(1, subImages)),
                                                    nullptr);
    } else if (picture.isNull()) {
        if (const QColor ground = ValueField::ground(background, foreground); ground.isValid())
            painter.fillRect(0, 0, w, h, enabled ? ground : kDisabledFill);
    } else {
        painter.drawPixmap(QRect(0, 0, w, h), picture);
    }
    painter.setPen(foreground.isValid() ? foreground : QColor(Qt::black));
    if (spacing != 0) {
        static const QRegularExpression breaks(QStringLiteral("[{}\\r\\n]"));
        int y = 0;
        for (const QString& line : shown.split(breaks)) {
            QRect drawn;
            painter.drawText(QRect(0, y, w, h), static_cast<int>(alignment()), line, &drawn);
            // An empty part (CR LF) is an empty line, as high as a line of text.
            y += (line.isEmpty() ? fontMetrics().height() : drawn.height()) + spacing;
        }
        return;
    }
    QString text = shown;
    if (trimmed)
        text = NS_Utilities_vst_rack_qx::trimText(this, font(), text, w, ellipsis, Qt::AlignRight);
    painter.drawText(QRect(0, 0, w, h), static_cast<int>(alignment()), text);
}

void CLabelDisplay::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(e);
}

void CLabelDisplay::mouseDoubleClickEvent(QMouseEvent*) {
    if (!isEditable)
        return;
    if (!numberEditor) {
        numberEditor = new NS_Utilities_vst_rack_qx::CNumEdit(this, nullptr);
        connect(numberEditor, &NS_Utilities_vst_rack_qx::CNumEdit::numberProposed, this,
                &CLabelDisplay::acceptNum);
        connect(numberEditor, &NS_Utilities_vst_rack_qx::CNumEdit::aborted, this,
                &CLabelDisplay::abortNum);
        if (foreground.isValid()) {
            numberEditor->setBackgroundColor(background);
            numberEditor->setForegroundColor(foreground);
        }
    }
    editing = true;
    redraw();
    numberEditor->doEdit(shown, NumberFormat::checked(format, "%.1f").constData());
}

void CLabelDisplay::acceptNum(double v) {
    setFocus(Qt::OtherFocusReason);
    editing = false;
    redraw();
    emit valueChanged(v);
}

void CLabelDisplay::abortNum() {
    editing = false;
    redraw();
}

void CLabelDisplay::enterEvent(QEnterEvent* e) {
    QLabel::enterEvent(e);
    showInformation();
}

void CLabelDisplay::leaveEvent(QEvent* e) {
    QLabel::leaveEvent(e);
    hideInformation();
}

void CLabelDisplay::changeEvent(QEvent* e) {
    // A font set through QWidget (not this class's setFont) redraws too.
    if (e->type() == QEvent::EnabledChange || e->type() == QEvent::FontChange)
        updateErasePixmap();
    QLabel::changeEvent(e);
}
