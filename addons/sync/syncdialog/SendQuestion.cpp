#include "addons/sync/syncdialog/SendQuestion.h"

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
    connect(question, &QMessageBox::finished, dialog,
            [question, dialog, answered = std::move(answered)](int button) {
                question->deleteLater();
                // The keys go to the window again (its Escape, Return and Enter): without a
                // window manager that gives activation back, the closed question took it along.
                dialog->window()->activateWindow();
                dialog->setFocus(Qt::OtherFocusReason);
                answered(button == kSend             ? Answer::Send
                         : button == kReceiveInstead ? Answer::ReceiveInstead
                                                     : Answer::Cancel);
            });
    question->open();
    return question;
}

void SendQuestion::withdraw(QPointer<SendQuestion>& question) {
    if (!question)
        return;
    disconnect(question, &QMessageBox::finished, nullptr, nullptr);
    question->deleteLater();
    question = nullptr;
}

QString SendQuestion::questionText(const Subject& subject) {
    const bool multiMode = subject.multiMode;
    QStringList lines;
    if (subject.replaced.test(SyncConsent::Global))
        lines << (multiMode ? tr("the global settings: master volume, controller assignments "
                                 "and micro tunings")
                            : tr("the global settings: master volume, controller assignments, "
                                 "master EQ, master effect and micro tunings"));
    if (subject.replaced.test(SyncConsent::Current))
        lines << (multiMode ? tr("the current multi: its common settings and its sixteen parts "
                                 "(its mixing voices stay as they are)")
                            : tr("the current voice"));
    if (subject.replaced.test(SyncConsent::Voices))
        lines << (subject.voiceBanks.isEmpty() ? tr("the user voices and the favourites")
                                               : subject.voiceBanks.join(QStringLiteral("\n- ")));
    return tr("The editor holds nothing of yours yet: no document is open, nothing is edited "
              "and nothing came from the KORAL-RACK QX since the editor started.\n\n"
              "Start would replace on the KORAL-RACK QX, with the editor's initial data:\n") +
           QStringLiteral("- ") + lines.join(QStringLiteral("\n- ")) +
           tr("\n\nReceive the KORAL-RACK QX's data instead, or send the editor's?");
}
