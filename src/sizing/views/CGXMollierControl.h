#pragma once
// The Mollier chart as a window: draws the chart and the treatment points of a list that the
// unit owns (the chart page attaches the unit's chart points). The list is borrowed and must
// outlive the attachment. UI thread only.
#include "offer/pnt.h"

#include <QWidget>

class CGXMollierControl : public QWidget
{
    Q_OBJECT
public:
    explicit CGXMollierControl(QWidget* parent = nullptr);

    void SetAttachedPoints(const PointList* points);
    const PointList* AttachedPoints() const { return m_attachedPoints; }
    // The value text of the attached list, which is then detached; empty when none is attached.
    QString PointsToValue();

    QSize sizeHint() const override { return {700, 400}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PointList* m_attachedPoints = nullptr;
};
