#include "production/views/CDlgLavorazioni.h"

#include "platform/MessageSink.h"
#include "production/views/ProductionTexts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using ProductionTexts::Text;

constexpr int kTextCaption = 600100;
constexpr int kTextPanel = 600115;
constexpr int kTextShape = 600000;
constexpr int kTextCircular = 600010;
constexpr int kTextRectangular = 600020;
constexpr int kTextSize = 600030;
constexpr int kTextPosition = 600040;
constexpr int kTextPosX = 600050;
constexpr int kTextPosY = 600060;
constexpr int kTextCancel = 600070;
constexpr int kTextAdd = 600135;
constexpr int kTextDelete = 600110;
constexpr int kTextDoor = 600120;
constexpr int kTextRemovableDoor = 600125;
constexpr int kTextHingeRight = 600130;
constexpr int kTextOutsidePanel = 600140;

enum GridColumn { kColCircular, kColPosX, kColPosY, kColSizeX, kColSizeY, kColumnCount };
constexpr int kCircularColumnWidth = 60;
constexpr double kLargestMm = 100000.0;

double Value(const QLineEdit* edit) { return edit->text().toDouble(); }

} // namespace

CDlgLavorazioni::CDlgLavorazioni(svilPann& panel, int wallIndex, std::vector<CBaseSect*> sections,
                                 double profileWidth, QWidget* parent)
    : QDialog(parent), m_panel(panel), m_form(panel, wallIndex, std::move(sections), profileWidth)
{
    setObjectName(QStringLiteral("CDlgLavorazioni"));
    setWindowTitle(QStringLiteral("%1 - %2 %3x%4 mm")
                       .arg(Text(kTextCaption, "Lavorazioni"), Text(kTextPanel, "Pannello"))
                       .arg(panel.lucex, 0, 'f', 0)
                       .arg(panel.lucey, 0, 'f', 0));
    QDialogButtonBox* buttons = ProductionTexts::OkCancelButtons(*this, kTextCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildDoorGroup());
    layout->addWidget(BuildCutOutGroup());
    layout->addWidget(buttons);
    FillGrid();
    OnDoorKindChanged();
}

QWidget* CDlgLavorazioni::BuildDoorGroup()
{
    auto* group = new QGroupBox(Text(kTextPanel, "Pannello"), this);
    auto* layout = new QHBoxLayout(group);
    const QString texts[3] = {Text(kTextPanel, "Pannello"), Text(kTextDoor, "Portina"),
                              Text(kTextRemovableDoor, "Portina asportabile")};
    const char* names[3] = {"plainPanel", "door", "removableDoor"};
    for (int k = 0; k < 3; ++k) {
        m_pDoorKinds[k] = new QRadioButton(texts[k], group);
        m_pDoorKinds[k]->setObjectName(QString::fromLatin1(names[k]));
        m_pDoorKinds[k]->setChecked(k == m_form.DoorKind());
        connect(m_pDoorKinds[k], &QRadioButton::toggled, this, &CDlgLavorazioni::OnDoorKindChanged);
        layout->addWidget(m_pDoorKinds[k]);
    }
    m_pHinge = new QCheckBox(Text(kTextHingeRight, "Incernieratura a destra"), group);
    m_pHinge->setObjectName(QStringLiteral("hingeRight"));
    connect(m_pHinge, &QCheckBox::toggled, this, [this](bool ticked) { m_form.SetHingeTicked(ticked); });
    layout->addWidget(m_pHinge);
    return group;
}

QLineEdit* CDlgLavorazioni::AddEdit(const QString& name)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setValidator(new QDoubleValidator(0.0, kLargestMm, 1, edit));
    return edit;
}

QWidget* CDlgLavorazioni::BuildCutOutGroup()
{
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    auto* shape = new QHBoxLayout;
    m_pCircular = new QRadioButton(Text(kTextCircular, "Circolare"), body);
    m_pCircular->setObjectName(QStringLiteral("circular"));
    m_pCircular->setChecked(true);
    m_pRectangular = new QRadioButton(Text(kTextRectangular, "Rettangolare"), body);
    m_pRectangular->setObjectName(QStringLiteral("rectangular"));
    shape->addWidget(m_pCircular);
    shape->addWidget(m_pRectangular);
    m_pSizeX = AddEdit(QStringLiteral("sizeX"));
    m_pSizeY = AddEdit(QStringLiteral("sizeY"));
    m_pPosX = AddEdit(QStringLiteral("posX"));
    m_pPosY = AddEdit(QStringLiteral("posY"));
    auto* size = new QHBoxLayout;
    size->addWidget(m_pSizeX);
    size->addWidget(m_pSizeY);
    auto* position = new QGroupBox(Text(kTextPosition, "Posizione relativa al pannello"), body);
    auto* positionForm = new QFormLayout(position);
    positionForm->addRow(Text(kTextPosX, "Posizione X:"), m_pPosX);
    positionForm->addRow(Text(kTextPosY, "Posizione Y:"), m_pPosY);
    auto* form = new QFormLayout;
    form->addRow(Text(kTextShape, "Forma squarcio:"), shape);
    form->addRow(Text(kTextSize, "Dimensione squarcio"), size);
    layout->addLayout(form);
    layout->addWidget(position);
    auto* add = new QPushButton(Text(kTextAdd, "Aggiungi"), body);
    add->setObjectName(QStringLiteral("add"));
    auto* remove = new QPushButton(Text(kTextDelete, "Elimina"), body);
    remove->setObjectName(QStringLiteral("delete"));
    connect(add, &QPushButton::clicked, this, &CDlgLavorazioni::OnAdd);
    connect(remove, &QPushButton::clicked, this, &CDlgLavorazioni::OnDelete);
    auto* actions = new QHBoxLayout;
    actions->addWidget(add);
    actions->addWidget(remove);
    layout->addLayout(actions);
    m_pGrid = new QTableWidget(0, kColumnCount, body);
    m_pGrid->setObjectName(QStringLiteral("cutOuts"));
    m_pGrid->setHorizontalHeaderLabels({Text(kTextCircular, "Circolare"), QStringLiteral("Pos X"),
                                        QStringLiteral("Pos Y"), QStringLiteral("Dim X"), QStringLiteral("Dim Y")});
    m_pGrid->setColumnWidth(kColCircular, kCircularColumnWidth);
    m_pGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(m_pGrid, &QTableWidget::itemChanged, this, &CDlgLavorazioni::OnCellChanged);
    layout->addWidget(m_pGrid);
    return body;
}

void CDlgLavorazioni::OnDoorKindChanged()
{
    for (int k = 0; k < 3; ++k)
        if (m_pDoorKinds[k]->isChecked())
            m_form.SetDoorKind(k);
    m_pHinge->setEnabled(m_form.IsHingeEnabled());
}

void CDlgLavorazioni::OnAdd()
{
    const int shape = m_pCircular->isChecked() ? PanelMachiningForm::kCircular : PanelMachiningForm::kRectangular;
    if (m_form.AddCutOut(shape, Value(m_pSizeX), Value(m_pSizeY), Value(m_pPosX), Value(m_pPosY)))
        FillGrid();
}

void CDlgLavorazioni::OnDelete()
{
    const int row = m_pGrid->currentRow();
    if (row >= 0 && m_form.RemoveCutOut(row))
        FillGrid();
}

void CDlgLavorazioni::OnCellChanged(QTableWidgetItem* item)
{
    if (m_bFilling)
        return;
    const int row = item->row();
    auto number = [this, row](int column) { return m_pGrid->item(row, column)->text().toDouble(); };
    const bool circular = m_pGrid->item(row, kColCircular)->checkState() == Qt::Checked;
    const bool kept = m_form.EditCutOut(row, circular ? PanelMachiningForm::kCircular : PanelMachiningForm::kRectangular,
                                        number(kColPosX), number(kColPosY), number(kColSizeX), number(kColSizeY));
    if (!kept)
        ShowWarning(Text(kTextOutsidePanel, "Il foro non rientra nel pannello."));
    FillGrid();
}

void CDlgLavorazioni::FillGrid()
{
    // Items are reused, never replaced: the grid may be refilled from its own change signal.
    m_bFilling = true;
    const std::vector<lavPann>& cuts = m_form.CutOuts();
    m_pGrid->setRowCount(static_cast<int>(cuts.size()));
    for (int r = 0; r < static_cast<int>(cuts.size()); ++r) {
        const lavPann& cut = cuts[size_t(r)];
        const QString values[kColumnCount] = {QString(), QString::number(cut.x), QString::number(cut.y),
                                              QString::number(cut.sx), QString::number(cut.sy)};
        for (int c = 0; c < kColumnCount; ++c) {
            QTableWidgetItem* item = m_pGrid->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                if (c == kColCircular)
                    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
                m_pGrid->setItem(r, c, item);
            }
            item->setText(values[c]);
        }
        m_pGrid->item(r, kColCircular)
            ->setCheckState(cut.tipo == PanelMachiningForm::kCircular ? Qt::Checked : Qt::Unchecked);
    }
    m_bFilling = false;
}

void CDlgLavorazioni::accept()
{
    m_form.Commit(m_panel);
    QDialog::accept();
}
