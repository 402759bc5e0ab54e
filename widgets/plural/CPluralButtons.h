#pragma once

#include "memapi/TMemProxy_vst_rack_qx.h"
#include "widgets/common/CUndoNotifierList.h"
#include "widgets/common/TBufferedWidget.h"
#include "widgets/plural/PluralNotifiers.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>

// A row (or column) of on/off buttons from one button image, each bound to its own 0/1
// parameter: a press toggles the button under the pointer and a drag paints the buttons it
// crosses with that new state, filling those a fast movement skipped. Unbound it is a plain
// array of toggles. Qt class name "CPluralButtons".
class CPluralButtons : public TBufferedWidget<QWidget>, public TMemProxy_vst_rack_qx {
    Q_OBJECT
    Q_INTERFACES(TMemProxy_vst_rack_qx)
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(QString undoNamedAddressList READ undoNamedAddressList WRITE setUndoNamedAddressList)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)
    Q_PROPERTY(QPixmap buttonImage READ image WRITE setButtonImage)
    Q_PROPERTY(int buttonCount MEMBER buttonCount WRITE setButtonCount)
    Q_PROPERTY(int subImages MEMBER subImages WRITE setSubImages)
    Q_PROPERTY(QPoint startButtonPoint MEMBER startButtonPoint WRITE setStartButtonPoint)
    Q_PROPERTY(int buttonInterval READ buttonInterval WRITE setButtonInterval)
    Q_PROPERTY(bool vertical MEMBER vertical WRITE setVertical)

public:
    // The forms set these by their setters, which store the value and draw nothing.
    void setButtonCount(int value) { buttonCount = value; }
    void setSubImages(int value) { subImages = value; }
    void setStartButtonPoint(const QPoint& value) { startButtonPoint = value; }
    void setVertical(bool value) { vertical = value; }

    explicit CPluralButtons(QWidget* parent = nullptr);

    void connectMemAPI() override;
    void disconnectMemAPI() override;
    QList<IMemAPI::TSingleAddress*> getAddressList() override;

    int buttonInterval() const { return interval; }
    // Lays the row out afresh: one rectangle and one (off) state per button.
    void setButtonInterval(int value);
    QString undoNamedAddressList() const { return undoList.text(); }
    void setOn(bool on, int index);
    void setAllButtonOn(bool on);
    void setBoolArrayValue(int index, bool on);
    bool isOn(int index) const { return index >= 0 && index < states.size() && states[index]; }
    int imageIndex(int index) const;
    QRect buttonRect(int index) const { return rects.value(index); }
    // Writes every button's state to its parameter, silently.
    void setValue();
    void setOnOffFlag(int index);
    void infoState(const QPoint& p);
    bool dragging() const { return isDragging; }

    QPixmap image() const { return buttonImage; }
    void setButtonImage(const QPixmap& p) { buttonImage = p; }

    void polish() override;
    void repaintScreenPrimitive(QPainter& painter) override;

    QPixmap buttonImage;
    int buttonCount = 0;
    int subImages = 0;
    QPoint startButtonPoint{0, 0};
    bool vertical = false;

public slots:
    void setNamedAddress(const QString& str) override;
    void setUndoNamedAddressList(const QString& labels) { undoList.set(this, labels); }
    void setUndoEnable(bool enable) override { TMemProxy_vst_rack_qx::setUndoEnable(enable); }
    void setNumDefaultKind(int numDefault) override {
        TMemProxy_vst_rack_qx::setNumDefaultKind(numDefault);
    }
    void process(const quint8*, int operation, quint32 extra) override;
    void valueChange();

signals:
    void onOffChanged();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent*) override {}

private:
    bool boundAndConnected() const { return memApi && connected; }
    int buttonAt(const QPoint& p) const;
    // Gives a button a state; unbound a change is reported.
    void setState(int index, bool on);
    void loadStates();
    void redraw();

    int interval = 0;
    int onRow = 0;
    int offRow = 0;
    QPoint pressPoint{-1, -1};
    bool paintState = false;
    int anchor = 0;
    CUndoNotifierList undoList;
    QList<QRect> rects;
    QList<bool> states;
    PluralNotifiers notifiers;
    bool isDragging = false;
    QPoint hoverPoint{-1, -1};
    int lastChanged = -1;
};

using CPluralButtons_vst_rack_qx = CPluralButtons;
