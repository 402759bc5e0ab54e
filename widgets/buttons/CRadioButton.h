#pragma once

#include "memapi/TMemProxy_vst_rack_qx.h"
#include "widgets/common/TBufferedWidget.h"

#include <QPixmap>
#include <QRadioButton>
#include <QRect>

class QTimer;

// One button of a group that shares one parameter: it stands for one value (onValue), writes
// it when checked and shows as checked while the parameter holds it. It draws separate off, on
// and tracking pictures, or rows of a combined image placed with an alignment inside its drawing
// rectangle, greyed when disabled. Its Qt class name is "CRadioButton". Buttons never reset by
// modifier click (no default kinds).
class CRadioButton : public TBufferedWidget<QRadioButton>, public TMemProxy_vst_rack_qx {
    Q_OBJECT
    Q_INTERFACES(TMemProxy_vst_rack_qx)
    Q_PROPERTY(QPixmap offState READ offState WRITE setOffState)
    Q_PROPERTY(QPixmap trackingState READ trackingState WRITE setTrackingState)
    Q_PROPERTY(QPixmap onState READ onState WRITE setOnState)
    Q_PROPERTY(int onValue READ onValue WRITE setOnValue)
    Q_PROPERTY(int clickDelay READ clickDelay WRITE setClickDelay)
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)
    Q_PROPERTY(RadioOnOffStateTrigger onTrigger READ onTrigger WRITE setOnTrigger)
    Q_PROPERTY(QRect radioDrawWidgetRect READ radioDrawWidgetRect WRITE setRadioDrawWidgetRect)

public:
    enum RadioOnOffStateTrigger { buttonRelease = 0, buttonPush = 1 };
    Q_ENUM(RadioOnOffStateTrigger)
    // Called after the button's picture has been drawn into the buffer.
    using ExtraPaint = void (*)(QPainter&);

    explicit CRadioButton(QWidget* parent = nullptr, const char* name = nullptr);
    ~CRadioButton() override;

    // Registers the button under its address when bound and complete (connected or not).
    void connectMemAPI() override;

    QPixmap offState() const { return offPicture; }
    QPixmap trackingState() const { return trackingPicture; }
    QPixmap onState() const { return onPicture; }
    int onValue() const { return value; }
    int clickDelay() const { return delayMs; }
    QPixmap combinedImage() const { return strip; }
    int nSubImages() const { return rows; }
    Qt::Alignment alignment() const { return placement; }
    RadioOnOffStateTrigger onTrigger() const { return trigger; }
    QRect radioDrawWidgetRect() const { return drawRect; }
    void setRadioDrawWidgetRect(const QRect& rect) { drawRect = rect; }
    void setExtraPaint(ExtraPaint hook) { extraPaint = hook; }
    bool tracking() const { return isTracking; }

    void polish() override;
    void repaintScreenPrimitive(QPainter& painter) override;

public slots:
    void process(const quint8*, int operation, quint32 extra) override;
    // The proxy's own, as slots that forms connect by name.
    void setNamedAddress(const QString&) override;
    void setUndoEnable(bool) override;
    void setNumDefaultKind(int) override;
    // Also fixes the button's size to the picture's.
    void setOffState(const QPixmap&);
    void setTrackingState(const QPixmap&);
    void setOnState(const QPixmap&);
    void setOnValue(int v) { value = v; }
    void setClickDelay(int cd) { delayMs = cd; }
    void setCombinedImage(const QPixmap&);
    void setnSubImages(int);
    void setAlignment(Qt::Alignment);
    // Writes the on value when checked; checks the button again while the parameter holds it.
    void handleStateChanged(int);
    void setOnTrigger(RadioOnOffStateTrigger flag) { trigger = flag; }
    void valueChange(bool);

signals:
    void valueChanged(int);

protected slots:
    void clickDelayDone();

protected:
    bool hitButton(const QPoint& pos) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent*) override {}
    void changeEvent(QEvent* e) override;

private:
    // The point inside the drawing rectangle, or anywhere when it is empty.
    bool inside(const QPoint& point) const;
    void endTracking();
    // Shows the state the parameter asks for; also unchecks the checked button of a group.
    void showChecked(bool on);
    void redraw();
    // The row of the combined image for the current state; -1 draws nothing.
    int stripRow() const;

    ExtraPaint extraPaint = nullptr;
    QPixmap offPicture;
    QPixmap trackingPicture;
    QPixmap onPicture;
    QPixmap strip;
    int rows = 0;
    Qt::Alignment placement = Qt::AlignLeft | Qt::AlignVCenter;
    int value = 0;
    bool isTracking = false;
    QTimer* clickTimer = nullptr;
    int delayMs = 100;
    RadioOnOffStateTrigger trigger = buttonRelease;
    bool pressedLook = false;
    QRect drawRect;
};

inline void CRadioButton::setNamedAddress(const QString& name) {
    TMemProxy_vst_rack_qx::setNamedAddress(name);
}
inline void CRadioButton::setUndoEnable(bool enable) {
    TMemProxy_vst_rack_qx::setUndoEnable(enable);
}
inline void CRadioButton::setNumDefaultKind(int kinds) {
    TMemProxy_vst_rack_qx::setNumDefaultKind(kinds);
}

inline void CRadioButton::setTrackingState(const QPixmap& picture) {
    trackingPicture = picture;
}
inline void CRadioButton::setOnState(const QPixmap& picture) {
    onPicture = picture;
}
inline void CRadioButton::setnSubImages(int n) {
    rows = n;
}
inline void CRadioButton::setAlignment(Qt::Alignment a) {
    placement = a;
}

using CRadioButton_vst_rack_qx = CRadioButton;
