#pragma once
// A block definition of a drawing: a name, the base point that lands on a reference's
// insertion point, and the graphics it is made of (in the block's own coordinates).
// Owned by its drawing.
#include "platform/cad/CadEntity.h"

#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

struct CadBlock
{
    QString name;
    QPointF base;
    std::vector<std::unique_ptr<CadEntity>> entities;
};
