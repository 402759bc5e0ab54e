#pragma once

#include "widgets/frames/CExpress.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

// Where a form placed a control: a painted label (no widget) answers its own rectangle.
inline QRect geometryOf(QObject* object) {
    if (auto* label = qobject_cast<CExpress*>(object))
        return label->geometry();
    return static_cast<QWidget*>(object)->geometry();
}

// The names of parent's named children in creation order, the first count of them.
inline std::vector<std::string> childOrder(const QObject* parent, size_t count) {
    std::vector<std::string> names;
    for (QObject* child : parent->children())
        if (!child->objectName().isEmpty() && names.size() < count)
            names.push_back(child->objectName().toStdString());
    return names;
}

// The object name of a frame named given once form has been set up on it.
template <class Form, class Frame> QString nameAfterSetup(const QString& given) {
    Frame frame;
    frame.setObjectName(given);
    Form form;
    form.setupUi(&frame);
    return frame.objectName();
}
