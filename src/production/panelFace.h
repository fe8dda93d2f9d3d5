#pragma once
// Where the panels of one panel-list line are: one wall of one module ("%d%c": module number
// from 1 and wall letter "A" + wall index) with the number of the line's panels on it.
#include <QString>

struct panelFace
{
    QString label;      // e.g. "2C": module 2, wall 3
    short count = 0;
    QString text;

    bool operator==(const panelFace&) const = default;
};
