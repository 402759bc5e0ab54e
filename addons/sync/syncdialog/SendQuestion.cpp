#include "addons/sync/syncdialog/SendQuestion.h"

#include "utilities/dialogs/NestedLoopRuns.h"

#include <QAbstractButton>

namespace {

constexpr Qt::WindowFlags kFixedSizeDialog = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

SendQuestion::SendQuestion(const Subject& subject, QWidget* parent)
    : AutoAdjustMessageBox(Warning, subject.title, questionText(subject), kButtonWidth, -1,
                           Yes | No | Cancel, kCancel, kCancel, parent, kFixedSizeDialog) {
    button(kSend)->setText(tr("&Send"));
    button(kReceiveInstead)->setText(tr("&Receive Instead"));
    setWindowModality(Qt::WindowModal);
}

QPointer<SendQuestion> SendQuestion::ask(const Subject& subject, QWidget* dialog,
                                         std::function<void(Answer)> answered) {
    auto* question = new SendQuestion(subject, dialog);
    // Closed by the editor's host with the editor's other windows; an answer that comes after
    // the host let the editor go starts nothing.
    const QPointer<QWidget> owner(dialog);
    connect(question, &QMessageBox::finished, question, &QObject::deleteLater);
    const bool opened = NS_Utilities_vst_rack_qx::openDialog(
        *question, dialog, [owner, answered = std::move(answered)](int button) {
            if (!owner)
                return;
            // The keys go to the window again (its Escape, Return and Enter): without a
            // window manager that gives activation back, the closed question took it along.
            owner->window()->activateWindow();
            owner->setFocus(Qt::OtherFocusReason);
            answered(button == kSend             ? Answer::Send
                     : button == kReceiveInstead ? Answer::ReceiveInstead
                                                 : Answer::Cancel);
        });
    if (!opened) {
        delete question;
        return nullptr;
    }
    return question;
}

bool SendQuestion::sendAllows(const Subject& asked, const Subject& now) {
    if (now.report.toConfirm.none())
        return true;
    const auto words = [](Subject subject) {
        subject.askedAgain = false;
        return questionText(subject);
    };
    return words(asked) == words(now);
}

void SendQuestion::withdraw(QPointer<SendQuestion>& question) {
    if (!question)
        return;
    disconnect(question, &QMessageBox::finished, nullptr, nullptr);
    question->deleteLater();
    question = nullptr;
}
