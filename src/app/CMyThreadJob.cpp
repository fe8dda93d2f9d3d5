#include "app/CMyThreadJob.h"

#include "makers/fans/ZiehlAbeggSelector.h"

#include <nlohmann/json.hpp>

std::u16string CMyThreadJob::ProbeRequest(const QString& user, const QString& password)
{
    // nlohmann's ordered_json keeps the members in the order they are written.
    nlohmann::ordered_json request;
    request["cmd"] = "search";
    request["cmd_param"] = "0";
    request["language"] = "DE";
    request["nominal_frequency"] = "50";
    request["password"] = password.toStdString();
    request["product_range"] = "BR_01";
    request["psf"] = "50";
    request["qv"] = "2500";
    request["search_tolerance"] = "10";
    request["spec_products"] = "PF_50";
    request["username"] = user.toStdString();
    return QString::fromStdString(request.dump()).toStdU16String();
}

bool CMyThreadJob::IsAnswer(const std::u16string& answer)
{
    const QString text = QString::fromStdU16String(answer).trimmed();
    return !text.isEmpty() && text != QLatin1String("[]");
}

int CMyThreadJob::Run()
{
    if (m_nKind != kFanServiceProbe)
        return 1;
    const std::u16string answer = m_fanSelect.Call(
        ProbeRequest(qEnvironmentVariable("OVU_FANSELECT_USER"), qEnvironmentVariable("OVU_FANSELECT_PASSWORD")));
    if (!IsAnswer(answer))
        return 1;
    m_nFanServiceAnswered.store(1);
    return 0;
}
