#pragma once
// A message sink that records what the core told the user, for tests; installed for its lifetime.
#include "platform/MessageSink.h"

#include <QStringList>
#include <algorithm>

class RecordingSink : public MessageSink
{
public:
    RecordingSink() { Install(this); }
    ~RecordingSink() override { Install(nullptr); }

    void Show(Level level, const QString& caption, const QString& text) override
    {
        const QString line = caption.isEmpty() ? text : caption + ": " + text;
        (level == Level::Error ? errors : messages) << line;
        shown << line;
    }
    bool Ask(const QString& caption, const QString& text, bool defaultAnswer) override
    {
        questions << caption + ": " + text;
        return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    }

    Choice AskYesNoCancel(const QString& caption, const QString& text, Choice defaultChoice) override
    {
        questions << caption + ": " + text;
        return choices.isEmpty() ? defaultChoice : choices.takeFirst();
    }

    // Whether any message shown so far contains `part`.
    bool Said(const QString& part) const
    {
        return std::any_of(shown.cbegin(), shown.cend(), [&part](const QString& line) { return line.contains(part); });
    }

    QStringList errors;
    QStringList messages;   // information and warnings
    QStringList shown;      // everything, in order
    QStringList questions;
    QList<bool> answers;   // answers given to the next questions, in order
    QList<Choice> choices; // answers given to the next Yes/No/Cancel questions, in order
};
