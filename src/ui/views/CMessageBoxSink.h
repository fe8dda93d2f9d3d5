#pragma once
// Shows the core's messages to the user in message boxes (the program's one place that turns
// an error into a box). With OVU_NONINTERACTIVE set (batch runs, tests of the program itself)
// messages go to standard error and questions take their default answer. The buttons of a
// question speak the interface language.
#include "platform/MessageSink.h"

class CMessageBoxSink : public MessageSink
{
public:
    CMessageBoxSink();
    void Show(Level level, const QString& caption, const QString& text) override;
    bool Ask(const QString& caption, const QString& text, bool defaultAnswer) override;
    Choice AskYesNoCancel(const QString& caption, const QString& text, Choice defaultChoice) override;

private:
    bool m_interactive;
};
