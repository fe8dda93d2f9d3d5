#include "exchange/CMailSender.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

CMailSender::CMailSender(QString program) : m_program(std::move(program)) {}

CMailSender::Result CMailSender::Send(const QString& subject, const QString& attachment, const QString& recipient,
                                      QString& error) const
{
    const QString program =
        QFileInfo(m_program).isAbsolute() ? m_program : QStandardPaths::findExecutable(m_program);
    if (program.isEmpty() || !QFileInfo(program).isExecutable())
        return Result::NoMailProgram;
    QStringList arguments{QStringLiteral("--subject"), subject, QStringLiteral("--attach"),
                          QFileInfo(attachment).absoluteFilePath()};
    // A recipient that looks like an option would be taken as one.
    if (!recipient.trimmed().isEmpty() && !recipient.trimmed().startsWith(u'-'))
        arguments << recipient.trimmed();
    // The launcher may stay until the user closes the compose window: it runs on its own, and
    // only a failure to start it is a failure here.
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (!process.startDetached()) {
        error = process.errorString();
        return Result::Failed;
    }
    return Result::Started;
}
