#pragma once
// Where the core's messages for the user go. The headless core never opens a window: it hands
// each message to the installed sink. The program installs one that shows message boxes; the
// default writes to the log; tests install one that records what was said.
// Process-wide; installed once on the UI thread before start-up. A worker thread may install
// one of its own (InstallForThread), which then answers Current() on that thread.
#include <QString>

class MessageSink
{
public:
    enum class Level { Info, Warning, Error };
    enum class Choice { Yes, No, Cancel };

    virtual ~MessageSink() = default;
    virtual void Show(Level level, const QString& caption, const QString& text) = 0;
    // Yes/No question; the default sink answers `defaultAnswer`.
    virtual bool Ask(const QString& caption, const QString& text, bool defaultAnswer) = 0;
    // Yes/No/Cancel question; the default sink answers `defaultChoice`. A sink that only knows
    // Yes/No questions answers through Ask, so it never cancels.
    virtual Choice AskYesNoCancel(const QString& caption, const QString& text, Choice defaultChoice);

    static MessageSink& Current();
    // Installs `sink` (borrowed, must outlive its use); nullptr restores the logging default.
    static void Install(MessageSink* sink);
    // Installs `sink` for the calling thread only (borrowed; nullptr: the process-wide one
    // again). A worker thread gives its messages to a sink of its own, never to a window.
    static void InstallForThread(MessageSink* sink);
};

// Shorthands for the current sink.
void ShowError(const QString& text, const QString& caption = QString());
void ShowWarning(const QString& text, const QString& caption = QString());
void ShowInfo(const QString& text, const QString& caption = QString());
