#pragma once
// First page of the offer information sheet: the offer header (date, customer, place,
// references, commission number and year, subcontractor), the number of identical units, the
// unit reference, and how the save treats the unit (new offer, replace the current unit, new
// unit of the current offer). In the template save it shows only the fields a template keeps.
// The header of an offer is edited from its first unit: on a later unit the customer fields,
// the commission year and the subcontractor are locked unless a new offer is chosen.
// The page reads the unit when built and writes it only when told (the sheet's OK), so Cancel
// leaves the unit as it was. Borrows the unit, the catalogue session and the texts. UI thread.
#include <QWidget>

class CDAOCombo;
class CDBCmdBase;
class CDateEdit;
class CEditH;
class CEditHNum;
class CLanguage;
class COffer;
class QFormLayout;
class QLabel;
class QRadioButton;

class CInfoOfferPage1 : public QWidget
{
    Q_OBJECT
public:
    // `mode` as the sheet's: 1 print, 2 save, 3 print preview, 4 save as template.
    CInfoOfferPage1(const COffer& unit, int mode, CDBCmdBase& catalogue, const CLanguage& texts,
                    QWidget* parent = nullptr);

    // Writes the fields and the save choice into `unit`; false when the date is not a date.
    bool Store(COffer& unit) const;

private:
    bool IsPrintMode() const { return m_nMode == 1 || m_nMode == 3; }
    CEditH* AddText(QFormLayout* form, const char* name, int textId, int maxLength);
    void BuildSaveChoice(QFormLayout* form);
    void Load(const COffer& unit);
    void OnSaveModeChanged();
    void HideRow(QWidget* field);

    int m_nMode;
    int m_nPlace;   // the unit's place in its offer (POSMACCHINA)
    const CLanguage& m_texts;
    QFormLayout* m_form = nullptr;
    CDateEdit* m_date = nullptr;
    CEditHNum* m_count = nullptr;
    CEditH* m_customer = nullptr;
    CEditH* m_place = nullptr;
    CEditH* m_customerRef = nullptr;
    CEditH* m_attention = nullptr;
    CEditH* m_unitRef = nullptr;
    CEditH* m_commNumber = nullptr;
    CEditHNum* m_commYear = nullptr;
    CDAOCombo* m_subcontractor = nullptr;
    QRadioButton* m_newOffer = nullptr;
    QRadioButton* m_modifyUnit = nullptr;
    QRadioButton* m_newUnit = nullptr;
};
