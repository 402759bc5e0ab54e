#pragma once

#include "memapi/TMemProxy_vst_rack_qx.h"
#include "widgets/common/CUndoNotifierList.h"
#include "widgets/common/TBufferedWidget.h"

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QPointer>

namespace NS_Utilities_vst_rack_qx {
class CNumEdit;
}

// A value readout or caption. Bound, it shows the memory API's display text for the value;
// unbound, the text the editor gives it (setText). It paints a background (a filmstrip row, a
// stretched picture or a colour) and the text as one block, shortened when asked, or broken
// into lines at "{", "}", CR and LF. A temporary alternative text can be shown; the normal one
// comes back 700 ms after the alternative display ends. An editable label opens a number editor
// on a double click and emits the accepted number. Its Qt class name is "CLabelDisplay".
class CLabelDisplay : public TBufferedWidget<QLabel>, public TMemProxy_vst_rack_qx {
    Q_OBJECT
    Q_INTERFACES(TMemProxy_vst_rack_qx)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor)
    Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
    Q_PROPERTY(QPixmap combinedImage READ combinedImage WRITE setcombinedImage)
    Q_PROPERTY(bool inverseColorOnFocus READ inverseColorOnFocus WRITE setInverseColorOnFocus)
    Q_PROPERTY(bool editable READ editable WRITE setEditable)
    Q_PROPERTY(QString editFormat READ editFormat WRITE setEditFormat)
    Q_PROPERTY(bool greyOnDisable READ greyOnDisable WRITE setGreyOnDisable)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE setForegroundColor)
    Q_PROPERTY(QPixmap bgPixmap READ bgPixmap WRITE setBgPixmap)
    Q_PROPERTY(int lineSpace READ lineSpace WRITE setLineSpace)
    Q_PROPERTY(bool trim READ trim WRITE setTrim)
    Q_PROPERTY(QString trimLabel READ trimLabel WRITE setTrimLabel)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(QString undoNamedAddressList READ undoNamedAddressList WRITE setUndoNamedAddressList)
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

public:
    // How long the alternative text stays after its display ends.
    static constexpr int kAltDisplayHoldMs = 700;

    explicit CLabelDisplay(QWidget* parent = nullptr, const char* name = nullptr);
    ~CLabelDisplay() override;

    // Registers the label when bound, complete and connected.
    void connectMemAPI() override;

    // Reads as an invalid colour whatever was set.
    QColor focusColor() const { return QColor(); }
    int nSubImages() const { return subImages; }
    QPixmap combinedImage() const { return strip; }
    bool inverseColorOnFocus() const { return inverseOnFocus; }
    bool editable() const { return isEditable; }
    QString editFormat() const { return format; }
    bool greyOnDisable() const { return grey; }
    QColor backgroundColor() const { return background; }
    QColor foregroundColor() const { return foreground; }
    QPixmap bgPixmap() const { return picture; }
    int lineSpace() const { return spacing; }
    void setLineSpace(int pixels) { spacing = pixels; }
    bool trim() const { return trimmed; }
    void setTrim(bool on) { trimmed = on; }
    QString trimLabel() const { return ellipsis; }
    void setTrimLabel(const QString& label) { ellipsis = label; }
    int tableId() const { return table; }
    void setTableId(int id) { table = id; }
    QString undoNamedAddressList() const { return undoList.text(); }
    void setUndoNamedAddressList(const QString& list);
    const CUndoNotifierList& undoNotifiers() const { return undoList; }
    void setFont(const QFont& font);

    // The text that painting draws.
    QString shownText() const { return shown; }
    // Alternative displays begun and not yet ended; never below 0.
    int altDisplayDepth() const { return depth; }
    bool isEditing() const { return editing; }

    void polish() override { updateErasePixmap(); }
    void repaintScreenPrimitive(QPainter& painter) override;
    QSize sizeHint() const override { return QSize(50, 13); }
    QSize minimumSizeHint() const override { return QSize(0, 0); }

public slots:
    void process(const quint8*, int operation, quint32 extra) override;
    void setNamedAddress(const QString&) override;
    void setUndoEnable(bool) override;
    void setNumDefaultKind(int) override;
    void setEditable(bool value) { isEditable = value; }
    void setEditFormat(const QString& in) { format = in; }
    void setnSubImages(int);
    // Only on the Qt thread: the next texts go to the alternative slot.
    void altDisplayBegin();
    // Only on the Qt thread: the alternative text stays 700 ms more.
    void altDisplayEnd();
    void handle_altDisplayEnd();
    // Shows the text (in the alternative slot while an alternative display runs); the same
    // text again changes nothing, except the first time.
    virtual void setText(const QString&);
    // The text without its last two characters (its unit).
    virtual void setTextNoUnit(const QString&);
    // Only makes the label take the focus by click.
    void setFocusColor(const QColor&);
    void setcombinedImage(const QPixmap& pm) { strip = pm; }
    void setInverseColorOnFocus(bool b) { inverseOnFocus = b; }
    void setGreyOnDisable(bool b) { grey = b; }
    void acceptNum(double val);
    void abortNum();
    void setBackgroundColor(const QColor&);
    void setForegroundColor(const QColor&);
    void setBgPixmap(const QPixmap& pixmap) { picture = pixmap; }

signals:
    void valueChanged(double);
    void clicked();

protected:
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent*) override {}

private:
    void redraw();
    // Stores the text in the slot of the depth and paints it.
    void showText(const QString& text);
    // Writes a value the label was asked for (a default or a paste) when it differs.
    void writeAsked(int target);

    int depth = 0;
    QString normalText;
    QString alternativeText;
    bool textGiven = false;
    QPixmap strip;
    int subImages = 1;
    bool inverseOnFocus = false;
    bool isEditable = false;
    bool editing = false;
    QPointer<NS_Utilities_vst_rack_qx::CNumEdit> numberEditor;
    QString format;
    bool grey = false;
    QColor background;
    QColor foreground;
    QString shown;
    QPixmap picture;
    int table = 0;
    int spacing = 0;
    bool trimmed = false;
    QString ellipsis = QStringLiteral("...");
    CUndoNotifierList undoList;
};

inline void CLabelDisplay::setNamedAddress(const QString& name) {
    TMemProxy_vst_rack_qx::setNamedAddress(name);
}
inline void CLabelDisplay::setUndoEnable(bool enable) {
    TMemProxy_vst_rack_qx::setUndoEnable(enable);
}
inline void CLabelDisplay::setNumDefaultKind(int kinds) {
    TMemProxy_vst_rack_qx::setNumDefaultKind(kinds);
}

inline void CLabelDisplay::setnSubImages(int rows) {
    subImages = rows;
}
inline void CLabelDisplay::setBackgroundColor(const QColor& colour) {
    background = colour;
}
inline void CLabelDisplay::setForegroundColor(const QColor& colour) {
    foreground = colour;
}

using CLabelDisplay_vst_rack_qx = CLabelDisplay;
