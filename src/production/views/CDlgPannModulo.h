#pragma once
// Which walls of one module are built (get panels, are priced and listed): one box per wall,
// front, right side, rear, left side, roof and floor. OK writes the boxes into the module;
// Cancel leaves it as it was. Borrows the module (the production view lends it a copy
// of the unit's, which it applies on OK). UI thread only.
#include "production/infoPannelliSezione.h"

#include <QDialog>
#include <array>

class QCheckBox;

class CDlgPannModulo : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgPannModulo(infoPannelliSezione& module, QWidget* parent = nullptr);

public slots:
    void accept() override;

private:
    infoPannelliSezione& m_module;
    std::array<QCheckBox*, infoPannelliSezione::kWallCount> m_boxes{};
};
