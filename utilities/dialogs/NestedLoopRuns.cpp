#include "utilities/dialogs/NestedLoopRuns.h"

#include "utilities/dialogs/HeldEditorInput.h"
#include "utilities/dialogs/HeldUserInput.h"
#include "utilities/dialogs/NestedLoop.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QDrag>
#include <QMenu>
#include <QPointer>

namespace NS_Utilities_vst_rack_qx {

namespace {

using Kind = NestedLoop::Kind;

void report(bool* ended, const NestedLoop& loop) {
    if (ended)
        *ended = loop.ended();
}

// A dialog ends as its Cancel ends it, with the modal dialogs that Qt opened over it (a file
// dialog's warnings), innermost first.
void reject(QDialog* dialog) {
    const QList<QDialog*> inner = dialog->findChildren<QDialog*>();
    for (auto child = inner.crbegin(); child != inner.crend(); ++child)
        if ((*child)->isVisible() && (*child)->isModal())
            (*child)->reject();
    dialog->reject();
}

NestedLoop::End rejecting(QDialog& dialog) {
    return [guarded = QPointer<QDialog>(&dialog)] {
        if (guarded)
            reject(guarded);
    };
}

QMessageBox::StandardButton cancelAnswer(const QMessageBox& box) {
    if (QAbstractButton* escape = box.escapeButton())
        return box.standardButton(escape);
    for (QMessageBox::StandardButton button : {QMessageBox::Cancel, QMessageBox::No})
        if (box.button(button))
            return button;
    return box.button(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::NoButton;
}

// As QFileDialog's static functions build and run their dialog.
QString fileName(const QObject* context, QWidget* parent, const QString& caption,
                 const QString& path, const QString& filter, QString* selectedFilter,
                 QFileDialog::Options options, bool* ended, QFileDialog::FileMode mode,
                 QFileDialog::AcceptMode accept) {
    QFileDialog dialog(parent, caption, path, filter);
    dialog.setOptions(options);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(accept);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    if (execDialog(dialog, context, ended) != QDialog::Accepted)
        return {};
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().value(0);
}

} // namespace

int execDialog(QDialog& dialog, const QObject* context, bool* ended) {
    NestedLoop loop(context ? context : &dialog, Kind::Window, &dialog, rejecting(dialog));
    const int result = loop.ended() ? QDialog::Rejected : dialog.exec();
    report(ended, loop);
    return loop.ended() ? QDialog::Rejected : result;
}

QMessageBox::StandardButton execMessageBox(QMessageBox& box, const QObject* context, bool* ended) {
    NestedLoop loop(context ? context : &box, Kind::Window, &box, rejecting(box));
    const int answer = loop.ended() ? QMessageBox::NoButton : box.exec();
    report(ended, loop);
    return loop.ended() ? cancelAnswer(box) : static_cast<QMessageBox::StandardButton>(answer);
}

bool openDialog(QDialog& dialog, const QObject* context, std::function<void(int)> finished) {
    const QPointer<const QObject> owner(context ? context : &dialog);
    if (editorWindowsGoing(owner))
        return false;
    QObject::connect(&dialog, &QDialog::finished, &dialog,
                     [owner, finished = std::move(finished)](int result) {
                         if (owner && !editorWindowsGoing(owner))
                             finished(result);
                     });
    dialog.open();
    return true;
}

QMessageBox::StandardButton showMessageBox(QMessageBox::Icon icon, QWidget* parent,
                                           const QString& title, const QString& text,
                                           QMessageBox::StandardButtons buttons,
                                           const QObject* context, bool* ended) {
    QMessageBox box(icon, title, text, buttons, parent);
    return execMessageBox(box, context ? context : parent, ended);
}

QString getOpenFileName(const QObject* context, QWidget* parent, const QString& caption,
                        const QString& directory, const QString& filter, QString* selectedFilter,
                        QFileDialog::Options options, bool* ended) {
    return fileName(context, parent, caption, directory, filter, selectedFilter, options, ended,
                    QFileDialog::ExistingFile, QFileDialog::AcceptOpen);
}

QString getSaveFileName(const QObject* context, QWidget* parent, const QString& caption,
                        const QString& path, const QString& filter, QString* selectedFilter,
                        QFileDialog::Options options, bool* ended) {
    return fileName(context, parent, caption, path, filter, selectedFilter, options, ended,
                    QFileDialog::AnyFile, QFileDialog::AcceptSave);
}

QAction* execMenu(QMenu& menu, const QPoint& at, const QObject* context, bool* ended) {
    NestedLoop loop(context ? context : &menu, Kind::Window, &menu,
                    [guarded = QPointer<QMenu>(&menu)] {
                        if (guarded)
                            guarded->close();
                    });
    QAction* chosen = loop.ended() ? nullptr : menu.exec(at);
    report(ended, loop);
    return loop.ended() ? nullptr : chosen;
}

Qt::DropAction execDrag(QDrag& drag, Qt::DropActions actions, const QObject* context, bool* ended) {
    NestedLoop loop(context ? context : &drag, Kind::Window, &drag, [] { QDrag::cancel(); });
    const Qt::DropAction result = loop.ended() ? Qt::IgnoreAction : drag.exec(actions);
    report(ended, loop);
    return loop.ended() ? Qt::IgnoreAction : result;
}

bool execLoop(QEventLoop& eventLoop, const QObject* context, QEventLoop::ProcessEventsFlags flags) {
    NestedLoop loop(context ? context : &eventLoop, Kind::Wait, &eventLoop,
                    [guarded = QPointer<QEventLoop>(&eventLoop)] {
                        if (guarded)
                            guarded->quit();
                    });
    if (!loop.ended()) {
        if (flags.testFlag(QEventLoop::ExcludeUserInputEvents)) {
            HeldEditorInput held(context);
            eventLoop.exec(flags & ~QEventLoop::ExcludeUserInputEvents);
        } else {
            eventLoop.exec(flags);
        }
    }
    return !loop.ended();
}

bool processEvents(const QObject* context, QEventLoop::ProcessEventsFlags flags) {
    NestedLoop loop(context, Kind::Wait);
    if (!loop.ended()) {
        const HeldUserInput held(flags);
        QCoreApplication::processEvents(flags);
    }
    return !loop.ended();
}

} // namespace NS_Utilities_vst_rack_qx
