#pragma once
// The frame's command handlers and the rules that enable them. A command is enabled only when
// it has a handler and, where it has a rule, the rule holds; a command whose handler does not
// exist yet therefore stays visible but disabled instead of pretending to work. A first target
// (the unit drawing view), when set, is offered every command before the frame's handlers. A
// disabled command may say why (shown as its status tip).
// UI thread only.
#include "ui/ICommandTarget.h"

#include <QString>

#include <functional>
#include <unordered_map>

class CFrameCommands
{
public:
    using Handler = std::function<void()>;
    using Rule = std::function<bool()>;
    using Reason = std::function<QString()>;

    // Replaces the handler of `command`; an empty handler removes it.
    void SetHandler(int command, Handler handler);
    // Replaces the enable rule of `command`; an empty rule means "enabled when handled".
    void SetRule(int command, Rule rule);

    // Replaces the text that says why `command` is disabled now (empty: no reason to give).
    void SetReason(int command, Reason reason);
    // Why `command` is disabled; empty when it is enabled or has no reason.
    QString DisabledReason(int command) const;

    // The target offered each command first (borrowed; null: none).
    void SetFirstTarget(ICommandTarget* target) { m_pFirstTarget = target; }

    bool HasHandler(int command) const;
    bool IsEnabled(int command) const;
    // Runs the handler when the command is enabled; false when it was not run.
    bool Execute(int command);

private:
    std::unordered_map<int, Handler> m_handlers;
    std::unordered_map<int, Rule> m_rules;
    std::unordered_map<int, Reason> m_reasons;
    ICommandTarget* m_pFirstTarget = nullptr;
};
