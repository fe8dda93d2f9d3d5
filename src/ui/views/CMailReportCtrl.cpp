/*
 * Switches on column dragging once, at construction, with the first column included.
 */
#include "ui/views/CMailReportCtrl.h"

#include <QHeaderView>

CMailReportCtrl::CMailReportCtrl(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setFirstSectionMovable(true);
}
