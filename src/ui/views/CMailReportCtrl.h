#pragma once
// The report control of the offer's cost breakdown view: a table whose every column can be
// dragged to another place by its header. UI thread only.
#include <QTableWidget>

class CMailReportCtrl : public QTableWidget
{
    Q_OBJECT
public:
    explicit CMailReportCtrl(QWidget* parent = nullptr);
};
