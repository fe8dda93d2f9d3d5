#include "platform/MessageSink.h"

#include <QDebug>

namespace {

class LogSink : public MessageSink
{
public:
    void Show(Level level, const QString& caption, const QString& text) override
    {
        const QString line = caption.isEmpty() ? text : caption + ": " + text;
        switch (level) {
        case Level::Info: qInfo().noquote() << line; break;
        case Level::Warning: qWarning().noquote() << line; break;
        case Level::Error: qCritical().noquote() << line; break;
        }
    }
    bool Ask(const QString& caption, const QString& text, bool defaultAnswer) override
    {
        qInfo().noquote() << caption << text << "->" << (defaultAnswer ? "yes" : "no");
        return defaultAnswer;
    }
    Choice AskYesNoCancel(const QString& caption, const QString& text, Choice defaultChoice) override
    {
        static const char* const names[] = {"yes", "no", "cancel"};
        qInfo().noquote() << caption << text << "->" << names[static_cast<int>(defaultChoice)];
        return defaultChoice;
    }
};

LogSink g_logSink;
MessageSink* g_current = &g_logSink;
thread_local MessageSink* t_threadSink = nullptr;

} // namespace

MessageSink::Choice MessageSink::AskYesNoCancel(const QString& caption, const QString& text, Choice defaultChoice)
{
    return Ask(caption, text, defaultChoice == Choice::Yes) ? Choice::Yes : Choice::No;
}

MessageSink& MessageSink::Current() { return t_threadSink ? *t_threadSink : *g_current; }

void MessageSink::InstallForThread(MessageSink* sink) { t_threadSink = sink; }

void MessageSink::Install(MessageSink* sink) { g_current = sink ? sink : &g_logSink; }

void ShowError(const QString& text, const QString& caption)
{
    MessageSink::Current().Show(MessageSink::Level::Error, caption, text);
}

void ShowWarning(const QString& text, const QString& caption)
{
    MessageSink::Current().Show(MessageSink::Level::Warning, caption, text);
}

void ShowInfo(const QString& text, const QString& caption)
{
    MessageSink::Current().Show(MessageSink::Level::Info, caption, text);
}
