/*
 * Sizes a one-column grid to exactly fit its section's accessories. The constructor fixes the
 * behaviour that does not depend on a section; Setup then fills the model and measures the rows,
 * so it must run again for another section.
 */
#include "sections/core/views/CSectionGrid.h"

#include "sections/core/views/CSectionGridDelegate.h"

#include <QHeaderView>

CSectionGrid::CSectionGrid(QWidget* parent) : CGenGridWnd(parent)
{
    setModel(&m_model);
    // The view does not own its delegate, so the grid is its parent and deletes it.
    setItemDelegate(new CSectionGridDelegate(this));
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

double CSectionGrid::Scale(int dpi)
{
    return dpi == 96 ? 1.0 : dpi / 110.0;
}

void CSectionGrid::Setup(CBaseSect* section, int width)
{
    const double s = Scale(logicalDpiX());
    QFont font(QStringLiteral("Verdana"));
    setFont(font);
    QFont headerFont(QStringLiteral("Verdana"), 10);
    headerFont.setBold(true);
    horizontalHeader()->setFont(headerFont);
    horizontalHeader()->setFixedHeight(static_cast<int>(40 * s));
    verticalHeader()->setDefaultSectionSize(static_cast<int>(20 * s));
    // Filling comes before measuring, as the row count decides both height and visibility. With
    // the scroll bars off, every row must fit: at 96 dpi, three rows of 20 under the 40 header
    // give 40 + 4 + 60 = 104.
    m_model.Fill(section);
    const int columnWidth = static_cast<int>(width * s);
    setColumnWidth(0, columnWidth);
    int height = horizontalHeader()->height() + 4;
    for (int row = 0; row < m_model.rowCount(); ++row)
        height += rowHeight(row);
    setFixedSize(static_cast<int>((width + 1) * s), height);
    setVisible(m_model.rowCount() > 0);
}
