#include "utilities/editors/CGridLayout.h"

#include <QFrame>

#include <optional>

namespace NS_Utilities_vst_rack_qx {

CGridLayout::CGridLayout(QObject* parent) : QObject(parent) {}

CGridLayout::~CGridLayout() = default;

QWidget* CGridLayout::createGroup(QWidget* parent, const QPoint& position, int itemArgument,
                                  int count, int perLine, int horizontalGap, int verticalGap,
                                  bool rows, const QPoint& start) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(0);

    QPoint cursor = start;
    // Where the first complete line ends: the group's width for rows, its height for columns.
    std::optional<int> firstLineExtent;
    int lastWidth = -1;
    int lastHeight = -1;
    for (int index = 1; index <= count; ++index) {
        QWidget* widget = createWidget(frame, cursor, index, itemArgument);
        emit widgetCreated(widget);
        if (!widget)
            continue;
        lastWidth = widget->width();
        lastHeight = widget->height();
        const bool lineComplete = perLine > 0 && index % perLine == 0;
        if (!lineComplete) {
            if (rows)
                cursor.rx() += lastWidth + horizontalGap;
            else
                cursor.ry() += lastHeight + verticalGap;
            continue;
        }
        if (!firstLineExtent)
            firstLineExtent = rows ? cursor.x() + lastWidth : cursor.y() + lastHeight;
        if (index == count)
            continue;
        if (rows)
            cursor = QPoint(start.x(), cursor.y() + lastHeight + verticalGap);
        else
            cursor = QPoint(cursor.x() + lastWidth + horizontalGap, start.y());
    }

    QSize size;
    if (lastWidth >= 0) {
        if (rows)
            size = QSize(firstLineExtent.value_or(cursor.x() + lastWidth), cursor.y() + lastHeight);
        else
            size = QSize(cursor.x() + lastWidth, firstLineExtent.value_or(cursor.y() + lastHeight));
    }
    frame->setGeometry(QRect(position, size.expandedTo(QSize(0, 0))));
    return frame;
}

QWidget* CGridLayout::createGroup(QWidget* parent) {
    if (!parent)
        parent = qobject_cast<QWidget*>(this->parent());
    return createGroup(parent, m_position, m_itemArgument, m_count, m_perLine, m_horizontalGap,
                       m_verticalGap, m_rows, m_start);
}

} // namespace NS_Utilities_vst_rack_qx
