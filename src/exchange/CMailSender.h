#pragma once
// Hands one file to the desktop's mail program as the attachment of a new message, which the
// user completes and sends there: `xdg-email --subject S --attach FILE [RECIPIENT]`, started
// with an argument vector (no shell). There is no default recipient: one is added only when
// the installation names it. Where no mail program can be started the caller tells the user
// where the file is. UI thread; the launcher is started on its own and not waited for.
#include <QString>

class CMailSender
{
public:
    enum class Result { Started, NoMailProgram, Failed };

    // `program`: the launcher to run (tests give a script of their own).
    explicit CMailSender(QString program = QStringLiteral("xdg-email"));

    // `recipient` may be empty. `error` says why a start failed.
    Result Send(const QString& subject, const QString& attachment, const QString& recipient, QString& error) const;

private:
    QString m_program;
};
