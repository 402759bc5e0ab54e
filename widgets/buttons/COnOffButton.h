#pragma once

#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "memapi/TMemProxy_vst_rack_qx.h"
#include "widgets/buttons/TCachedData.h"
#include "widgets/common/TBufferedWidget.h"

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QPushButton>

// The image switch of the editor views: a checkable button bound to one parameter that shows one
// of the pictures cut from its combined image (rows off, on, pressed, disabled; one column per
// colour variant) and writes its on value or 0. With boolClipValue n it stands for the value
// n - 1 of a multi-valued parameter; it may invert its logic, switch at the press instead of the
// release, or read and write through a selection notifier instead of its own address. Its Qt
// class name is "COnOffButton". Buttons never reset by modifier click (no default kinds).
class COnOffButton : public TBufferedWidget<QPushButton>, public TMemProxy_vst_rack_qx {
    Q_OBJECT
    Q_INTERFACES(TMemProxy_vst_rack_qx)
    Q_PROPERTY(bool invertedLogic READ invertedLogic WRITE setInvertedLogic)
    Q_PROPERTY(int boolClipValue READ boolClipValue WRITE setBoolClipValue)
    Q_PROPERTY(bool hasOffState READ hasOffState WRITE setHasOffState)
    Q_PROPERTY(bool disabledUI READ disabledUI WRITE setDisabledUI)
    Q_PROPERTY(bool disableAutoHide READ disableAutoHide WRITE setDisableAutoHide)
    Q_PROPERTY(bool hasDisableImage READ hasDisableImage WRITE setHasDisableImage)
    Q_PROPERTY(bool useTrackingImage READ useTrackingImage WRITE setUseTrackingImage)
    Q_PROPERTY(TOnOffStateTrigger offStateTrigger READ offStateTrigger WRITE setOffStateTrigger)
    Q_PROPERTY(TOnOffStateTrigger onStateTrigger READ onStateTrigger WRITE setOnStateTrigger)
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setCombinedImage)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(int nImageCategories READ nImageCategories WRITE setnImageCategories)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor)
    Q_PROPERTY(bool imagesSwapped READ imagesSwapped WRITE setimagesSwapped)
    Q_PROPERTY(QPoint widgetPicDrawPoint READ widgetPicDrawPoint WRITE setWidgetPicDrawPoint)

public:
    enum TOnOffStateTrigger { buttonRelease = 0, buttonPush = 1 };
    Q_ENUM(TOnOffStateTrigger)

    // The button's image state; shareable between buttons of one name (see TCacheServer).
    struct COnOffButton_PD : TCachedData {
        enum Flag : unsigned char {
            kInvertedLogic = 0x01,
            kDisableAutoHide = 0x02,
            kHasDisableImage = 0x04,
            kUseTrackingImage = 0x08,
            kImagesSwapped = 0x10,
            kHasOffState = 0x20,
        };
        TOnOffStateTrigger onTrigger = buttonRelease;
        TOnOffStateTrigger offTrigger = buttonRelease;
        int boolClipValue = 0;
        QPixmap combinedImage;
        QPixmap offImage;
        QPixmap onImage;
        QPixmap trackingImage;
        QPixmap disabledImage;
        unsigned char flags = kUseTrackingImage;
        unsigned char rows = 0;
        unsigned char columns = 1;
        QPoint drawPoint;

        bool has(Flag flag) const { return flags & flag; }
        void set(Flag flag, bool on) {
            flags = static_cast<unsigned char>(on ? flags | flag : flags & ~flag);
        }
    };

    explicit COnOffButton(QWidget* parent = nullptr, const char* name = nullptr);
    ~COnOffButton() override;

    // Registers the button under its address when bound, complete and connected.
    void connectMemAPI() override;
    bool disableAutoHide() const override;
    virtual TOnOffStateTrigger onStateTrigger() const;
    virtual TOnOffStateTrigger offStateTrigger() const;

    // The value the button writes when on: boolClipValue - 1, or 1 without one.
    int onValue() const;
    bool invertedLogic() const;
    int boolClipValue() const;
    bool hasOffState() const;
    bool hasDisableImage() const;
    bool useTrackingImage() const;
    bool imagesSwapped() const;
    QPixmap combinedImage() const;
    int nSubImages() const;
    int nImageCategories() const;
    QColor focusColor() const { return QColor(); }
    QPoint widgetPicDrawPoint() const;
    void setWidgetPicDrawPoint(const QPoint& point);
    int currentImage() const { return column; }
    bool tracking() const { return state & kTracking; }
    bool sharesImages() const { return state & kShared; }
    const COnOffButton_PD& images() const { return *record; }
    CSimpleNotifier* selectionObject() const { return selection.data(); }

    // The picture for the current state.
    virtual QPixmap staticPixmap() const;
    // A subclass that answers true blinks with the memory API's blink timer.
    virtual bool blinkingMode() const { return false; }
    // Ends the automatic writing at a toggle, for subclasses that handle the click themselves.
    void disconnectAutomaticObserver();
    void setClicked(bool on);

    void polish() override;
    void repaintScreenPrimitive(QPainter& painter) override;
    // Puts the current picture straight into the buffer (drawn again when disabled without a
    // disabled image).
    void updateErasePixmap() override;

public slots:
    void process(const quint8*, int operation, quint32 extra) override;
    // The proxy's own, as slots that forms connect by name.
    void setNamedAddress(const QString&) override;
    void setUndoEnable(bool) override;
    void setNumDefaultKind(int) override;
    // Writes the state the user chose (on value or 0, after the inverted logic).
    virtual void handleStateChanged(bool);
    void setInvertedLogic(bool value);
    void setBoolClipValue(int value);
    void setHasOffState(bool value);
    void setDisabledUI(bool v) override;
    void updateErasePixmapSlot();
    void setDisableAutoHide(bool tf);
    void setOnStateTrigger(TOnOffStateTrigger mode);
    void setOffStateTrigger(TOnOffStateTrigger mode);
    // Stores the image and cuts it at once.
    void setCombinedImage(const QPixmap&);
    void setnSubImages(int value);
    void setnImageCategories(int value);
    void setFocusColor(const QColor&) {}
    void setHasDisableImage(bool v);
    void setUseTrackingImage(bool v);
    void setimagesSwapped(bool);
    // Cuts the pictures from the combined image for the current column.
    void reloadImage();
    // Shows a value that is not the button's own: checked when it equals the on value.
    void setNonBoolValue(int);
    void setSelectionObject(CSimpleNotifier*);
    // Accepted for an existing column only.
    void setCurrentImage(int id);

signals:
    void valueChanged(int);

protected slots:
    void clickDelayDone();

protected:
    bool hitButton(const QPoint& pos) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent*) override {}
    void changeEvent(QEvent* e) override;

private:
    enum StateBit : unsigned short { kShared = 0x1, kTracking = 0x2, kRefresh = 0x4 };

    void setState(StateBit bit, bool on);
    void refreshBuffer();
    // Whether the press toggles the button at once (its trigger for the coming state is the
    // press).
    bool switchesAtPress() const;
    QPoint judgedPoint(const QPoint& pos) const;
    QRect judgedRect() const;
    // The off picture, or the on picture when the pictures are swapped (and the other way).
    const QPixmap& offLook() const;
    const QPixmap& onLook() const;
    // Shows the checked state a change asks for, silently for a change notice.
    void handleProcessChange(int operation, bool checked, bool forceRebuild);

    COnOffButton_PD* record;
    unsigned short state = 0;
    short column = 0;
    QPointer<CSimpleNotifier> selection;
};

inline void COnOffButton::setNamedAddress(const QString& name) {
    TMemProxy_vst_rack_qx::setNamedAddress(name);
}
inline void COnOffButton::setUndoEnable(bool enable) {
    TMemProxy_vst_rack_qx::setUndoEnable(enable);
}
inline void COnOffButton::setNumDefaultKind(int kinds) {
    TMemProxy_vst_rack_qx::setNumDefaultKind(kinds);
}

using COnOffButton_vst_rack_qx = COnOffButton;
