/*
 * Implements a field that shows one chosen entry, opens a list to choose from and shares a single
 * spin button with that list. When complete() holds, the parameter leads: valueChange() passes
 * edits to it, and process() brings back range, value and text. Otherwise the labels supply range
 * and text, and currentIndex tracks the entry. popupOpen() lends the spin to the list and records
 * the values that selectCancel() can write back; popupClose() fetches the spin home. Spin and list
 * are guarded pointers, tested before use because either may be null.
 */
#include "widgets/popups/CVPopup.h"

#include "memapi/TMemSilentHelper.h"
#include "utilities/text/TextFunctions.h"
#include "widgets/common/ControlBinding.h"
#include "widgets/common/ValueField.h"
#include "widgets/popups/CVPopupPrivatePopup.h"
#include "widgets/popups/CVPopupPrivateSpin.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>

CVPopup::CVPopup(QWidget* parent) : TBufferedWidget<QAbstractSlider>(parent) {
    spin = new CVPopupPrivateSpin(this);
    spin->setnImageCategories(2);
    spin->setInvertedControls(false);
    spin->hide();
    // Any change of the slider's value arrives in valueChange(), including the one process() makes
    // itself, which is why process() wraps its setValue() in a TMemSilentHelper.
    connect(this, &QAbstractSlider::valueChanged, this, &CVPopup::valueChange);
}

CVPopup::~CVPopup() {
    undoList.set(this, QString());
    // While the list is open the spin is its child. Deleting the spin first removes it from the
    // list, so it is not deleted twice.
    delete spin.data();
    delete list.data();
}

void CVPopup::setSpinRect(const QRect& value) {
    spinRect = value;
    // While the list holds the spin, its geometry belongs to the list; the new rectangle is then
    // just stored, and popupClose() applies it.
    if (spin && spin->parentWidget() == this && spinRect.isValid())
        spin->setGeometry(spinRect);
    showSpinPart();
}

void CVPopup::setSpinImage(const QPixmap& pixmap) {
    spinImage = pixmap;
    if (spin && spin->parentWidget() == this && !spinImage.isNull())
        spin->setCombinedImage(spinImage);
    showSpinPart();
}

void CVPopup::showSpinPart() {
    if (spin && spin->parentWidget() == this)
        spin->setVisible(showsSpinPart());
}

CVPopupPrivateSpin* CVPopup::spinPart() const {
    return spin.data();
}

CVPopupPrivatePopup_vst_rack_qx* CVPopup::listWindow() const {
    return list.data();
}

// Chooses between the two modes: the parameter leads when this is true, the labels when it is
// false.
bool CVPopup::complete() const {
    return ControlBinding::bound(*this) && connected;
}

void CVPopup::connectMemAPI() {
    if (!complete())
        return;
    ControlBinding::registerObserver(*this, true, false);
    if (spin)
        spin->assignServer(*this, channel());
}

void CVPopup::disconnectMemAPI() {
    TMemProxy_vst_rack_qx::disconnectMemAPI();
}

void CVPopup::setUndoNamedAddressList(const QString& text) {
    undoList.set(this, text);
}

// Splits at the first separator only: with "/" as separator, "Bass/Sub/Deep" gives category "Bass"
// and item "Sub/Deep". A name without the separator becomes the item whole and leaves category as
// the caller passed it.
void CVPopup::splitCategory(const QString& name, QString& category, QString& item) const {
    if (!categorySplit.isEmpty()) {
        const QStringList parts = name.split(categorySplit, Qt::KeepEmptyParts);
        if (parts.size() > 1) {
            category = parts.first();
            item = parts.mid(1).join(categorySplit);
            return;
        }
    }
    item = name;
}

void CVPopup::setText(const QString& text) {
    itemText = text;
    redraw();
}

const QString& CVPopup::shownItem() const {
    if (!(trim && selectRect.isValid()))
        return itemText;
    // The width left for the text is the rectangle's less the horizontal offset, as in the drawing
    // code: 80 wide with offset 4 leaves 76.
    return trimmed.trim(this, font(), itemText, selectRect.width() - textOffset.x(), trimLabel,
                        trimAlignment);
}

void CVPopup::redraw() {
    updateErasePixmap();
    update();
}

QString CVPopup::labels() const {
    // The joined text is a cache, built on the first request after setLabelList() has marked it
    // stale.
    if (!labelTextJoined) {
        labelText = labelList.join(QLatin1Char(';'));
        labelTextJoined = true;
    }
    return labelText;
}

void CVPopup::setLabels(const QString& text) {
    labelText = text;
    labelTextJoined = true;
    labelList = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    labelsChanged();
}

void CVPopup::setLabelList(const QStringList& entries) {
    // An entry that contains a semicolon is sent through the text form, so that both setters give
    // the same labels: "A;B" and "C" become three.
    const bool splits = std::any_of(entries.cbegin(), entries.cend(), [](const QString& entry) {
        return entry.contains(QLatin1Char(';'));
    });
    if (splits) {
        setLabels(entries.join(QLatin1Char(';')));
        return;
    }
    labelList = entries;
    labelText.clear();
    labelTextJoined = false;
    labelsChanged();
}

void CVPopup::labelsChanged() {
    // Empty labels name no entry; one empty entry is the empty text.
    if (labelList.size() == 1 && labelList.front().isEmpty())
        labelList.clear();
    if (complete()) {
        process(nullptr, kChanged, 0);
        return;
    }
    const int last = std::max(0, static_cast<int>(labelList.size()) - 1);
    // Setting the range also bounds the value: with 5 selected, going from eight labels to three
    // leaves range 0 to 2 and value 2.
    setRange(0, last);
    if (spin)
        spin->setRange(0, last);
    // If the spin's value differs, the field takes it, and valueChange() then sets the text. If
    // they agree no change signal comes, so the text is refreshed here, since the label at the
    // same index may be new.
    if (spin && value() != spin->value()) {
        setValue(spin->value());
    } else if (currentIndex >= 0 && currentIndex < labelList.size()) {
        QString category;
        QString item;
        splitCategory(labelList.at(currentIndex), category, item);
        setText(item);
    }
}

bool CVPopup::labelsCoverRange() const {
    // Four labels cover the range 0 to 3 and equally 10 to 13; what counts is the number of
    // values, not where they start.
    return maximum() - minimum() == labelList.size() - 1;
}

QStringList CVPopup::names() const {
    // Labels that do not match the parameter's range one to one are passed over, and each value's
    // display text is used instead.
    if (!complete() || labelsCoverRange())
        return labelList;
    QStringList texts;
    for (int v = minimum(); v <= maximum(); ++v) {
        texts.append(ControlBinding::displayText(*this, tableId, v));
        // Leaves before the increment, which would overflow if the maximum were the largest int.
        if (v == maximum())
            break;
    }
    return texts;
}

void CVPopup::showName(const QString& name) {
    QString category;
    QString item;
    splitCategory(name, category, item);
    setText(item);
    // With a separator set, categoryChanged is emitted even for a name that has no category; it
    // then carries an empty string.
    if (!categorySplit.isEmpty())
        emit categoryChanged(category);
    emit valueChanged(item);
}

void CVPopup::valueChange(int val) {
    // In parameter mode the text is left alone here; process() sets it.
    if (complete()) {
        ControlBinding::writeEdit(*this, val);
    } else {
        currentIndex = val - minimum();
        if (currentIndex >= 0 && currentIndex < labelList.size()) {
            QString category;
            QString item;
            splitCategory(labelList.at(currentIndex), category, item);
            setText(item);
            if (list)
                list->select(currentIndex);
        }
    }
    // A bound spin follows the parameter by itself, so the value is handed on only to an unbound
    // one.
    if (spin && !spin->bindingComplete())
        spin->setValue(val);
}

void CVPopup::process(const quint8* data, int operation, quint32) {
    if (!ControlBinding::bound(*this) || !ControlBinding::onQtThreadOrPosted(*this))
        return;
    // The range is taken first, because setValue() bounds by it and the indexes below count from
    // its minimum.
    ControlBinding::takeRange(*this, *this);
    const int target = ControlBinding::targetValue(
        *this, data, operation, ControlBinding::AlternativeDefault::FallBackToDefault, &undoList);
    if (list)
        list->select(target - minimum());
    {
        TMemSilentHelper silence(silentCount, operation);
        if (target != value())
            setValue(target);
    }
    // The name is shown even when the value did not change, since its text may have. In a range of
    // 10 to 13, target 12 gives index 2, the third label.
    const int index = target - minimum();
    if (labelsCoverRange() && index >= 0 && index < labelList.size())
        showName(labelList.at(index));
    else
        showName(ControlBinding::displayText(*this, tableId, target));
}

void CVPopup::openConfirm(bool openFromSpin, bool containsSelectRect) {
    if (list && list->isVisible())
        return;
    popupOpen(openFromSpin, containsSelectRect);
}

void CVPopup::popupOpen(bool openFromSpin, bool containsSelectRect) {
    if (list && list->isVisible())
        return;
    if (!list)
        list = new CVPopupPrivatePopup_vst_rack_qx(this);
    const QStringList shownNames = names();
    open = true;
    QFont windowFont = font();
    // A field without a font of its own uses that of the nearest ancestor with one set, or else of
    // the topmost ancestor.
    if (testAttribute(Qt::WA_SetFont) == false) {
        QWidget* w = parentWidget();
        while (w && !w->testAttribute(Qt::WA_SetFont) && w->parentWidget())
            w = w->parentWidget();
        if (w)
            windowFont = w->font();
    }
    list->setFont(windowFont);
    list->initialize(shownNames, value() - minimum(), spin, openFromSpin, containsSelectRect);
    list->setWindowOpacity(popupOpacity);
    // The spin is lent to the list for as long as it is open. Changing a widget's parent hides it,
    // so its visibility is set again last; popupClose() has to undo the settings made here.
    if (spin) {
        const int mode = memApi ? memApi->MAPI_incDecMode() : 1;
        spin->keepFocus();
        spin->setActionAccordingToMemAPI(false);
        spin->setInvertedControls(mode == 1 || mode == 3);
        spin->setParent(list);
        spin->setGeometry(list->spinRect());
        spin->setCurrentImage(1);
        spin->setVisible(showsSpinPart());
    }
    list->show();
    if (complete()) {
        list->setUndoEnable(isUndoEnable());
        list->setNumDefaultKind(numDefaultKind());
        list->assignServer(*this, channel());
    }
    list->setFocus(Qt::OtherFocusReason);
    // Each opening replaces the snapshot with the field's own value and those of the bound
    // undo-list parameters, so a cancel goes back to this opening and no further.
    openingSnapshot.clear();
    if (memApi && memAPIReady()) {
        openingSnapshot.insert(this, ControlBinding::currentValue(*this));
        for (const QPointer<CSimpleNotifier_vst_rack_qx>& notifier : undoList.notifiers())
            if (notifier && notifier->connected && notifier->memAPIReady())
                openingSnapshot.insert(notifier.data(), notifier->getValue());
    }
}

void CVPopup::popupClose() {
    if (!list)
        return;
    open = false;
    // The spin's parent tells whether it is on loan, so closing twice does not reset a spin that
    // is already home.
    if (spin && spin->parentWidget() != this) {
        spin->hide();
        spin->setParent(this);
        spin->setGeometry(spinRect);
        spin->setCurrentImage(0);
        spin->setActionAccordingToMemAPI(true);
        spin->setInvertedControls(false);
        showSpinPart();
    }
    list->stopScroll();
    if (list->isVisible())
        list->hide();
    update();
}

void CVPopup::selectCancel() {
    if (list)
        list->stopScroll();
    if (openingSnapshot.isEmpty() || !memApi || !memAPIReady())
        return;
    for (auto it = openingSnapshot.cbegin(); it != openingSnapshot.cend(); ++it) {
        TMemProxy_vst_rack_qx* proxy = it.key();
        // A notifier may have gone with a new undo list since the list opened.
        bool alive = proxy == this;
        for (const QPointer<CSimpleNotifier_vst_rack_qx>& notifier : undoList.notifiers())
            alive = alive || notifier.data() == proxy;
        // The stored pointer is followed only after it has been matched to this field or a present
        // notifier; before that it may point to a deleted object.
        if (!alive || !proxy->memApi || !proxy->memAPIReady())
            continue;
        proxy->memApi->MAPI_setIndParam(proxy->element(), proxy->param(), proxy->channel(),
                                        it.value(), proxy->memApi->MAPI_dirtyAllFlags(nullptr),
                                        IMemAPI::kPostNotify);
    }
}

void CVPopup::popupSelected() {
    emit selected(value());
}

void CVPopup::popupSelected(int index) {
    // The list counts from zero and the slider from its minimum: index 2 with minimum 10 sets 12.
    // Choosing the current entry again changes no value, yet selected is still emitted.
    setValue(index + minimum());
    emit selected(value());
}

void CVPopup::setUpward() {
    if (list)
        list->setDirection(CVPopupPrivatePopup_vst_rack_qx::kLater);
}

void CVPopup::setDownward() {
    if (list)
        list->setDirection(CVPopupPrivatePopup_vst_rack_qx::kEarlier);
}

void CVPopup::polish() {
    // The spin is set up only when it has both an image and a valid rectangle.
    if (spin && !spinImage.isNull() && spinRect.isValid()) {
        spin->setGeometry(spinRect);
        spin->setCombinedImage(spinImage);
        spin->setUndoEnable(isUndoEnable());
        spin->setNumDefaultKind(numDefaultKind());
        spin->setTableId(tableId);
        spin->setLoop(loop);
    }
    showSpinPart();
    updateErasePixmap();
}

void CVPopup::repaintScreenPrimitive(QPainter& painter) {
    if (!selectRect.isValid())
        return;
    if (const QColor ground = ValueField::ground(backgroundColor, foregroundColor);
        ground.isValid())
        painter.fillRect(selectRect, ground);
    const QString& shown = shownItem();
    if (shown.isEmpty())
        return;
    if (foregroundColor.isValid())
        painter.setPen(foregroundColor);
    // Clipping keeps long text inside the field; it is switched off again at the end because the
    // painter belongs to the caller.
    painter.setClipRect(selectRect);
    // The offset moves the text within the select rectangle, never past its far edges: a
    // line centred in the whole height and then moved down would set its descenders on the
    // field's bottom edge.
    const QRect textArea(selectRect.topLeft() + textOffset,
                         selectRect.size() - QSize(textOffset.x(), textOffset.y()));
    painter.drawText(textArea, static_cast<int>(alignment | Qt::TextSingleLine), shown);
    painter.setClipping(false);
}

void CVPopup::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || (list && list->isVisible()))
        return;
    const QPoint p = e->position().toPoint();
    // The second argument is true only for a press on the text, not on a spin that overlaps it.
    popupOpen(false, selectRect.contains(p) && !spinRect.contains(p));
}

void CVPopup::wheelEvent(QWheelEvent* e) {
    // Wheel and key events go to the spin, so stepping is handled in one place whether or not the
    // list is open.
    if (spin)
        spin->handOnWheel(e);
}

void CVPopup::keyPressEvent(QKeyEvent* e) {
    if (spin)
        spin->handOnKeyPress(e);
}

void CVPopup::keyReleaseEvent(QKeyEvent* e) {
    if (spin)
        spin->handOnKeyRelease(e);
}

void CVPopup::enterEvent(QEnterEvent*) {
    showInformation();
}

void CVPopup::leaveEvent(QEvent*) {
    // The list covers or adjoins the field, so the pointer moving onto it must not clear the
    // information text.
    if (!list || !list->isVisible())
        hideInformation();
}
