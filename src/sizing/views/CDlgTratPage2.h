#pragma once
// The summer page of the air-treatment sheet: outdoor and recirculated air, the mixture, the
// cooling coil, post-heating and the supply-air outlet. The post-heating choice is the winter
// page's shown the other way round: checked here means sized by the summer treatment.
// UI thread only.
#include "sizing/views/CTreatmentPage.h"

class CDlgTratPage2 : public CTreatmentPage
{
    Q_OBJECT
public:
    CDlgTratPage2(AirTreatmentSheetModel& model, QWidget* parent = nullptr);
    void EnableControls() override;

private:
    std::vector<QLineEdit*> m_outdoor, m_recirculated, m_cool, m_post;
    QCheckBox* m_pSizePost = nullptr;
    QCheckBox* m_pCheckPost = nullptr;
};
