#pragma once
// The winter page of the air-treatment sheet: outdoor and recirculated air, the mixture, the
// heating coils, humidification, post-heating and the supply-air outlet. UI thread only.
#include "sizing/views/CTreatmentPage.h"

class CDlgTratPage1 : public CTreatmentPage
{
    Q_OBJECT
public:
    CDlgTratPage1(AirTreatmentSheetModel& model, QWidget* parent = nullptr);
    void EnableControls() override;

private:
    std::vector<QLineEdit*> m_outdoor, m_recirculated, m_heatCoil, m_heatCoil2, m_humidifier, m_post;
    QCheckBox* m_pRecovery = nullptr;
    QCheckBox* m_pSizePost = nullptr;
};
