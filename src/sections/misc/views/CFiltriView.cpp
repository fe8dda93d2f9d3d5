#include "sections/misc/views/CFiltriView.h"

#include "data/CLanguage.h"
#include "sections/core/views/CSectionGrid.h"
#include "sections/misc/CFiltri.h"
#include "ui/IFrameMessages.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kShownRows = 6;    // main, second, two prefilter, strip and corner rows

QString Number(double value, int decimals) { return QString::number(value, 'f', decimals); }

} // namespace

CFiltriView::CFiltriView(QWidget* parent) : CBaseView(parent)
{
    // The arrangement sits below the grid and never raises the pane's minimum height: the frame's
    // layout does not grow with a filter selected.
    auto* details = new QWidget(this);
    details->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    auto* detailsLayout = new QVBoxLayout(details);
    detailsLayout->setContentsMargins(0, 0, 0, 0);
    m_pRows = new QTableWidget(0, 4, details);
    m_pRows->setObjectName(QStringLiteral("cellRows"));
    m_pRows->setHorizontalHeaderLabels(g_Language.GetText(kRowsHeaderTextId).split(QLatin1Char(';')));
    // Each column as wide as its widest text and no text wrapped into a row too low for it: a
    // narrow pane scrolls the table instead of cutting its texts.
    m_pRows->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pRows->setWordWrap(false);
    m_pRows->verticalHeader()->hide();
    m_pRows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pArea = new QLabel(details);
    m_pArea->setObjectName(QStringLiteral("filterArea"));
    m_pVelocity = new QLabel(details);
    m_pVelocity->setObjectName(QStringLiteral("filterVelocity"));
    m_pDrops = new QLabel(details);
    m_pDrops->setObjectName(QStringLiteral("filterDrops"));
    m_pMessage = new QLabel(details);
    m_pMessage->setObjectName(QStringLiteral("filterMessage"));
    m_pMessage->setWordWrap(true);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pRows, m_pArea, m_pVelocity, m_pDrops, m_pMessage})
        detailsLayout->addWidget(w);
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    layout->insertWidget(layout->indexOf(Grid()) + 1, details, 1);
    connect(&Grid()->Model(), &SectionAccessoryGridModel::AccessoryChosen, this, &CFiltriView::Refresh);
}

void CFiltriView::SetFilter(CFiltri* filter)
{
    m_pFilter = filter;
    SetSection(filter);
    Refresh();
}

void CFiltriView::Refresh()
{
    m_pRows->setRowCount(0);
    if (!m_pFilter)
        return;
    for (int i = 0; i < kShownRows; ++i) {
        const RigaFiltro& r = m_pFilter->Rows()[static_cast<size_t>(i)];
        if (!r.InUse())
            continue;
        const int line = m_pRows->rowCount();
        m_pRows->insertRow(line);
        // The rows and columns of the whole bank are those of the main cells' row.
        const QString bank = i == 0 ? QStringLiteral("%1 x %2").arg(r.rows).arg(r.columns) : QString();
        const QStringList cells{g_Language.GetText(kFirstRoleTextId + i), r.sizeText, QString::number(r.count), bank};
        for (int c = 0; c < cells.size(); ++c)
            m_pRows->setItem(line, c, new QTableWidgetItem(cells[c]));
    }
    const double drop = m_pFilter->GetPressureDrop();
    m_pArea->setText(g_Language.GetText(kAreaTextId).arg(Number(m_pFilter->GetFilterArea(), 3)));
    m_pVelocity->setText(g_Language.GetText(kVelocityTextId).arg(Number(m_pFilter->GetFilterVelocity(), 2)));
    m_pDrops->setText(drop < 0.0 ? QString()
                                 : g_Language.GetText(kDropsTextId)
                                       .arg(Number(m_pFilter->GetCleanDrop(), 0), Number(m_pFilter->GetFinalDrop(), 0)));
    m_pMessage->setText(m_pFilter->GetFilterError());
    SetTitleHighlight(!m_pFilter->IsValid());
}

qint64 CFiltriView::OnPaneMessage(int message, qint64 wParam, qint64 lParam)
{
    const qint64 answer = CBaseView::OnPaneMessage(message, wParam, lParam);
    if (message == WM_OVU_VIEW_ACTIVATE || message == WM_OVU_SECTION_CHANGED)
        Refresh();
    return answer;
}
