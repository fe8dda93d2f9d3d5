#include "pricing/views/CDlgSelGlossario.h"

#include "data/CLanguage.h"
#include "offer/views/CDlgEditDesc.h"
#include "platform/MessageSink.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

CDlgSelGlossario::CDlgSelGlossario(CDBCmdBase& glossary, const CLanguage& texts, bool editable, QWidget* parent)
    : QDialog(parent), m_texts(texts), m_bEditable(editable), m_model(glossary, editable)
{
    QString error;
    m_bReady = m_model.Load(error);
    if (!m_bReady)
        ShowError(texts.GetText(520060).replace(QLatin1String("(V1)"), error));
    BuildControls();
}

void CDlgSelGlossario::BuildControls()
{
    setWindowTitle(m_texts.GetText(m_bEditable ? 17170 : 17160));
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("glossary"));
    m_grid->setModel(&m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->hide();
    m_grid->setColumnHidden(CGlossaryModel::Testo, true);
    m_grid->setColumnHidden(CGlossaryModel::Prezzo, !m_bEditable);
    m_grid->setEditTriggers(m_bEditable ? QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                                              QAbstractItemView::SelectedClicked
                                        : QAbstractItemView::NoEditTriggers);
    if (m_model.rowCount() > 0)
        m_grid->selectRow(0);
    connect(m_grid, &QTableView::doubleClicked, this, &CDlgSelGlossario::accept);
    connect(&m_model, &CGlossaryModel::priceRefused, this, [this] { ShowWarning(m_texts.GetText(520050)); });

    m_deleteRow = new QPushButton(m_texts.GetText(17005), this);
    m_deleteRow->setObjectName(QStringLiteral("deleteRow"));
    m_deleteRow->setVisible(m_bEditable);
    connect(m_deleteRow, &QPushButton::clicked, this, &CDlgSelGlossario::OnDeleteRow);
    m_showText = new QPushButton(m_texts.GetText(m_bEditable ? 17190 : 17180), this);
    m_showText->setObjectName(QStringLiteral("showText"));
    connect(m_showText, &QPushButton::clicked, this, &CDlgSelGlossario::OnShowText);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgSelGlossario::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgSelGlossario::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(m_deleteRow);
    row->addWidget(m_showText);
    row->addStretch(1);
    row->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(row);
    resize(640, 360);
    SetColumnWidths();
}

void CDlgSelGlossario::SetColumnWidths()
{
    const int w = m_grid->viewport()->width();
    if (m_bEditable) {
        m_grid->setColumnWidth(CGlossaryModel::Descrizione, w * 80 / 100);
        m_grid->setColumnWidth(CGlossaryModel::Prezzo, w * 15 / 100);
    } else {
        m_grid->horizontalHeader()->setStretchLastSection(true);
    }
}

int CDlgSelGlossario::exec()
{
    if (!m_bReady) {
        reject();
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

int CDlgSelGlossario::CurrentRow() const
{
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void CDlgSelGlossario::accept()
{
    const GlossaryItem* item = m_model.Item(CurrentRow());
    if (!item)
        return;
    m_strDescr = item->m_strDescr;
    m_curPrice = item->m_curPrice;
    m_strText = item->m_strText;
    QDialog::accept();
}

void CDlgSelGlossario::OnShowText()
{
    const int row = CurrentRow();
    const GlossaryItem* item = m_model.Item(row);
    if (!item)
        return;
    CDlgEditDesc editor(m_texts, item->m_strText, m_bEditable, this);
    if (editor.exec() == QDialog::Accepted && m_bEditable)
        m_model.SetText(row, editor.RTF());
}

void CDlgSelGlossario::OnDeleteRow()
{
    const int row = CurrentRow();
    if (row >= 0 && m_model.DeleteRow(row) && m_model.rowCount() > 0)
        m_grid->selectRow(std::min(row, m_model.rowCount() - 1));
}
