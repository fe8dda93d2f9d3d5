#pragma once
// The frame's command handlers and the rules that enable them. A command is enabled only when
// it has a handler and, where it has a rule, the rule holds; a command whose handler does not
// exist yet therefore stays visible but disabled instead of pretending to work.
// UI thread only.
#include <functional>
#include <unordered_map>

class CFrameCommands
{
public:
    using Handler = std::function<void()>;
    using Rule = std::function<bool()>;

    // Replaces the handler of `command`; an empty handler removes it.
    void SetHandler(int command, Handler handler);
    // Replaces the enable rule of `command`; an empty rule means "enabled when handled".
    void SetRule(int command, Rule rule);

    bool HasHandler(int command) const;
    bool IsEnabled(int command) const;
    // Runs the handler when the command is enabled; false when it was not run.
    bool Execute(int command);

private:
    std::unordered_map<int, Handler> m_handlers;
    std::unordered_map<int, Rule> m_rules;
};
