#pragma once
// A message sink for tests: keeps what the core told the user, installed for its own lifetime.
#include "platform/MessageSink.h"

#include <QStringList>

class RecordingSink : public MessageSink
{
public:
    RecordingSink() { MessageSink::Install(this); }
    ~RecordingSink() override { MessageSink::Install(nullptr); }

    void Show(Level, const QString&, const QString& text) override { shown << text; }
    bool Ask(const QString&, const QString&, bool defaultAnswer) override { return defaultAnswer; }

    QStringList shown;
};
