#pragma once

#include "memapi/TMemProxy_vst_rack_qx.h"
#include "widgets/common/TBufferedWidget.h"

#include <QAbstractSlider>
#include <QPixmap>
#include <QTimer>

// A small up/down button drawn from one image of three rows (normal, up, down) and one column
// per image category. A click on a half steps the bound parameter by one; holding repeats
// after 300 ms and then every 100 ms; arrow, page and wheel input step too. The direction
// follows the memory API's inc/dec mode unless told otherwise. Its Qt class name is
// "CSpinButton".
class CSpinButton : public TBufferedWidget<QAbstractSlider>, public TMemProxy_vst_rack_qx {
    Q_OBJECT
    Q_INTERFACES(TMemProxy_vst_rack_qx)
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(bool autoRepeat READ autoRepeat WRITE setAutoRepeat)
    Q_PROPERTY(bool loop READ loop WRITE setLoop)
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(int nImageCategories READ nImageCategories WRITE setnImageCategories)
    Q_PROPERTY(
        bool actionAccordingToMemAPI READ actionAccordingToMemAPI WRITE setActionAccordingToMemAPI)
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

public:
    // The button's own orientation, which picks the halves it steps by; the slider base's stays
    // as it is, so a form's write neither reshapes nor repaints the button.
    Qt::Orientation orientation() const { return buttonOrientation; }
    void setOrientation(Qt::Orientation orientation) { buttonOrientation = orientation; }

    // What a step highlights; rows of the image follow it.
    enum Highlight { kNormal = 0, kUp = 1, kDown = 2, kPageUp = 3, kPageDown = 4 };
    enum Part { kNoPart = 0, kUpperPart = 1, kLowerPart = 2 };
    static constexpr int kHighlightMs = 100;
    static constexpr int kRepeatDelayMs = 300;
    static constexpr int kRepeatMs = 100;

    explicit CSpinButton(QWidget* parent = nullptr);
    ~CSpinButton() override;

    // Registers the button when bound, complete and connected.
    void connectMemAPI() override;
    void disconnectMemAPI() override;

    QPixmap combinedImage() const { return image; }
    void setCombinedImage(const QPixmap& pixmap);
    int tableId() const { return table; }
    void setTableId(int id) { table = id; }
    bool autoRepeat() const { return repeat; }
    void setAutoRepeat(bool on) { repeat = on; }
    bool loop() const { return looping; }
    void setLoop(bool on) { looping = on; }
    int nImageCategories() const { return categories; }
    void setnImageCategories(int columns) { categories = columns; }
    bool actionAccordingToMemAPI() const { return followMemApi; }
    void setActionAccordingToMemAPI(bool on) { followMemApi = on; }
    int currentImage() const { return column; }
    int highlight() const { return shownStep; }
    int pressedPart() const { return held; }

    // Whether up and down are swapped: the memory API's inc/dec mode 2 or 3 while following
    // it, else the slider's own invertedControls.
    bool invertedControlsMemAPI() const;
    // Steps by n, wrapping round the range with loop.
    virtual void stepBy(int n);

    void repaintScreenPrimitive(QPainter& painter) override;
    QSize sizeHint() const override { return QSize(16, 16); }
    QSize minimumSizeHint() const override { return QSize(0, 0); }

public slots:
    void process(const quint8*, int operation, quint32 extra) override;
    void setNamedAddress(const QString&) override;
    void setUndoEnable(bool) override;
    void setNumDefaultKind(int) override;
    void setCurrentImage(int index);

signals:
    void clicked();
    void valueChanged(const QString& text);
    void editEnd();

protected slots:
    // Writes a changed value; nothing is read back.
    virtual void valueChange(int);
    void clickOperation();
    void repeatOperation();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent*) override {}

    void redraw();

private:
    // The half under a press coordinate: the upper (up) or lower part, none for an orientation
    // that is neither.
    Part partAt(const QPoint& pos) const;
    // One step up or down unless at that end (always with wrap); answers the highlight shown.
    int stepOnce(bool up, bool wrap);

    int held = kNoPart;
    int shownStep = kNormal;
    int yCorrection = -3;
    int xCorrection = -1;
    QTimer clickTimer;
    QTimer repeatTimer;
    QPixmap image;
    bool repeat = true;
    bool looping = false;
    int table = 0;
    int categories = 1;
    int column = 0;
    bool followMemApi = true;
    Qt::Orientation buttonOrientation = Qt::Vertical;
};

inline void CSpinButton::setNamedAddress(const QString& name) {
    TMemProxy_vst_rack_qx::setNamedAddress(name);
}
inline void CSpinButton::setUndoEnable(bool enable) {
    TMemProxy_vst_rack_qx::setUndoEnable(enable);
}
inline void CSpinButton::setNumDefaultKind(int kinds) {
    TMemProxy_vst_rack_qx::setNumDefaultKind(kinds);
}

using CSpinButton_vst_rack_qx = CSpinButton;
