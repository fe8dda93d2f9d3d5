#pragma once
// The outcome of a failed cloud request: the code of the layer that failed (the HTTP status for
// an answer of the storage service, the transfer library's code for a network failure) and the
// service's or the network layer's message. `transport` is set when the service was not reached
// at all (host unknown, refused, timed out, cancelled). Plain value.
#include <QString>

struct CloudError
{
    int code = 0;
    QString text;
    bool transport = false;

    // "Error [code]: text\n", the form every caller shows and searches.
    QString Formatted() const { return QStringLiteral("Error [%1]: %2\n").arg(code).arg(text); }
};
