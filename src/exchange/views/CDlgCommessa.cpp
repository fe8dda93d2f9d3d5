#include "exchange/views/CDlgCommessa.h"

#include "exchange/JobOrderSelection.h"
#include "platform/MessageSink.h"
#include "platform/views/CGenGridWnd.h"
#include "pricing/OrderCode.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

constexpr int kUnitIndexRole = Qt::UserRole + 1;

QStandardItem* StaticCell(const QString& text)
{
    auto* item = new QStandardItem(text);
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

CDlgCommessa::CDlgCommessa(std::vector<RigheOffertaS>& units, int idOffer, const QString& offerNumber, int offerYear,
                           int year, int number, const std::vector<std::pair<int, QString>>& destinations,
                           int offerDestination, QWidget* parent)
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

    m_grid = new CGenGridWnd(this);
    m_grid->setObjectName(QStringLiteral("units"));
    QStandardItemModel& model = *m_grid->Model();
    model.setRowCount(static_cast<int>(units.size()));
    model.setColumnCount(kColumns);
    model.setHorizontalHeaderLabels({"X", "Numero", "Riferimento", "Grandezza", QString(), "Commessa"});
    m_grid->verticalHeader()->hide();
    m_grid->setColumnHidden(kKey, true);
    m_grid->horizontalHeader()->setSectionResizeMode(kReference, QHeaderView::Stretch);
    for (size_t i = 0; i < units.size(); ++i) {
        const int row = static_cast<int>(i);
        const RigheOffertaS& unit = units[i];
        auto* tick = new QStandardItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        tick->setData(row, kUnitIndexRole);   // the grid may sort its rows: each row knows its unit
        model.setItem(row, kTick, tick);
        model.setItem(row, kNumber, StaticCell(JobOrderSelection::UnitNumber(offerNumber, offerYear, unit.POSMACCHINA)));
        model.setItem(row, kReference, StaticCell(unit.Riferimento));
        model.setItem(row, kSize, StaticCell(unit.Sigla));
        model.setItem(row, kKey, StaticCell(QString::number(unit.IDOFFERRIGHE)));
        model.setItem(row, kOrderCode,
                      new QStandardItem(unit.NComm.isEmpty() ? OrderCode::Make(idOffer, unit.IDOFFERRIGHE) : unit.NComm));
        SetTicked(row, false);
        m_units[i].Flag = false;
    }
    connect(&model, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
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
    QStandardItem* tick = m_grid->Model()->item(row, kTick);
    QStandardItem* code = m_grid->Model()->item(row, kOrderCode);
    if (!tick || !code)
        return;
    const QSignalBlocker block(m_grid->Model());
    tick->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    code->setFlags(ticked ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                          : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

void CDlgCommessa::OnSelectAll()
{
    for (int row = 0; row < m_grid->Model()->rowCount(); ++row)
        SetTicked(row, true);
}

void CDlgCommessa::OnDeselectAll()
{
    for (int row = 0; row < m_grid->Model()->rowCount(); ++row)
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
    std::vector<bool> ticked(m_units.size(), false);
    std::vector<QString> codes(m_units.size());
    for (int row = 0; row < m_grid->Model()->rowCount(); ++row) {
        const QStandardItem* tick = m_grid->Model()->item(row, kTick);
        const auto unit = static_cast<size_t>(tick->data(kUnitIndexRole).toInt());
        ticked[unit] = tick->checkState() == Qt::Checked;
        codes[unit] = m_grid->Model()->item(row, kOrderCode)->text();
    }
    JobOrderSelection::Apply(m_units, ticked, codes);
    m_nDestination = m_destination->currentIndex() < 0 ? -1 : m_destination->currentData().toInt();
    QDialog::accept();
}
