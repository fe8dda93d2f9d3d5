#include "ui/CFrameCommands.h"

void CFrameCommands::SetHandler(int command, Handler handler)
{
    if (handler)
        m_handlers[command] = std::move(handler);
    else
        m_handlers.erase(command);
}

void CFrameCommands::SetRule(int command, Rule rule)
{
    if (rule)
        m_rules[command] = std::move(rule);
    else
        m_rules.erase(command);
}

void CFrameCommands::SetReason(int command, Reason reason)
{
    if (reason)
        m_reasons[command] = std::move(reason);
    else
        m_reasons.erase(command);
}

QString CFrameCommands::DisabledReason(int command) const
{
    if (IsEnabled(command))
        return QString();
    const auto reason = m_reasons.find(command);
    return reason == m_reasons.end() ? QString() : reason->second();
}

bool CFrameCommands::HasHandler(int command) const { return m_handlers.count(command) != 0; }

bool CFrameCommands::IsEnabled(int command) const
{
    if (m_pFirstTarget && m_pFirstTarget->HandlesCommand(command))
        return m_pFirstTarget->IsCommandEnabled(command);
    if (!HasHandler(command))
        return false;
    const auto rule = m_rules.find(command);
    return rule == m_rules.end() || rule->second();
}

bool CFrameCommands::Execute(int command)
{
    if (!IsEnabled(command))
        return false;
    if (m_pFirstTarget && m_pFirstTarget->HandlesCommand(command)) {
        m_pFirstTarget->ExecuteCommand(command);
        return true;
    }
    const Handler handler = m_handlers.at(command);   // the handler may replace itself while running
    handler();
    return true;
}
