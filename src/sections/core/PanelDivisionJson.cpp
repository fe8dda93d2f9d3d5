#include "sections/core/PanelDivisionJson.h"

#include "platform/JsonFieldValues.h"

namespace {

using JsonFieldValues::FromValue;
using JsonFieldValues::ToValue;

// Each kept field by name; `R` may be const (writing) or not (reading).
template <class R, class V>
void Fields(R& r, V&& v)
{
    v("firstSize", r.m_dFirstSize);
    v("secondSize", r.m_dSecondSize);
    v("count", r.m_nCount);
    v("text", r.m_strText);
    v("airFlow", r.m_dAirFlow);
    v("dialogValue", r.m_dDialogValue);
    v("horzOffsets", r.m_adHorzOffsets);
    v("vertOffsets", r.m_adVertOffsets);
    v("openingWidths", r.m_adOpeningWidths);
    v("openingHeights", r.m_adOpeningHeights);
    v("preset", r.m_bPreset);
    v("dialogFlag", r.m_bDialogFlag);
    v("horzMode", r.m_nHorzMode);
    v("vertMode", r.m_nVertMode);
    v("endFlag", r.m_bEndFlag);
    v("layoutCode", r.m_nLayoutCode);
    v("innerDamper", r.m_bInnerDamper);
    v("damperType", r.m_nDamperType);
    v("dialogSetValue", r.m_dDialogSetValue);
    v("linkCode", r.m_nLinkCode);
}

} // namespace

namespace PanelDivisionJson {

QJsonObject Write(const PanelDivisionInfo& record)
{
    QJsonObject object;
    Fields(record, [&object](const char* name, const auto& value) { object.insert(QLatin1String(name), ToValue(value)); });
    return object;
}

bool Read(const QJsonObject& object, PanelDivisionInfo& record)
{
    if (!object.contains(QLatin1String("firstSize")))
        return false;
    Fields(record, [&object](const char* name, auto& value) { FromValue(object.value(QLatin1String(name)), value); });
    return true;
}

} // namespace PanelDivisionJson
