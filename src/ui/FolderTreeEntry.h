#pragma once
// One entry of the folder pane's tree: its text, picture index, item data and entries below.
// Item data: 1111 the panels group, 5555 the modules group, the index in the panel or module
// list for their entries, 0 below them.
#include <QString>
#include <vector>

struct FolderTreeEntry
{
    QString text;
    int image = 0;
    int itemData = 0;
    std::vector<FolderTreeEntry> children;
};
