#pragma once
// The dimensions of one module: outer base, height and length (the length only for the
// technical compartment at the end of the unit) and its position (shown only). OK refuses a
// base or height that is not above 0, asks before keeping a size beyond the transport limits
// (ModuleSizeForm), then writes the size into the module; Cancel leaves it as it was.
// Borrows the module (the production view lends it a copy of the unit's, which it applies on
// OK). UI thread only.
#include "production/ModuleSizeForm.h"

#include <QDialog>

class QLineEdit;

class CDlgDimModulo : public QDialog
{
    Q_OBJECT
public:
    // `profileWidth`, `lengthEditable` and the limits as ModuleSizeForm takes them.
    CDlgDimModulo(infoPannelliSezione& module, double profileWidth, bool lengthEditable, double heightLimit,
                  double lengthLimit, QWidget* parent = nullptr);

public slots:
    void accept() override;

private:
    QLineEdit* AddEdit(const char* name, double value, bool enabled);
    ModuleSizeEntry Read() const;
    // Whether the user keeps a size that needs confirmation.
    bool Confirmed() const;

    ModuleSizeForm m_form;
    QLineEdit* m_pBase = nullptr;
    QLineEdit* m_pHeight = nullptr;
    QLineEdit* m_pLength = nullptr;
    QLineEdit* m_pPosX = nullptr;
    QLineEdit* m_pPosY = nullptr;
};
