#include "ui/views/CTabFormView.h"

#include <QIcon>
#include <QPixmap>

CTabFormView::CTabFormView(QWidget* parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, &CTabFormView::OnCurrentChanged);
}

QWidget* CTabFormView::AddTabView(QWidget* view, const QString& label, const QString& tip)
{
    const QString shortTip = tip.left(kMaxTip);
    m_tips << shortTip;
    const int index = addTab(view, label);
    setTabToolTip(index, shortTip);
    return view;
}

QWidget* CTabFormView::GetTabView(int index) const
{
    if (index == -1)
        return currentWidget();
    return index >= 0 && index < count() ? widget(index) : nullptr;
}

QString CTabFormView::TabTip(int index) const
{
    return m_tips.value(index);
}

void CTabFormView::OnCurrentChanged(int index)
{
    if (m_active && m_active != widget(index) && indexOf(m_active) >= 0) {
        if (auto* page = dynamic_cast<Page*>(m_active.data()))
            page->OnTabLeaving();
        emit TabLeaving(m_active.data());
    }
    m_active = widget(index);
    if (!m_active)
        return;
    if (auto* page = dynamic_cast<Page*>(m_active.data()))
        page->OnTabEntered();
    emit TabEntered(m_active.data());
}

void CTabFormView::SetTabImages(const QString& strip)
{
    const QPixmap pictures(strip);
    const int side = pictures.height();
    if (side <= 0)
        return;
    for (int i = 0; i < count() && (i + 1) * side <= pictures.width(); ++i)
        setTabIcon(i, QIcon(pictures.copy(i * side, 0, side, side)));
}
