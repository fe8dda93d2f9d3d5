#include "ui/views/CEmptyView.h"

#include <QFont>
#include <QPainter>

namespace {
constexpr int kBannerHeight = 40;            // px at 96 dpi
constexpr double kScreenDpi = 96.0;
constexpr int kBannerPointSize = 14;
const QColor kBannerTextColour(25, 46, 79);
} // namespace

CEmptyView::CEmptyView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EmptyView"));
}

qint64 CEmptyView::OnPaneMessage(int, qint64, qint64) { return 0; }

QRect CEmptyView::BannerRect() const
{
    return QRect(0, 0, width(), static_cast<int>(kBannerHeight * logicalDpiY() / kScreenDpi));
}

void CEmptyView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect band = BannerRect();
    const QColor face = palette().color(QPalette::Button);
    painter.fillRect(band, face);
    painter.setPen(face);
    painter.drawRect(band.adjusted(0, 0, -1, -1));
    QFont font(QStringLiteral("Verdana"), kBannerPointSize);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(kBannerTextColour);
    painter.drawText(band, Qt::AlignCenter | Qt::TextSingleLine, QString::fromLatin1(kBannerText));
}
