#include "platform/PowerOffRequest.h"

#include <QProcess>

namespace {
const QString kProgram = QStringLiteral("systemctl");
const QStringList kArguments{QStringLiteral("poweroff")};

bool StartDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

PowerOffRequest::Sender& CurrentSender()
{
    static PowerOffRequest::Sender sender = StartDetached;
    return sender;
}
} // namespace

bool PowerOffRequest::Send(QString& error)
{
    if (CurrentSender()(kProgram, kArguments))
        return true;
    error = QStringLiteral("The computer could not be switched off: \"%1 %2\" could not be started.")
                .arg(kProgram, kArguments.join(QLatin1Char(' ')));
    return false;
}

void PowerOffRequest::SetSender(Sender sender) { CurrentSender() = sender ? std::move(sender) : Sender(StartDetached); }
