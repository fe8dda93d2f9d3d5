#include "ui/views/CMailReportCtrl.h"

#include <QHeaderView>

CMailReportCtrl::CMailReportCtrl(QWidget* parent) : QTableView(parent)
{
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setFirstSectionMovable(true);
}
