#pragma once

#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>

#include <functional>

class QAction;
class QDialog;
class QDrag;
class QMenu;
class QObject;
class QPoint;
class QWidget;

// The nested loops the editor runs, each through a NestedLoop, so that the modal observer of the
// loop's editor sees it and a host that goes ends it as its Cancel would. context is an object
// of the editor the loop belongs to (the asking widget or document); where it is null the
// dialog, menu or loop object itself stands for it. When the editor ends the loop, or was
// ending before it began (then the loop does not run), the call answers what Cancel answers and
// sets *ended; the caller then returns without touching the editor. Qt thread.
namespace NS_Utilities_vst_rack_qx {

// QDialog::exec: QDialog::Rejected when ended.
int execDialog(QDialog& dialog, const QObject* context = nullptr, bool* ended = nullptr);
// The box's exec: the standard button clicked, or the one its escape (Cancel) gives when ended:
// its escape button's, else Cancel, No or Ok as it has them.
QMessageBox::StandardButton execMessageBox(QMessageBox& box, const QObject* context = nullptr,
                                           bool* ended = nullptr);
// QDialog::open, for a window that is answered later and runs no loop of its own (a window-modal
// question): finished runs once with the dialog's result, unless the editor's windows were going
// by then (the host took the view or the editor away; the modal observer closes the window as
// rejected), so that an answer given in the same turn as the host's end does nothing. Opens
// nothing and answers false when they are going already.
bool openDialog(QDialog& dialog, const QObject* context, std::function<void(int)> finished);
// As QMessageBox's static functions (the standard buttons, the first as default).
QMessageBox::StandardButton showMessageBox(QMessageBox::Icon icon, QWidget* parent,
                                           const QString& title, const QString& text,
                                           QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                           const QObject* context = nullptr, bool* ended = nullptr);
// As QFileDialog's static functions, with the widget dialog: an empty name when ended.
QString getOpenFileName(const QObject* context, QWidget* parent, const QString& caption,
                        const QString& directory, const QString& filter,
                        QString* selectedFilter = nullptr, QFileDialog::Options options = {},
                        bool* ended = nullptr);
QString getSaveFileName(const QObject* context, QWidget* parent, const QString& caption,
                        const QString& path, const QString& filter,
                        QString* selectedFilter = nullptr, QFileDialog::Options options = {},
                        bool* ended = nullptr);
// QMenu::exec: null when ended; a menu ended is disabled first, so no entry acts after.
QAction* execMenu(QMenu& menu, const QPoint& at, const QObject* context = nullptr,
                  bool* ended = nullptr);
// QDrag::exec: Qt::IgnoreAction when ended (the drag is cancelled).
Qt::DropAction execDrag(QDrag& drag, Qt::DropActions actions, const QObject* context,
                        bool* ended = nullptr);
// QEventLoop::exec for a wait: false when ended (the loop is quit). A wait that holds the
// musician's input back (QEventLoop::ExcludeUserInputEvents) holds back only the input to the
// windows of its editor while it runs (HeldEditorInput): every other window's keeps coming, a
// view the host opens during the wait included, and Qt's dispatcher keeps no exclusion after.
bool execLoop(QEventLoop& loop, const QObject* context,
              QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);
// QCoreApplication::processEvents: false when the editor ended meanwhile or was ending. Input
// held back by the flags is given back once the last such call has returned (HeldUserInput).
bool processEvents(const QObject* context,
                   QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

} // namespace NS_Utilities_vst_rack_qx
