#pragma once

#include "memapi/TMemProxy_vst_rack_qx.h"
#include "widgets/common/TBufferedWidget.h"

#include <QAbstractSlider>
#include <QColor>
#include <QPixmap>

#include <functional>
#include <memory>

struct CTextSliderPrivate;
namespace NS_Utilities_vst_rack_qx {
class InPlaceEditor;
}

// A value field without a visible control: it shows the bound parameter's value as text (the
// instrument's display text, or a formatted number while unbound) and is changed by a vertical
// drag with the cursor hidden and pinned, by the wheel, by arrow and page keys, or by a number
// or text typed after a double click. Its Qt class name is "CTextSlider".
class CTextSlider : public TBufferedWidget<QAbstractSlider>, public TMemProxy_vst_rack_qx {
    Q_OBJECT
    Q_INTERFACES(TMemProxy_vst_rack_qx)

public:
    enum TEditType { editNumber = 0, editString = 1 };
    Q_ENUM(TEditType)

private:
    Q_PROPERTY(TEditType editType READ editType WRITE setEditType)
    Q_PROPERTY(bool editable READ editable WRITE setEditable)
    Q_PROPERTY(bool useTableId READ useTableId WRITE setUseTableId)
    Q_PROPERTY(bool enableFocusRect READ enableFocusRect WRITE setEnableFocusRect)
    Q_PROPERTY(bool convertK READ convertK WRITE setConvertK)
    Q_PROPERTY(bool trim READ trim WRITE setTrim)
    Q_PROPERTY(QString trimLabel READ trimLabel WRITE setTrimLabel)
    Q_PROPERTY(QString formatLabel READ formatLabel WRITE setFormatLabel)
    Q_PROPERTY(QString matchLabel READ matchLabel WRITE setMatchLabel)
    Q_PROPERTY(int matchValue READ matchValue WRITE setMatchValue)
    Q_PROPERTY(int rangeDiv READ rangeDiv WRITE setRangeDiv)
    Q_PROPERTY(int rangeOffset READ rangeOffset WRITE setRangeOffset)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE setForegroundColor)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QPixmap backgroundPixmap READ backgroundPixmap WRITE setBackgroundPixmap)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(QString replaceBefore READ replaceBefore WRITE setReplaceBefore)
    Q_PROPERTY(QString replaceAfter READ replaceAfter WRITE setReplaceAfter)
    Q_PROPERTY(QString editStrRule READ editStrRule WRITE setEditStrRule)
    Q_PROPERTY(QString evaluateRemove READ evaluateRemove WRITE setEvaluateRemove)
    Q_PROPERTY(Qt::CaseSensitivity caseSensitivity READ caseSensitivity WRITE setCaseSensitivity)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(QString undoNamedAddressList READ undoNamedAddressList WRITE setUndoNamedAddressList)
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

public:
    using LookupFunction = std::function<bool(QString& text, int value)>;

    explicit CTextSlider(QWidget* parent = nullptr, const char* name = nullptr,
                         Qt::WindowFlags flags = {});
    ~CTextSlider() override;

    // Registers the slider under its address when bound and complete (connected or not).
    void connectMemAPI() override;

    TEditType editType() const;
    void setEditType(TEditType type);
    bool editable() const;
    void setEditable(bool on);
    bool useTableId() const;
    void setUseTableId(bool on);
    bool enableFocusRect() const;
    void setEnableFocusRect(bool on);
    bool convertK() const;
    void setConvertK(bool on);
    bool trim() const;
    void setTrim(bool on);
    QString trimLabel() const;
    void setTrimLabel(const QString& label);
    QString formatLabel() const;
    void setFormatLabel(const QString& format);
    QString matchLabel() const;
    void setMatchLabel(const QString& label);
    int matchValue() const;
    void setMatchValue(int v);
    int rangeDiv() const;
    void setRangeDiv(int div);
    int rangeOffset() const;
    void setRangeOffset(int offset);
    int tableId() const;
    void setTableId(int id);
    QColor foregroundColor() const;
    void setForegroundColor(const QColor& colour);
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor& colour);
    QPixmap backgroundPixmap() const;
    void setBackgroundPixmap(const QPixmap& pixmap);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    QString replaceBefore() const;
    void setReplaceBefore(const QString& expression);
    QString replaceAfter() const;
    void setReplaceAfter(const QString& text);
    QString editStrRule() const;
    void setEditStrRule(const QString& expression);
    QString evaluateRemove() const;
    void setEvaluateRemove(const QString& expression);
    Qt::CaseSensitivity caseSensitivity() const;
    void setCaseSensitivity(Qt::CaseSensitivity sensitivity);
    QString undoNamedAddressList() const;
    void setUndoNamedAddressList(const QString& list);
    // Stored and answered only.
    QString valueLabel() const;
    void setValueLabel(const QString& label);
    void setLookupFunc(LookupFunction lookup);

    bool isEditing() const;
    // Close the open editor of the current edit type, dropping or taking its text; nothing
    // when none is open.
    void abortEditing();
    void acceptEditing();
    // The text painted now.
    QString currentText() const;

    // The display text of a value: the lookup function, the match label, the memory API's
    // text while bound, else the number in the format; then replaceBefore's matches replaced.
    void stringForValue(int value, QString& text) const;
    // The number a display text shows (everything but minus, digits and points dropped), times
    // 1000 for a "k" number under convertK.
    double editValue(int value) const;
    // Ends the hidden-cursor state of a drag without a mouse event.
    void mouseRelease();

    void polish() override;
    void repaintScreenPrimitive(QPainter& painter) override;
    QSize sizeHint() const override { return QSize(50, 13); }
    QSize minimumSizeHint() const override { return QSize(0, 0); }

public slots:
    void process(const quint8*, int operation, quint32 extra) override;
    void setNamedAddress(const QString&) override;
    void setUndoEnable(bool) override;
    void setNumDefaultKind(int) override;
    // The value whose number is nearest to the typed one (with useTableId), else the number
    // scaled back by rangeDiv and rangeOffset; an undo step when it changes the value.
    void acceptNum(double val);
    // The first value whose display text equals the typed text after evaluateRemove's matches
    // are removed (and both are upper-cased when case-insensitive); no match changes nothing.
    void acceptStr(QString);
    void abortEdit();

protected slots:
    // Writes a changed value and shows its text.
    void updateValue();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent*) override {}

private:
    void startDrag(const QPoint& globalPress);
    void setTyped(int target);
    NS_Utilities_vst_rack_qx::InPlaceEditor* openEditor() const;
    void redraw();

    std::unique_ptr<CTextSliderPrivate> d;
};

inline void CTextSlider::setNamedAddress(const QString& name) {
    TMemProxy_vst_rack_qx::setNamedAddress(name);
}
inline void CTextSlider::setUndoEnable(bool enable) {
    TMemProxy_vst_rack_qx::setUndoEnable(enable);
}
inline void CTextSlider::setNumDefaultKind(int kinds) {
    TMemProxy_vst_rack_qx::setNumDefaultKind(kinds);
}

using CTextSlider_vst_rack_qx = CTextSlider;
