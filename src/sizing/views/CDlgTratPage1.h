#pragma once
// The winter page of the air-treatment sheet: outdoor and recirculated air, the mixture, the
// heating coils, humidification, post-heating, the supply-air outlet and the cooling coil's
// winter check (its hot-water inlet and the air outlet it is held to). UI thread only.
#include "sizing/views/CTreatmentPage.h"

class CDlgTratPage1 : public CTreatmentPage
{
    Q_OBJECT
public:
    CDlgTratPage1(AirTreatmentSheetModel& model, QWidget* parent = nullptr);
    void EnableControls() override;

private:
    static constexpr int kTextCheckCoolingCoil = 21512;
    static constexpr int kTextCheckWater = 21513;

    std::vector<QLineEdit*> m_outdoor, m_recirculated, m_heatCoil, m_heatCoil2, m_humidifier, m_post, m_checkCool;
    QCheckBox* m_pRecovery = nullptr;
    QCheckBox* m_pCheckCool = nullptr;
    QCheckBox* m_pSizePost = nullptr;
};
