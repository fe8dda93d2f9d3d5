#pragma once
// A text field that filters typed characters against a mask, types the separators itself and
// overtypes (each character replaces the one under the caret). Backspace puts back the
// character of the last set text at that place and moves left. Delete, Insert, cut and paste
// do nothing while the mask is active. UI thread only.
#include "ui/MaskRules.h"
#include "ui/views/CEditH.h"

class CMaskEdit : public CEditH
{
    Q_OBJECT
public:
    explicit CMaskEdit(QWidget* parent = nullptr);

    void SetMask(const MaskRules& rules) { m_rules = rules; m_bUseMask = true; }
    void SetUseMask(bool use) { m_bUseMask = use; }
    const MaskRules& Rules() const { return m_rules; }
    // Sets the text and makes it the text that Backspace restores.
    void SetMaskedText(const QString& text);
    const QString& Shadow() const { return m_strShadow; }

signals:
    // A typed character was refused; `audible` when the user is told with a beep.
    void CharRefused(QChar c, bool audible);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void TypeChar(QChar c);
    void Backspace();
    void Overtype(int position, QChar c);
    void Refuse(QChar c, bool audible);

    MaskRules m_rules;
    bool m_bUseMask = false;
    QString m_strShadow;
    QString m_strBackTemplate;
};
