#pragma once

#include "memapi/TMemProxy_vst_rack_qx.h"
#include "utilities/text/TextFunctions.h"
#include "widgets/common/CUndoNotifierList.h"
#include "widgets/common/TBufferedWidget.h"

#include <QAbstractSlider>
#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QStringList>

class CVPopupPrivateSpin;
class CVPopupPrivatePopup_vst_rack_qx;

// A choice of one value of a parameter from a list of names: the current name in the select
// rectangle, a spin part beside it, and a list window with the neighbouring names (and a
// category column when names carry a category before categorySplit) that a click opens. The
// names are the labels when they cover the range exactly, else the memory API's display texts.
// Escape in the open list writes back every value recorded when it opened. Its Qt class name
// is "CVPopup". The look is set through its properties, as the editor's forms set them.
class CVPopup : public TBufferedWidget<QAbstractSlider>, public TMemProxy_vst_rack_qx {
    Q_OBJECT
    Q_INTERFACES(TMemProxy_vst_rack_qx)
    Q_PROPERTY(Qt::Alignment alignment MEMBER alignment WRITE setAlignment)
    Q_PROPERTY(Qt::Alignment itemAlignment MEMBER itemAlignment WRITE setItemAlignment)
    Q_PROPERTY(Qt::Alignment categoryAlignment MEMBER categoryAlignment WRITE setCategoryAlignment)
    Q_PROPERTY(Qt::Alignment trimAlignment MEMBER trimAlignment WRITE setTrimAlignment)
    Q_PROPERTY(bool autoRepeat MEMBER autoRepeat WRITE setAutoRepeat)
    Q_PROPERTY(bool loop MEMBER loop WRITE setLoop)
    Q_PROPERTY(bool trim MEMBER trim WRITE setTrim)
    Q_PROPERTY(double popupOpacity MEMBER popupOpacity WRITE setPopupOpacity)
    Q_PROPERTY(QPixmap spinImage READ spinImagePixmap WRITE setSpinImage)
    Q_PROPERTY(QRect selectRect MEMBER selectRect WRITE setSelectRect)
    Q_PROPERTY(QRect spinRect MEMBER spinRect WRITE setSpinRect)
    Q_PROPERTY(QPoint textOffset MEMBER textOffset WRITE setTextOffset)
    Q_PROPERTY(QPoint categoryTextOffset MEMBER categoryTextOffset WRITE setCategoryTextOffset)
    Q_PROPERTY(QRect popupGeometry MEMBER popupGeometry WRITE setPopupGeometry)
    Q_PROPERTY(int popupItems MEMBER popupItems WRITE setPopupItems)
    Q_PROPERTY(int popupItemVSpacer MEMBER popupItemVSpacer WRITE setPopupItemVSpacer)
    Q_PROPERTY(int categoryWidth MEMBER categoryWidth WRITE setCategoryWidth)
    Q_PROPERTY(int categoryHSpacer MEMBER categoryHSpacer WRITE setCategoryHSpacer)
    Q_PROPERTY(int categorizeWidth MEMBER categorizeWidth WRITE setCategorizeWidth)
    Q_PROPERTY(QColor foregroundColor MEMBER foregroundColor WRITE setForegroundColor)
    Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QPixmap popupBackgroundPixmap READ popupBackgroundPixmapPixmap WRITE
                   setPopupBackgroundPixmap)
    Q_PROPERTY(
        QColor popupForegroundColor MEMBER popupForegroundColor WRITE setPopupForegroundColor)
    Q_PROPERTY(
        QColor popupBackgroundColor MEMBER popupBackgroundColor WRITE setPopupBackgroundColor)
    Q_PROPERTY(QColor oddLineColor MEMBER oddLineColor WRITE setOddLineColor)
    Q_PROPERTY(QColor evenLineColor MEMBER evenLineColor WRITE setEvenLineColor)
    Q_PROPERTY(
        QColor selectForegroundColor MEMBER selectForegroundColor WRITE setSelectForegroundColor)
    Q_PROPERTY(
        QColor selectBackgroundColor MEMBER selectBackgroundColor WRITE setSelectBackgroundColor)
    Q_PROPERTY(
        QColor focusForegroundColor MEMBER focusForegroundColor WRITE setFocusForegroundColor)
    Q_PROPERTY(
        QColor focusBackgroundColor MEMBER focusBackgroundColor WRITE setFocusBackgroundColor)
    Q_PROPERTY(QColor partitionColor MEMBER partitionColor WRITE setPartitionColor)
    Q_PROPERTY(QColor categorizeColor MEMBER categorizeColor WRITE setCategorizeColor)
    Q_PROPERTY(QColor categorizeForegroundColor MEMBER categorizeForegroundColor WRITE
                   setCategorizeForegroundColor)
    Q_PROPERTY(QColor categorizeBackgroundColor MEMBER categorizeBackgroundColor WRITE
                   setCategorizeBackgroundColor)
    Q_PROPERTY(QString labels READ labels WRITE setLabels)
    Q_PROPERTY(QString categorySplit MEMBER categorySplit WRITE setCategorySplit)
    Q_PROPERTY(QString trimLabel MEMBER trimLabel WRITE setTrimLabel)
    Q_PROPERTY(QPixmap itemUpImage READ itemUpImagePixmap WRITE setItemUpImage)
    Q_PROPERTY(QPixmap itemDownImage READ itemDownImagePixmap WRITE setItemDownImage)
    Q_PROPERTY(QPixmap categoryUpImage READ categoryUpImagePixmap WRITE setCategoryUpImage)
    Q_PROPERTY(QPixmap categoryDownImage READ categoryDownImagePixmap WRITE setCategoryDownImage)
    Q_PROPERTY(int tableId MEMBER tableId WRITE setTableId)
    Q_PROPERTY(QString undoNamedAddressList READ undoNamedAddressList WRITE setUndoNamedAddressList)
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

public:
    // The forms set these by their setters, which store the value and draw nothing.
    void setAlignment(Qt::Alignment value) { alignment = value; }
    void setItemAlignment(Qt::Alignment value) { itemAlignment = value; }
    void setCategoryAlignment(Qt::Alignment value) { categoryAlignment = value; }
    void setTrimAlignment(Qt::Alignment value) { trimAlignment = value; }
    void setAutoRepeat(bool value) { autoRepeat = value; }
    void setLoop(bool value) { loop = value; }
    void setTrim(bool value) { trim = value; }
    void setPopupOpacity(double value) { popupOpacity = value; }
    void setSelectRect(const QRect& value) { selectRect = value; }
    // Also places the spin part at once: a popup shown before its look was set keeps it there.
    void setSpinRect(const QRect& value);
    void setTextOffset(const QPoint& value) { textOffset = value; }
    void setCategoryTextOffset(const QPoint& value) { categoryTextOffset = value; }
    void setPopupGeometry(const QRect& value) { popupGeometry = value; }
    void setPopupItems(int value) { popupItems = value; }
    void setPopupItemVSpacer(int value) { popupItemVSpacer = value; }
    void setCategoryWidth(int value) { categoryWidth = value; }
    void setCategoryHSpacer(int value) { categoryHSpacer = value; }
    void setCategorizeWidth(int value) { categorizeWidth = value; }
    void setForegroundColor(const QColor& value) { foregroundColor = value; }
    void setBackgroundColor(const QColor& value) { backgroundColor = value; }
    void setPopupForegroundColor(const QColor& value) { popupForegroundColor = value; }
    void setPopupBackgroundColor(const QColor& value) { popupBackgroundColor = value; }
    void setOddLineColor(const QColor& value) { oddLineColor = value; }
    void setEvenLineColor(const QColor& value) { evenLineColor = value; }
    void setSelectForegroundColor(const QColor& value) { selectForegroundColor = value; }
    void setSelectBackgroundColor(const QColor& value) { selectBackgroundColor = value; }
    void setFocusForegroundColor(const QColor& value) { focusForegroundColor = value; }
    void setFocusBackgroundColor(const QColor& value) { focusBackgroundColor = value; }
    void setPartitionColor(const QColor& value) { partitionColor = value; }
    void setCategorizeColor(const QColor& value) { categorizeColor = value; }
    void setCategorizeForegroundColor(const QColor& value) { categorizeForegroundColor = value; }
    void setCategorizeBackgroundColor(const QColor& value) { categorizeBackgroundColor = value; }
    void setCategorySplit(const QString& value) { categorySplit = value; }
    void setTrimLabel(const QString& value) { trimLabel = value; }
    void setTableId(int value) { tableId = value; }

    explicit CVPopup(QWidget* parent = nullptr);
    ~CVPopup() override;

    // Registers the popup when bound, complete and connected, and binds its spin part to the
    // same parameter.
    void connectMemAPI() override;
    void disconnectMemAPI() override;

    QString labels() const;
    // The labels split at ";", none for empty labels.
    const QStringList& labelEntries() const { return labelList; }
    // Splits the names at ";". Bound, the parameter is read again; unbound the range follows
    // the list (0 to 0 when empty).
    void setLabels(const QString& text);
    // As setLabels(entries joined with ";"), without splitting the text again: a list of
    // thousands of names (a host's audio ports) takes no copy of each name, and the text is
    // joined only when asked for. An entry holding ";" becomes several, as in the text form.
    void setLabelList(const QStringList& entries);
    QString undoNamedAddressList() const { return undoList.text(); }
    void setUndoNamedAddressList(const QString& list);
    const CUndoNotifierList& undoNotifiers() const { return undoList; }

    // The category is the part before categorySplit, the item the rest; without a split (or
    // without a separator in the name) the item is the whole name and category is unchanged.
    void splitCategory(const QString& name, QString& category, QString& item) const;
    // The item text shown in the select rectangle, shortened with trim. It is shortened when it
    // is shown or asked for, with the font and rectangle of that moment: a popup that is not
    // painted measures nothing (a list of a host's ports relabels every popup many times).
    void setText(const QString& text);
    QString shownText() const { return shownItem(); }
    bool isOpen() const { return open; }
    CVPopupPrivateSpin* spinPart() const;
    CVPopupPrivatePopup_vst_rack_qx* listWindow() const;
    // Pictures of the spin part and of the list window's arrows and background.
    QPixmap spinImagePixmap() const { return spinImage; }
    void setSpinImage(const QPixmap& pixmap);
    QPixmap itemUpImagePixmap() const { return itemUpImage; }
    void setItemUpImage(const QPixmap& pixmap) { itemUpImage = pixmap; }
    QPixmap itemDownImagePixmap() const { return itemDownImage; }
    void setItemDownImage(const QPixmap& pixmap) { itemDownImage = pixmap; }
    QPixmap categoryUpImagePixmap() const { return categoryUpImage; }
    void setCategoryUpImage(const QPixmap& pixmap) { categoryUpImage = pixmap; }
    QPixmap categoryDownImagePixmap() const { return categoryDownImage; }
    void setCategoryDownImage(const QPixmap& pixmap) { categoryDownImage = pixmap; }
    QPixmap popupBackgroundPixmapPixmap() const { return popupBackgroundPixmap; }
    void setPopupBackgroundPixmap(const QPixmap& pixmap) { popupBackgroundPixmap = pixmap; }

    // Opens the list unless a list window is visible; the spin part moves into it.
    virtual void popupOpen(bool openFromSpin, bool containsSelectRect);
    virtual void popupClose();
    void popupSelected();
    void popupSelected(int index);
    void setUpward();
    void setDownward();

    void polish() override;
    void repaintScreenPrimitive(QPainter& painter) override;
    QSize sizeHint() const override { return QSize(100, 100); }
    QSize minimumSizeHint() const override { return QSize(0, 0); }

public slots:
    void process(const quint8*, int operation, quint32 extra) override;
    void setNamedAddress(const QString&) override;
    void setUndoEnable(bool) override;
    void setNumDefaultKind(int) override;
    // Writes a changed value when bound; unbound, shows the label of the value.
    virtual void valueChange(int val);
    // Writes back every value recorded when the list opened.
    void selectCancel();

signals:
    void valueChanged(const QString& text);
    void categoryChanged(const QString& text);
    void selected(int value);

protected slots:
    // Opens the list from elsewhere; the form's openConfirm() opens it as if from the spin
    // part, without the select rectangle.
    void openConfirm(bool openFromSpin = true, bool containsSelectRect = false);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent*) override {}

private:
    friend class CVPopupPrivatePopup_vst_rack_qx;
    friend class CVPopupPrivateSpin;

    bool complete() const;
    // Whether the popup has a spin part to show: its picture and a place for it. A popup
    // without them only lists, and its spin part stays hidden wherever it sits: an unseen one
    // would take a press meant for the field, or for the list's current row, as a step (and a
    // held press as steps on).
    bool showsSpinPart() const { return !spinImage.isNull() && spinRect.isValid(); }
    // Shows the spin part inside the popup when it has one to show, hides it otherwise.
    void showSpinPart();
    // The labels cover exactly the range: they name the values.
    bool labelsCoverRange() const;
    QStringList names() const;
    // After labelText and labelList were set: the range, the spin part and the shown name
    // follow them (an empty text holds no entry).
    void labelsChanged();
    void showName(const QString& name);
    void redraw();
    const QString& shownItem() const;

    QPointer<CVPopupPrivateSpin> spin;
    QPointer<CVPopupPrivatePopup_vst_rack_qx> list;
    QString itemText;
    mutable NS_Utilities_vst_rack_qx::TrimmedText trimmed;
    QPixmap spinImage;
    QPixmap itemUpImage;
    QPixmap itemDownImage;
    QPixmap categoryUpImage;
    QPixmap categoryDownImage;
    QRect selectRect;
    QRect spinRect;
    QPoint textOffset;
    QPoint categoryTextOffset;
    QRect popupGeometry;
    QColor foregroundColor;
    QColor backgroundColor;
    QPixmap popupBackgroundPixmap;
    QColor popupForegroundColor;
    QColor popupBackgroundColor;
    QColor oddLineColor;
    QColor evenLineColor;
    QColor selectForegroundColor;
    QColor selectBackgroundColor;
    QColor focusForegroundColor;
    QColor focusBackgroundColor;
    QColor partitionColor;
    QColor categorizeColor;
    QColor categorizeForegroundColor;
    QColor categorizeBackgroundColor;
    QString categorySplit;
    QString trimLabel = QStringLiteral("...");
    // The labels as text; after setLabelList, joined from labelList when first asked for.
    mutable QString labelText;
    mutable bool labelTextJoined = true;
    QStringList labelList;
    CUndoNotifierList undoList;
    QHash<TMemProxy_vst_rack_qx*, int> openingSnapshot;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment itemAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment categoryAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment trimAlignment = Qt::AlignRight;
    bool autoRepeat = true;
    bool loop = false;
    bool trim = false;
    bool open = false;
    int currentIndex = 0;
    int popupItemVSpacer = 1;
    int popupItems = 13;
    int categoryWidth = 0;
    int categoryHSpacer = 0;
    int categorizeWidth = 0;
    int tableId = 0;
    double popupOpacity = 1.0;
};

inline void CVPopup::setNamedAddress(const QString& name) {
    TMemProxy_vst_rack_qx::setNamedAddress(name);
}
inline void CVPopup::setUndoEnable(bool enable) {
    TMemProxy_vst_rack_qx::setUndoEnable(enable);
}
inline void CVPopup::setNumDefaultKind(int kinds) {
    TMemProxy_vst_rack_qx::setNumDefaultKind(kinds);
}

using CVPopup_vst_rack_qx = CVPopup;
