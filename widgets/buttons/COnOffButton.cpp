/*
 * Shows one of the pictures cut from a strip and keeps the checked state in step with a parameter
 * or a selection notifier. A user's toggle reaches handleStateChanged(), which writes the value. A
 * change from the parameter side reaches process(), which sets the checked state under a silence
 * guard. Both paths raise the same toggled signal, so a nonzero silentCount is what blocks the
 * write. The mouse handlers hold a tracking bit for the pressed look and decide whether Qt toggles
 * at the press or at the release. polish() may exchange the button's record for one from a cache
 * server.
 */
#include "widgets/buttons/COnOffButton.h"

#include "memapi/ObserverPosting.h"
#include "memapi/TMemSilentHelper.h"
#include "utilities/ThreadFunctions.h"
#include "widgets/buttons/TCacheServer_vst_rack_qx.h"
#include "widgets/common/ControlBinding.h"
#include "widgets/common/PointerShift.h"

#include <QMouseEvent>
#include <QTimer>

namespace {

// How long a click shows the pressed picture after the release.
constexpr int kClickDelayMs = 100;

using PD = COnOffButton::COnOffButton_PD;

} // namespace

COnOffButton::COnOffButton(QWidget* parent, const char* name)
    : TBufferedWidget<QPushButton>(parent), record(new COnOffButton_PD) {
    if (name) {
        setObjectName(QString::fromLatin1(name));
        // polish() offers the record to a cache server under this key. A button made without a
        // name has an empty key and keeps its own record.
        record->key = objectName();
    }
    setFocusPolicy(Qt::NoFocus);
    setCheckable(true);
    setNumDefaultKind(0);
    // Qt raises toggled for setChecked() as well as for a click, so the slot runs for changes made
    // by the code too.
    connect(this, &QAbstractButton::toggled, this, &COnOffButton::handleStateChanged);
}

COnOffButton::~COnOffButton() {
    // A record that came back from a cache server in polish() is not this button's to delete.
    if (!(state & kShared))
        delete record;
}

void COnOffButton::setState(StateBit bit, bool on) {
    state = static_cast<unsigned short>(on ? state | bit : state & ~bit);
}

void COnOffButton::connectMemAPI() {
    ControlBinding::registerObserver(*this, true, false);
}

void COnOffButton::setDisabledUI(bool disabled) {
    TMemProxy_vst_rack_qx::setDisabledUI(disabled);
    updateErasePixmap();
}

bool COnOffButton::disableAutoHide() const {
    return record->has(PD::kDisableAutoHide);
}

COnOffButton::TOnOffStateTrigger COnOffButton::onStateTrigger() const {
    return record->onTrigger;
}

COnOffButton::TOnOffStateTrigger COnOffButton::offStateTrigger() const {
    return record->offTrigger;
}

// The offset of one leaves 0 free to mean a plain switch: 0 gives 1, while 4 gives 3.
int COnOffButton::onValue() const {
    return record->boolClipValue != 0 ? record->boolClipValue - 1 : 1;
}

bool COnOffButton::invertedLogic() const {
    return record->has(PD::kInvertedLogic);
}
bool COnOffButton::hasOffState() const {
    return record->has(PD::kHasOffState);
}
bool COnOffButton::hasDisableImage() const {
    return record->has(PD::kHasDisableImage);
}
bool COnOffButton::useTrackingImage() const {
    return record->has(PD::kUseTrackingImage);
}
bool COnOffButton::imagesSwapped() const {
    return record->has(PD::kImagesSwapped);
}
int COnOffButton::boolClipValue() const {
    return record->boolClipValue;
}
QPixmap COnOffButton::combinedImage() const {
    return record->combinedImage;
}
int COnOffButton::nSubImages() const {
    return record->rows;
}
int COnOffButton::nImageCategories() const {
    return record->columns;
}
QPoint COnOffButton::widgetPicDrawPoint() const {
    return record->drawPoint;
}

// The setters write into the record, so once polish() has shared it they act on every button that
// uses the same one.
void COnOffButton::setInvertedLogic(bool on) {
    record->set(PD::kInvertedLogic, on);
}
void COnOffButton::setBoolClipValue(int value) {
    record->boolClipValue = value;
}
void COnOffButton::setHasOffState(bool on) {
    record->set(PD::kHasOffState, on);
}
void COnOffButton::setDisableAutoHide(bool on) {
    record->set(PD::kDisableAutoHide, on);
}
void COnOffButton::setOnStateTrigger(TOnOffStateTrigger trigger) {
    record->onTrigger = trigger;
}
void COnOffButton::setOffStateTrigger(TOnOffStateTrigger trigger) {
    record->offTrigger = trigger;
}
// With fewer than three rows, reloadImage() picks the pressed picture by this flag, so set it
// before the image is cut.
void COnOffButton::setimagesSwapped(bool on) {
    record->set(PD::kImagesSwapped, on);
}
void COnOffButton::setWidgetPicDrawPoint(const QPoint& point) {
    record->drawPoint = point;
}

// The counts take effect at the next cut of the images.
void COnOffButton::setnSubImages(int rows) {
    // The count is kept in one byte: 256 would become 0, and with 0 rows reloadImage() cuts
    // nothing.
    record->rows = static_cast<unsigned char>(rows);
    setState(kRefresh, true);
}
void COnOffButton::setnImageCategories(int columns) {
    record->columns = static_cast<unsigned char>(columns);
    setState(kRefresh, true);
}
void COnOffButton::setHasDisableImage(bool on) {
    record->set(PD::kHasDisableImage, on);
    setState(kRefresh, true);
}
void COnOffButton::setUseTrackingImage(bool on) {
    record->set(PD::kUseTrackingImage, on);
    setState(kRefresh, true);
}

// The row count starts at 0, so an image set before its count stays uncut until a later
// reloadImage(), such as the one in polish().
void COnOffButton::setCombinedImage(const QPixmap& image) {
    record->combinedImage = image;
    reloadImage();
    refreshBuffer();
}

void COnOffButton::setCurrentImage(int id) {
    if (id < 0 || id >= record->columns)
        return;
    column = static_cast<short>(id);
    reloadImage();
    refreshBuffer();
}

// Operation -1 makes process() take the value as given, without looking up an address or a
// notifier.
void COnOffButton::setNonBoolValue(int value) {
    process(nullptr, -1, static_cast<quint32>(value));
}

void COnOffButton::setSelectionObject(CSimpleNotifier* notifier) {
    selection = notifier;
}

// Toggles then no longer reach handleStateChanged(), so the redraw it does at its end is lost
// along with the write. The subclass has to refresh the picture itself.
void COnOffButton::disconnectAutomaticObserver() {
    disconnect(this, &QAbstractButton::toggled, this, &COnOffButton::handleStateChanged);
}

void COnOffButton::setClicked(bool on) {
    setState(kTracking, on);
    setState(kRefresh, true);
}

void COnOffButton::updateErasePixmapSlot() {
    updateErasePixmap();
}

void COnOffButton::refreshBuffer() {
    updateErasePixmap();
    update();
}

void COnOffButton::reloadImage() {
    PD& r = *record;
    // The count checks also prevent a division by zero below. A record with more than one
    // reference is left alone, so that one button does not recut pictures others are showing.
    if (r.rows < 1 || r.columns < 1 || r.refCount > 1 || r.combinedImage.isNull())
        return;
    const int rowHeight = r.combinedImage.height() / r.rows;
    const int columnWidth = r.combinedImage.width() / r.columns;
    auto cell = [&](int row) {
        // For a strip 120 wide and 160 high with 3 columns and 4 rows, a cell is 40 by 40, and row
        // 2 of column 1 starts at (40, 80).
        return r.combinedImage.copy(column * columnWidth, row * rowHeight, columnWidth, rowHeight);
    };
    auto placed = [&](int row) {
        QPixmap picture(size());
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.drawPixmap(r.drawPoint, cell(row));
        return picture;
    };
    // Off and on pictures are padded to the widget's present size, with the cell at the draw
    // point. The pressed and disabled cells taken from rows of their own stay at cell size, and
    // judgedRect() relies on that difference.
    r.offImage = placed(0);
    r.onImage = placed(1);
    if (r.rows < 3)
        r.trackingImage = r.has(PD::kImagesSwapped) ? r.offImage : r.onImage;
    else
        r.trackingImage = cell(2);
    r.disabledImage = r.offImage;
    if (r.has(PD::kHasDisableImage) || r.rows == 4)
        r.disabledImage = cell(r.rows - 1);
    // A strip of one column has nothing more to give.
    if (r.columns == 1)
        r.combinedImage = QPixmap();
}

const QPixmap& COnOffButton::offLook() const {
    return imagesSwapped() ? record->onImage : record->offImage;
}

const QPixmap& COnOffButton::onLook() const {
    return imagesSwapped() ? record->offImage : record->onImage;
}

QPixmap COnOffButton::staticPixmap() const {
    const bool isTracking = tracking();
    // The order of the tests is the priority of the looks: blinking gives way to a press, but
    // comes before the disabled picture. Without a memory API, blinkOn stays false and the off
    // look is shown.
    if (!isTracking && blinkingMode()) {
        bool blinkOn = false;
        if (memApi)
            memApi->MAPI_blinkingTimer(&blinkOn, nullptr);
        return blinkOn ? onLook() : offLook();
    }
    if (!isEnabled() && !record->disabledImage.isNull())
        return record->disabledImage;
    if (!isCheckable())
        return isTracking ? onLook() : offLook();
    if (isTracking && useTrackingImage())
        return record->trackingImage;
    return isChecked() ? onLook() : offLook();
}

void COnOffButton::repaintScreenPrimitive(QPainter& painter) {
    painter.drawPixmap(0, 0, staticPixmap());
}

void COnOffButton::updateErasePixmap() {
    const QPixmap picture = staticPixmap();
    if (isEnabled() || hasDisableImage()) {
        setBufferPixmap(picture);
        return;
    }
    // Drawing through the virtual repaintScreenPrimitive() lets a subclass's override shape the
    // disabled look.
    QPixmap drawn(picture.size());
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    repaintScreenPrimitive(painter);
    painter.end();
    setBufferPixmap(drawn);
}

void COnOffButton::polish() {
    PD& r = *record;
    if (r.refCount == 0 && !r.key.isEmpty()) {
        TCacheServer_vst_rack_qx* server = nullptr;
        // Only single-column strips are shared, because the chosen column belongs to the button
        // while the cut pictures belong to the record.
        if (r.columns == 1)
            for (QWidget* w = parentWidget(); w && !server; w = w->parentWidget())
                server = dynamic_cast<TCacheServer_vst_rack_qx*>(w);
        if (server) {
            setState(kShared, true);
            // From here on the record is whatever the server returns, so r may no longer name the
            // button's record. The calls at the end go through the member instead.
            record = static_cast<PD*>(server->insert(r.key, record));
        } else {
            // With the key cleared, a later polish() does not search the parents again.
            r.key.clear();
        }
    }
    reloadImage();
    updateErasePixmap();
}

void COnOffButton::changeEvent(QEvent* e) {
    QPushButton::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) {
        reloadImage();
        updateErasePixmap();
        repaint();
    }
}

// The shift applies only while the picture's size differs from the widget's, the same condition
// under which judgedRect() narrows the area to the picture.
QPoint COnOffButton::judgedPoint(const QPoint& pos) const {
    return size() != staticPixmap().size() ? pos + kPointerShift : pos;
}

QRect COnOffButton::judgedRect() const {
    const QPixmap picture = staticPixmap();
    if (!picture.isNull() && picture.size() != size())
        return QRect(record->drawPoint, picture.size());
    return rect();
}

bool COnOffButton::hitButton(const QPoint& pos) const {
    if (!QAbstractButton::hitButton(pos))
        return false;
    if (record->boolClipValue == 0 || hasOffState())
        return true;
    // The selected button of a value group cannot be clicked off.
    int current = 0;
    if (selection)
        current = selection->getValue();
    else if (ControlBinding::bound(*this))
        current = ControlBinding::currentValue(*this);
    else
        return true;
    // With a clip value of 3 the on value is 2: while the parameter is 2 the click is refused, and
    // Qt does not toggle; at 1 it is accepted.
    return current != onValue();
}

// The trigger that counts is the one for the coming state, so the answer changes once the button
// has toggled.
bool COnOffButton::switchesAtPress() const {
    return (!isChecked() && record->onTrigger == buttonPush) ||
           (isChecked() && record->offTrigger == buttonPush);
}

void COnOffButton::mousePressEvent(QMouseEvent* e) {
    if (!judgedRect().contains(judgedPoint(e->position().toPoint())))
        return;
    if (e->button() != Qt::LeftButton) {
        // Another button pressed during a left press cancels the pressed look.
        if (tracking()) {
            if (record->rows == 2)
                setBufferPixmap(offLook());
            update();
            setState(kTracking, false);
        }
        return;
    }
    setState(kRefresh, true);
    if (disabledUI() || tracking())
        return;
    setState(kTracking, true);
    if (switchesAtPress()) {
        setState(kTracking, false);
        refreshBuffer();
        QPushButton::mousePressEvent(e);
        // Qt toggles at a release, so one is made up here to toggle during the press. The real
        // release then finds the button no longer down and does not toggle it a second time.
        QMouseEvent release(QEvent::MouseButtonRelease, e->position(), e->scenePosition(),
                            e->globalPosition(), Qt::LeftButton, Qt::NoButton, e->modifiers());
        QPushButton::mouseReleaseEvent(&release);
        return;
    }
    QPushButton::mousePressEvent(e);
    refreshBuffer();
}

void COnOffButton::mouseMoveEvent(QMouseEvent* e) {
    QPushButton::mouseMoveEvent(e);
    if (!tracking() || record->onTrigger == buttonPush || record->offTrigger == buttonPush)
        return;
    if (record->rows == 2) {
        const bool inside = judgedRect().contains(judgedPoint(e->position().toPoint()));
        setBufferPixmap(inside ? onLook() : offLook());
    }
    update();
}

void COnOffButton::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    // Returning before the base handler means that a release outside the judged area makes no
    // click.
    if (!judgedRect().contains(judgedPoint(e->position().toPoint()))) {
        setState(kTracking, false);
        return;
    }
    if (disabledUI() || record->trackingImage.isNull()) {
        setState(kTracking, false);
    } else if (switchesAtPress()) {
        setState(kTracking, false);
        refreshBuffer();
    } else {
        // Tracking stays set until the timer fires, so the pressed picture outlasts the toggle. A
        // left press within these 100 ms is dropped, since mousePressEvent() returns while
        // tracking.
        QTimer::singleShot(kClickDelayMs, this, &COnOffButton::clickDelayDone);
    }
    QPushButton::mouseReleaseEvent(e);
    updateErasePixmap();
}

void COnOffButton::clickDelayDone() {
    setState(kTracking, false);
    refreshBuffer();
}

void COnOffButton::enterEvent(QEnterEvent*) {
    showInformation();
}

void COnOffButton::leaveEvent(QEvent*) {
    hideInformation();
}

void COnOffButton::handleStateChanged(bool checked) {
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning())
        return;
    int value = checked ? onValue() : 0;
    // With a clip value of 3 and inverted logic, checked writes 0 and unchecked writes 2.
    if (invertedLogic())
        value = value != 0 ? 0 : onValue();
    // A value button without an off state writes nothing when it goes off.
    const bool valueButtonGoingOff = value == 0 && !checked && record->boolClipValue != 0;
    if (memApi && silentCount == 0 && (hasOffState() || !valueButtonGoingOff)) {
        if (memAPIReady()) {
            memApi->MAPI_setIndParam(element(), param(), channel(), value,
                                     memApi->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
            // The parameter may not have kept what was written, so a button with a press trigger
            // reads it back and follows the stored value.
            if (record->onTrigger == buttonPush || record->offTrigger == buttonPush) {
                const int stored = ControlBinding::currentValue(*this);
                if (stored != value)
                    setChecked(stored != 0);
            }
        } else if (selection) {
            selection->setValue(value);
        }
    }
    setState(kRefresh, true);
    refreshBuffer();
}

void COnOffButton::process(const quint8* data, int operation, quint32 extra) {
    // Widgets may be touched only on the main thread; a call from another thread is posted as an
    // event and ends here.
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning()) {
        MAPI_postObserverEvent(memApi, this);
        return;
    }
    if (operation != -1 && !selection && !ControlBinding::bound(*this))
        return;
    setWidgetShowState(this);
    int value = static_cast<int>(extra);
    if (operation != -1) {
        // A selection notifier stands in for the button's own address.
        TMemProxy_vst_rack_qx& source =
            selection ? static_cast<TMemProxy_vst_rack_qx&>(*selection) : *this;
        if (!ControlBinding::bound(source))
            return;
        if (operation >= kResetAlternate)
            return;
        value = ControlBinding::targetValue(source, data, operation,
                                            ControlBinding::AlternativeDefault::KeepCurrent);
        // A copy leaves the look as it is, but only after targetValue() has run with the data.
        if (operation == kCopy)
            return;
    }
    // Only an exact match counts as on: a plain switch has the on value 1, so a stored 5 shows as
    // off, or as on with inverted logic.
    const bool checked = (value == onValue()) != invertedLogic();
    handleProcessChange(operation, checked, extra != 0);
}

void COnOffButton::handleProcessChange(int operation, bool checked, bool forceRebuild) {
    // The guard has to live across setChecked(), which runs handleStateChanged() before it
    // returns.
    TMemSilentHelper silence(silentCount, operation);
    if (isChecked() != checked) {
        setState(kRefresh, true);
        setChecked(checked);
    }
    // A real toggle has already redrawn the button; this covers a call that leaves the checked
    // state unchanged.
    if (forceRebuild)
        refreshBuffer();
}
