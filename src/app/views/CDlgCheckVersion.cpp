#include "app/views/CDlgCheckVersion.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum Column { kItem, kExpected, kFound, kIcon, kColumns };

} // namespace

CDlgCheckVersion::CDlgCheckVersion(VersionCheck& check, bool viewOnly, QWidget* parent)
    : QDialog(parent),
      m_check(check),
      m_grid(new QTableWidget(0, kColumns, this)),
      m_label(new QLabel(this)),
      m_update(new QPushButton(QStringLiteral("Update Database"), this)),
      m_continue(new QPushButton(this)),
      m_close(new QPushButton(QStringLiteral("Close"), this))
{
    setWindowTitle(QStringLiteral("Checking Database and DLL Version..."));
    m_grid->setObjectName(QStringLiteral("versionGrid"));
    m_label->setObjectName(QStringLiteral("statusLabel"));
    m_update->setObjectName(QStringLiteral("updateButton"));
    m_continue->setObjectName(QStringLiteral("continueButton"));
    m_close->setObjectName(QStringLiteral("closeButton"));

    m_grid->setHorizontalHeaderLabels({check.Text(VersionCheck::kTextItem), check.Text(VersionCheck::kTextExpected),
                                       check.Text(VersionCheck::kTextFound), QString()});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->verticalHeader()->hide();
    const double scale = logicalDpiX() / 96.0;
    m_grid->setColumnWidth(kItem, int(210 * scale));
    m_grid->setColumnWidth(kExpected, int(110 * scale));
    m_grid->setColumnWidth(kFound, int(110 * scale));
    m_grid->setColumnWidth(kIcon, 50);
    m_label->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_update);
    buttons->addWidget(m_continue);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addWidget(m_label);
    layout->addLayout(buttons);
    resize(int(520 * scale), int(300 * scale));

    connect(m_update, &QPushButton::clicked, this, &CDlgCheckVersion::OnUpdateDatabase);
    connect(m_continue, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_close, &QPushButton::clicked, this, &CDlgCheckVersion::reject);

    m_check.Open(viewOnly);
    m_check.SetChangeListener([this] {
        Refresh();
        repaint();
    });
    Refresh();
}

CDlgCheckVersion::~CDlgCheckVersion() { m_check.SetChangeListener({}); }

VersionCheck::DialogRunner CDlgCheckVersion::Runner(QWidget* parent)
{
    return [parent](VersionCheck& check, bool viewOnly) {
        CDlgCheckVersion dialog(check, viewOnly, parent);
        dialog.exec();
    };
}

void CDlgCheckVersion::reject()
{
    m_check.OnClose();
    QDialog::reject();
}

void CDlgCheckVersion::OnUpdateDatabase() { m_check.OnUpdateDatabase(); }

void CDlgCheckVersion::FillGrid()
{
    const auto& rows = m_check.Rows();
    m_grid->setRowCount(int(rows.size()));
    const QIcon tick = style()->standardIcon(QStyle::SP_DialogApplyButton);
    const QIcon cross = style()->standardIcon(QStyle::SP_DialogCancelButton);
    for (int r = 0; r < int(rows.size()); ++r) {
        const VersionRow& row = rows[size_t(r)];
        m_grid->setItem(r, kItem, new QTableWidgetItem(row.item));
        m_grid->setItem(r, kExpected, new QTableWidgetItem(row.expected));
        m_grid->setItem(r, kFound, new QTableWidgetItem(row.found));
        auto* icon = new QTableWidgetItem(row.match ? tick : cross, QString());
        icon->setData(Qt::UserRole, row.match);
        icon->setToolTip(row.match ? QStringLiteral("OK") : QStringLiteral("X"));
        m_grid->setItem(r, kIcon, icon);
    }
}

void CDlgCheckVersion::Refresh()
{
    FillGrid();
    const VersionDialogState& state = m_check.State();
    m_label->setText(state.labelTextId ? m_check.Text(state.labelTextId) : QString());
    m_update->setVisible(state.updateVisible);
    m_update->setEnabled(state.updateEnabled);
    m_continue->setVisible(state.continueVisible);
    m_continue->setEnabled(state.continueEnabled);
    m_continue->setText(state.continueIsCancel ? QStringLiteral("Cancel") : QStringLiteral("Continue..."));
    m_close->setVisible(state.closeVisible);
}
