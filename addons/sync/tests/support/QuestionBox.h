#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include <optional>

namespace sync_test {

// The question a window shows, as a person finds it: its visible message box; null when none.
inline QMessageBox* shownQuestion(const QWidget* window) {
    for (QMessageBox* box : window->findChildren<QMessageBox*>())
        if (box->isVisible())
            return box;
    return nullptr;
}

// The question's button with that text (its mnemonic mark left out); null when it has none.
inline QAbstractButton* answerButton(const QMessageBox* box, const QString& text) {
    if (box)
        for (QAbstractButton* button : box->buttons())
            if (QString(button->text()).remove(QLatin1Char('&')) == text)
                return button;
    return nullptr;
}

// Clicks the shown question's button with that text; false when there is no such question or
// button.
inline bool answerQuestion(const QWidget* window, const QString& text) {
    QAbstractButton* button = answerButton(shownQuestion(window), text);
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// Whether the window shows a question; when it does and an answer is given, that answer is
// clicked (a missing button fails the test).
inline bool answerIfAsked(const QWidget* window, const std::optional<QString>& answer) {
    const bool asked = shownQuestion(window) != nullptr;
    if (asked && answer)
        EXPECT_TRUE(answerQuestion(window, *answer)) << answer->toStdString();
    return asked;
}

} // namespace sync_test
