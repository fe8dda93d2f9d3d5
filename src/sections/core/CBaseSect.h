#pragma once
// Base of every section of a unit. The section framework grows here: catalogue data,
// accessories, formulas, prices, geometry and storage. A section belongs to its unit (COffer),
// which owns it. UI thread only.

class COffer;

class CBaseSect
{
public:
    CBaseSect(COffer* offer, int kind) : m_pOffer(offer), m_nKind(kind) {}
    virtual ~CBaseSect() = default;
    CBaseSect(const CBaseSect&) = delete;
    CBaseSect& operator=(const CBaseSect&) = delete;

    int GetKind() const { return m_nKind; }
    COffer* GetOffer() const { return m_pOffer; }

    // Valid once its catalogue data are loaded and its own checks passed.
    virtual bool IsValid() const { return m_bCatalogLoaded && m_bValid; }

    bool IsOnTop() const { return m_bOnTop; }
    void SetOnTop(bool onTop) { m_bOnTop = onTop; }

protected:
    COffer* m_pOffer;
    int m_nKind;
    bool m_bCatalogLoaded = false;
    bool m_bValid = false;
    bool m_bOnTop = false;        // on the upper deck of the unit
};
