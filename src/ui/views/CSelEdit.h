#pragma once
// A flat combo box with the button-face field of the coil section views. UI thread only.
#include "ui/views/CFlatComboBox.h"

class CSelEdit : public CFlatComboBox
{
    Q_OBJECT
public:
    explicit CSelEdit(QWidget* parent = nullptr) : CFlatComboBox(parent) { ResetColors(); }

protected:
    void changeEvent(QEvent* event) override;
};
