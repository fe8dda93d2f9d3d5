#pragma once
// A button that shows a colour and, when clicked, drops down the 40-colour pop-up with its
// "More..." button for the system colour dialog. It reports to its owner what the pop-up
// does: DropDown when it opens, SelChange while the highlighted colour changes, CloseUp and
// then SelOk or SelCancel when it closes. With m_nEditTarget 1 the colour is the button's
// text colour, otherwise its swatch. UI thread only.
#include <QColor>
#include <QPointer>
#include <QPushButton>

class CColourPopup;

class CColourPicker : public QPushButton
{
    Q_OBJECT
public:
    explicit CColourPicker(QWidget* parent = nullptr);

    QColor GetColour() const { return m_nEditTarget == 1 ? m_clrText : m_clrBack; }
    void SetColour(const QColor& colour);
    void SetLiveTrack(bool live) { m_bLiveTrack = live; }
    void SetEditTarget(int target) { m_nEditTarget = target; }
    bool IsPopupOpen() const { return m_bPopupOpen; }
    CColourPopup* Popup() const { return m_popup; }

    QColor m_clrBack;
    QColor m_clrText;

signals:
    void SelChange(const QColor& colour);
    void DropDown(const QColor& colour);
    void CloseUp(const QColor& colour);
    void SelOk(const QColor& colour);
    void SelCancel(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize sizeHint() const override;

private:
    void OpenPopup();
    void OnPopupChange(const QColor& colour);
    void OnPopupEnd(const QColor& colour, bool chosen);

    bool m_bPopupOpen = false;
    bool m_bLiveTrack = false;
    int m_nEditTarget = 2;
    QPointer<CColourPopup> m_popup;
};
