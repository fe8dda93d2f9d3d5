#include "exchange/CMailSender.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr int kLaunchTimeoutMs = 30000;
// xdg-email's exit code when no mail program or tool it needs is present.
constexpr int kToolMissing = 3;

} // namespace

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
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(kLaunchTimeoutMs)) {
        error = process.errorString();
        process.kill();
        return Result::Failed;
    }
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return Result::Started;
    if (process.exitCode() == kToolMissing)
        return Result::NoMailProgram;
    error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (error.isEmpty())
        error = QStringLiteral("the mail program ended with code %1").arg(process.exitCode());
    return Result::Failed;
}
