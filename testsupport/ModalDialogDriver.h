#pragma once

#include "testsupport/QtTestApplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

// Answers the modal dialogs and popup menus that the code under test opens, one step per
// window in the order given, as a person would, so that no test waits for one. A window that
// appears when no step is left, or that a step leaves open past the deadline, is closed and
// recorded, so that a flow that asks more (or other) than the test expects fails by name
// instead of hanging. Lives on the Qt thread during the call under test.
class ModalDialogDriver : public QObject {
public:
    using Step = std::function<void(QWidget*)>;

    explicit ModalDialogDriver(int deadlineMs = 10000) : m_deadlineMs(deadlineMs) {
        testApplication();
        connect(&m_poll, &QTimer::timeout, this, &ModalDialogDriver::poll);
        m_poll.start(5);
    }

    ModalDialogDriver& then(Step step) {
        m_steps.push_back(std::move(step));
        return *this;
    }

    bool allStepsTaken() const { return m_steps.empty(); }

    // What each window that appeared showed: a message box's text, a dialog's title, or
    // "menu" for a popup menu.
    QStringList shown;
    // Windows that no step was left for, or that stayed open past the deadline.
    QStringList unexpected;

    // Steps for the usual windows.
    static Step press(QMessageBox::StandardButton button) {
        return [button](QWidget* window) {
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->button(button))
                box->button(button)->click();
        };
    }
    // Leaves the window to the code under test; the deadline still closes it.
    static Step leaveOpen() {
        return [](QWidget*) {};
    }
    static Step key(Qt::Key key) {
        return [key](QWidget* window) { QTest::keyClick(window, key); };
    }
    // Chooses the file in a file dialog, under the filter when one is given.
    static Step choose(const QString& path, const QString& filter = QString()) {
        return [path, filter](QWidget* window) {
            if (auto* dialog = qobject_cast<QFileDialog*>(window)) {
                if (!filter.isEmpty())
                    dialog->selectNameFilter(filter);
                // The dialog leaves the name field alone while that has the focus.
                if (QWidget* focused = dialog->focusWidget())
                    focused->clearFocus();
                dialog->selectFile(path);
                static_cast<QDialog*>(dialog)->accept();
            }
        };
    }
    static Step cancel() {
        return [](QWidget* window) {
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->reject();
        };
    }
    // Clicks the popup menu's entry of that text.
    static Step pick(const QString& text) {
        return [text](QWidget* window) {
            auto* menu = qobject_cast<QMenu*>(window);
            if (!menu)
                return;
            const QList<QAction*> actions = menu->actions();
            for (QAction* action : actions) {
                if (action->text() == text) {
                    QTest::mouseClick(menu, Qt::LeftButton, {},
                                      menu->actionGeometry(action).center());
                    return;
                }
            }
        };
    }

private:
    static QString describe(QWidget* window) {
        if (auto* box = qobject_cast<QMessageBox*>(window))
            return box->text();
        if (qobject_cast<QMenu*>(window))
            return QStringLiteral("menu");
        return window->windowTitle();
    }

    static QWidget* topWindow() {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        return QApplication::activeModalWidget();
    }

    void poll() {
        QWidget* window = topWindow();
        if (!window || !window->isVisible())
            return;
        for (auto i = m_handled.begin(); i != m_handled.end();) {
            if (!i->window) {
                i = m_handled.erase(i);
                continue;
            }
            if (i->window == window) {
                if (i->since.elapsed() > m_deadlineMs) {
                    unexpected.append(QStringLiteral("left open: ") + describe(window));
                    dismiss(window);
                }
                return;
            }
            ++i;
        }
        m_handled.push_back({window, {}});
        m_handled.back().since.start();
        shown.append(describe(window));
        if (m_steps.empty()) {
            unexpected.append(QStringLiteral("no step for: ") + describe(window));
            dismiss(window);
            return;
        }
        // Run from the event loop, not from here: a step may open a window of its own (a
        // file dialog's warning) and wait in it, and this poll must go on meanwhile.
        QTimer::singleShot(0, window,
                           [window, step = std::move(m_steps.front())] { step(window); });
        m_steps.pop_front();
    }

    static void dismiss(QWidget* window) {
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    }

    struct Handled {
        QPointer<QWidget> window;
        QElapsedTimer since;
    };

    QTimer m_poll;
    std::deque<Step> m_steps;
    std::vector<Handled> m_handled;
    int m_deadlineMs;
};
