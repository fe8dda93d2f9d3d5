#pragma once
// Every row of every table of a database as text ("table: cell|cell|…", null cells "<null>"),
// tables by name and rows in their stored order: what two states of a database compare by.
#include "platform/CDBCmdBase.h"

#include <QStringList>

namespace DatabaseRows {

QStringList All(CDBCmdBase& db);

} // namespace DatabaseRows
