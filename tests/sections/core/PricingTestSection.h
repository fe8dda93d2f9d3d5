#pragma once
// A section for the pricing tests: catalogue data count as loaded, no door options unless a
// test sets them, own price items as given, and a double door on request.
#include "sections/core/CBaseSect.h"

#include <vector>

class PricingTestSection : public CBaseSect
{
public:
    PricingTestSection(ISectionUnit* unit, int kind) : CBaseSect(unit, kind)
    {
        m_bCatalogLoaded = true;
        m_abOptions = {false, false, false, false, false};
    }

    void BuildPriceItems() override
    {
        m_aPriceItems.Clear();
        for (const priceInfo& item : ownItems)
            m_aPriceItems.Add(item);
    }
    bool HasDoubleDoor(bool) const override { return doubleDoor; }

    void SetName(const QString& name) { m_strName = name; }
    void SetDoorOptions(bool handles, bool hinges)
    {
        m_abOptions[kHandlesOption] = handles;
        m_abOptions[kHingesOption] = hinges;
    }
    void SetCatalogLoaded(bool loaded) { m_bCatalogLoaded = loaded; }
    void ChooseAccessory(int id, const QString& priceCode, int value = 1, int textId = 0)
    {
        CAccessorioInfo info;
        info.IDValAccessorio = value;
        info.Default = -2;
        info.CODPREZZO = priceCode;
        m_mapAccessories.insert(id, info);
        if (textId > 0)
            m_mapValueTexts.insert(value, textId);
    }

    void SetAccessoryDefault(int id, int value) { m_mapAccessories[id].Default = value; }

    std::vector<priceInfo> ownItems;
    bool doubleDoor = false;
};
