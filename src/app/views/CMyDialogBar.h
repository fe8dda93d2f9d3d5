#pragma once
// The information bar: a 70-pixel strip that paints the texts of its model at their places,
// each on one line, vertically centred between its y and the bar's bottom edge, cut with an
// ellipsis where it does not fit before the right edge. Items with an empty text are not drawn.
// UI thread only.
#include <QFont>
#include <QRect>
#include <QWidget>

class CInfoBarModel;

class CMyDialogBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 70;

    struct DrawnText
    {
        int item = 0;
        QString text;      // as drawn, ellipsis included
        QRect rect;
        bool bold = false;
    };

    // `model` is borrowed and must outlive the bar.
    explicit CMyDialogBar(CInfoBarModel& model, QWidget* parent = nullptr);

    // What a paint draws now, in item order.
    std::vector<DrawnText> Layout() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont ItemFont(bool bold) const;

    CInfoBarModel& m_model;
};
