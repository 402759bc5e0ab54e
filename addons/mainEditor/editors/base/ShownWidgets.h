#pragma once

#include <QWidget>

#include <initializer_list>

// Shows or hides every widget of a visibility rule at once.
inline void setShown(std::initializer_list<QWidget*> widgets, bool shown) {
    for (QWidget* w : widgets)
        w->setVisible(shown);
}
