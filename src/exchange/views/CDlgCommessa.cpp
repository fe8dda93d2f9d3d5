#include "exchange/views/CDlgCommessa.h"

#include "exchange/JobOrderSelection.h"
#include "platform/MessageSink.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidgetItem* StaticCell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QLineEdit* NumberEdit(int value, const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(QString::number(value), parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setValidator(new QIntValidator(0, 999999, edit));
    return edit;
}

} // namespace

CDlgCommessa::CDlgCommessa(std::vector<RigheOffertaS>& units, const QString& offerNumber, int offerYear, int year,
                           int number, const std::vector<std::pair<int, QString>>& destinations, int offerDestination,
                           QWidget* parent)
    : QDialog(parent), m_units(units), m_nYear(year), m_nNumber(number)
{
    setWindowTitle(QStringLiteral("Richiesta inserimento ordine"));
    m_year = NumberEdit(year, "year", this);
    m_number = NumberEdit(number, "number", this);
    m_destination = new QComboBox(this);
    m_destination->setObjectName(QStringLiteral("destination"));
    for (const auto& [key, text] : destinations)
        m_destination->addItem(text, key);
    m_destination->setCurrentIndex(m_destination->findData(JobOrderSelection::PreselectedDestination(offerDestination)));

    m_grid = new QTableWidget(static_cast<int>(units.size()), kColumns, this);
    m_grid->setObjectName(QStringLiteral("units"));
    m_grid->setHorizontalHeaderLabels({"X", "Numero", "Riferimento", "Grandezza", QString(), "Commessa"});
    m_grid->verticalHeader()->hide();
    m_grid->setColumnHidden(kKey, true);
    m_grid->horizontalHeader()->setSectionResizeMode(kReference, QHeaderView::Stretch);
    for (size_t i = 0; i < units.size(); ++i) {
        const int row = static_cast<int>(i);
        const RigheOffertaS& unit = units[i];
        auto* tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        m_grid->setItem(row, kTick, tick);
        m_grid->setItem(row, kNumber, StaticCell(JobOrderSelection::UnitNumber(offerNumber, offerYear, unit.POSMACCHINA)));
        m_grid->setItem(row, kReference, StaticCell(unit.Riferimento));
        m_grid->setItem(row, kSize, StaticCell(unit.Sigla));
        m_grid->setItem(row, kKey, StaticCell(QString::number(unit.IDOFFERRIGHE)));
        m_grid->setItem(row, kOrderCode, new QTableWidgetItem(unit.NComm));
        SetTicked(row, false);
        m_units[i].Flag = false;
    }
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == kTick)
            SetTicked(item->row(), item->checkState() == Qt::Checked);
    });

    auto* selectAll = new QPushButton(QStringLiteral("Seleziona tutto"), this);
    selectAll->setObjectName(QStringLiteral("selectAll"));
    auto* deselectAll = new QPushButton(QStringLiteral("Deseleziona tutto"), this);
    deselectAll->setObjectName(QStringLiteral("deselectAll"));
    connect(selectAll, &QPushButton::clicked, this, &CDlgCommessa::OnSelectAll);
    connect(deselectAll, &QPushButton::clicked, this, &CDlgCommessa::OnDeselectAll);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    buttons->addButton(selectAll, QDialogButtonBox::ActionRole);
    buttons->addButton(deselectAll, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgCommessa::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgCommessa::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Anno"), m_year);
    form->addRow(QStringLiteral("Ordine"), m_number);
    form->addRow(QString(), m_destination);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Si desidera inserire l'ordine e creare una commessa, confermando i dati?"), this));
    layout->addLayout(form);
    layout->addWidget(m_grid);
    layout->addWidget(buttons);
    resize(640, 360);
}

void CDlgCommessa::SetTicked(int row, bool ticked)
{
    QTableWidgetItem* tick = m_grid->item(row, kTick);
    QTableWidgetItem* code = m_grid->item(row, kOrderCode);
    if (!tick || !code)
        return;
    const QSignalBlocker block(m_grid);
    tick->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    code->setFlags(ticked ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                          : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

void CDlgCommessa::OnSelectAll()
{
    for (int row = 0; row < m_grid->rowCount(); ++row)
        SetTicked(row, true);
}

void CDlgCommessa::OnDeselectAll()
{
    for (int row = 0; row < m_grid->rowCount(); ++row)
        SetTicked(row, false);
}

void CDlgCommessa::accept()
{
    bool yearOk = false;
    bool numberOk = false;
    const int year = m_year->text().toInt(&yearOk);
    const int number = m_number->text().toInt(&numberOk);
    if (!yearOk || !numberOk || number < 1) {
        ShowWarning(QStringLiteral("Anno e numero della commessa devono essere numeri interi"));
        return;
    }
    m_nYear = year;
    m_nNumber = number;
    std::vector<bool> ticked;
    std::vector<QString> codes;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        ticked.push_back(m_grid->item(row, kTick)->checkState() == Qt::Checked);
        codes.push_back(m_grid->item(row, kOrderCode)->text());
    }
    JobOrderSelection::Apply(m_units, ticked, codes);
    m_nDestination = m_destination->currentIndex() < 0 ? -1 : m_destination->currentData().toInt();
    QDialog::accept();
}
