#include "pricing/ModuleReportCodes.h"

#include "data/CLanguage.h"
#include "platform/NumberUtil.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kTextReturnLine = 31070;
constexpr int kTextSupplyLine = 31080;
constexpr int kTextCompartmentLength = 31081;
constexpr int kModuleNumber = 1001;
constexpr int kModuleWeight = 1002;
constexpr int kModuleLength = 1003;
constexpr int kListFirst = 200;
constexpr int kListLast = 214;
constexpr int kLengthFirst = 220;
constexpr int kLengthLast = 234;
constexpr int kUpperLength = 131;
constexpr int kUpperHeight = 152;
} // namespace

std::optional<QString> ModuleReportCodes::Value(int code) const
{
    if (code >= kModuleNumber && code <= kModuleLength)
        return CurrentValue(code);
    if ((code >= kListFirst && code <= kListLast) || (code >= kLengthFirst && code <= kLengthLast))
        return ListValue(code);
    if (code == kUpperLength || code == kUpperHeight)
        return UpperLineValue(code);
    return std::nullopt;
}

QString ModuleReportCodes::CurrentValue(int code) const
{
    if (m_current < 0 || m_current >= static_cast<int>(m_modules.size()))
        return QString();
    const PrintedModule& module = m_modules[static_cast<size_t>(m_current)];
    switch (code) {
    case kModuleNumber:
        return module.techCompartment ? QStringLiteral("%1 VT").arg(module.number) : QString::number(module.number);
    case kModuleWeight: return QString::number(std::lround(module.weight));
    default: return QString::number(module.length, 'f', 1);
    }
}

QString ModuleReportCodes::ListValue(int code) const
{
    const bool lengths = code >= kLengthFirst;
    const int index = code - (lengths ? kLengthFirst : kListFirst);
    if (index >= static_cast<int>(m_modules.size()))
        return QString();
    const PrintedModule& module = m_modules[static_cast<size_t>(index)];
    if (lengths)
        return module.techCompartment ? g_PrintLanguage.GetText(kTextCompartmentLength) : QString::number(module.length, 'f', 1);
    const QString line = module.techCompartment ? QStringLiteral("V.T.")
                                                : g_PrintLanguage.GetText(module.upperLine || module.returnPart ? kTextReturnLine
                                                                                                                : kTextSupplyLine);
    return QStringLiteral("%1 = %2").arg(index + 1).arg(line);
}

QString ModuleReportCodes::UpperLineValue(int code) const
{
    double length = 0.0;
    double height = 0.0;
    bool any = false;
    for (const PrintedModule& module : m_modules) {
        if (!module.upperLine || module.techCompartment)
            continue;
        any = true;
        length += module.length;
        height = std::max(height, module.height);
    }
    if (!any)
        return QString();
    if (code == kUpperLength)
        return QLatin1Char(' ') + FormatMinDecimals(2, length);
    QString out = QLatin1Char(' ') + FormatMinDecimals(2, height);
    if (m_baseFrameExtraHeight > 0)
        out += QStringLiteral(" + %1").arg(m_baseFrameExtraHeight);
    return out;
}
