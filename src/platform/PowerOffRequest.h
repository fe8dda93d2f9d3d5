#pragma once
// Asks the desktop to switch the computer off, as its own power-off command does: the login
// manager's request ("systemctl poweroff"; the system asks for the right where it wants to).
// The request goes out as a program and its arguments, never through a shell. Tests replace
// the sender, so that no test switches a machine off. UI thread.
#include <QString>
#include <QStringList>
#include <functional>

class PowerOffRequest
{
public:
    // Starts `program` with `arguments`; false when it cannot be started.
    using Sender = std::function<bool(const QString& program, const QStringList& arguments)>;

    // False with `error` when the request could not be sent.
    static bool Send(QString& error);
    // Replaces the sender; an empty one puts the system's back.
    static void SetSender(Sender sender);
};
