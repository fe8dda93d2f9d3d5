#pragma once
// The editor pane's blank view: shown while no section is being edited, with the program's
// banner across its top. It answers no message.
#include "ui/views/IPaneView.h"

#include <QWidget>

class CEmptyView : public QWidget, public IPaneView
{
    Q_OBJECT
public:
    static constexpr const char* kBannerText = "TESSORA Air handling unit selection software";

    explicit CEmptyView(QWidget* parent = nullptr);

    QWidget* PaneWidget() override { return this; }
    qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) override;
    // The banner's band: the full width, 40 px high at 96 dpi.
    QRect BannerRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
