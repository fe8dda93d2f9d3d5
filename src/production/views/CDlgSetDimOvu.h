#pragma once
// The overall size of the unit for production: supply base and height, return base (always
// the supply base) and return height (entered only for a stacked unit or one with upper-deck
// sections). OK checks the size against the sections (UnitSizeCheck, which leaves the unit
// unchanged); a size that does not fit is refused with a warning, or, when the unit's message
// is a question, kept only when the user answers Yes. The caller applies Entry() after OK.
// Borrows the unit. UI thread only.
#include "production/UnitSizeCheck.h"

#include <QDialog>

class QLineEdit;

class CDlgSetDimOvu : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgSetDimOvu(COffer& unit, QWidget* parent = nullptr);

    const UnitSizeEntry& Entry() const { return m_entry; }
    // The check the dialog made; the caller applies the entry through it.
    UnitSizeCheck& Check() { return m_check; }

public slots:
    void accept() override;

private:
    QLineEdit* AddEdit(const QString& name, double value, bool enabled);
    void OnSupplyBaseEdited(const QString& text);
    void ShowValues();
    void ReadValues();
    // After a failed check: true when the user keeps the size anyway.
    bool KeepSizeThatDoesNotFit() const;

    UnitSizeCheck m_check;
    UnitSizeEntry m_entry;
    QLineEdit* m_pSupplyBase = nullptr;
    QLineEdit* m_pSupplyHeight = nullptr;
    QLineEdit* m_pReturnBase = nullptr;
    QLineEdit* m_pReturnHeight = nullptr;
};
