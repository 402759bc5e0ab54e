#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace NS_Utilities_vst_rack_qx {

// Creates a group of widgets in rows (left to right, then the next row below) or in columns
// (top to bottom, then the next column to the right) inside a new frame. A derived class makes
// each widget in createWidget; every step moves by the size of the widget just made.
class CGridLayout : public QObject {
    Q_OBJECT
public:
    explicit CGridLayout(QObject* parent = nullptr);
    ~CGridLayout() override;

    // Builds the group in a new plain frame, child of parent, placed at position and sized to
    // hold it, and answers the frame. Widgets are numbered from 1 to count, perLine to a row
    // (or column), the first at start inside the frame. A group without any widget gets an
    // empty frame.
    QWidget* createGroup(QWidget* parent, const QPoint& position, int itemArgument, int count,
                         int perLine, int horizontalGap, int verticalGap, bool rows,
                         const QPoint& start);
    // The same with the stored fields; a null parent means this object's parent when that is a
    // widget.
    QWidget* createGroup(QWidget* parent);

signals:
    // Emitted for every number, with null for a number that createWidget skipped.
    void widgetCreated(QWidget* widget);

protected:
    // Makes widget number index as a child of frame at the point and answers it, or null to
    // skip that number (the next one goes to the same place).
    virtual QWidget* createWidget(QWidget* frame, const QPoint& at, int index,
                                  int itemArgument) = 0;

    QPoint m_position;
    int m_itemArgument = 0;
    int m_count = 0;
    int m_perLine = 1;
    int m_horizontalGap = 0;
    int m_verticalGap = 0;
    bool m_rows = true;
    QPoint m_start;
};

} // namespace NS_Utilities_vst_rack_qx
