#include "exchange/views/CDlgRemoteProject.h"

#include "data/CLanguage.h"
#include "exchange/CCloudManager.h"
#include "platform/Currency.h"
#include "platform/MessageSink.h"
#include "platform/NumberUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

namespace {

constexpr int kTextYear = 190000;
constexpr int kTextAgency = 190010;
constexpr int kTextTotal = 190020;
constexpr int kTextUser = 190030;
constexpr int kTextCaption = 190040;
constexpr int kTextLoad = 190050;
constexpr int kTextCancel = 190060;
constexpr int kTextConfirm = 190160;
constexpr int kTextTaken = 190180;
constexpr int kTextTakenSince = 190181;
constexpr int kMinYear = 1990;
constexpr int kMaxYear = 9999;
constexpr int kNoUser = -1;
const int kHeaderTextIds[] = {190070, 190080, 190090, 190100, 190110, 190120, 190125, 190130, 190140, 190150};
const CRemoteProjectList::Column kHiddenColumns[] = {
    CRemoteProjectList::kBlob,   CRemoteProjectList::kIdOffer,  CRemoteProjectList::kShared,
    CRemoteProjectList::kUserId, CRemoteProjectList::kNumber,   CRemoteProjectList::kRevision,
    CRemoteProjectList::kTotal};

} // namespace

CDlgRemoteProject::CDlgRemoteProject(CCloudManager& cloud, std::vector<RemoteAgency> agencies, const CLanguage& texts,
                                     int year, QWidget* parent)
    : QDialog(parent), m_cloud(cloud), m_texts(texts), m_agencies(std::move(agencies))
{
    setObjectName(QStringLiteral("CDlgRemoteProject"));
    m_list = new CRemoteProjectList(cloud, Headers(), this);
    BuildControls(m_agencies.size() > 1);
    m_year->setValue(year);
    setWindowTitle(m_texts.GetText(kTextCaption));
    OnSelChangeAgency();
}

QStringList CDlgRemoteProject::Headers() const
{
    QStringList headers;
    for (int id : kHeaderTextIds)
        headers << m_texts.GetText(id);
    headers << m_texts.GetText(kTextConfirm) << QStringLiteral("IDOFFER") << QStringLiteral("SHARED")
            << QStringLiteral("USERID") << QStringLiteral("Offerta rif") << QStringLiteral("Locked by");
    return headers;
}

void CDlgRemoteProject::BuildControls(bool showAgency)
{
    auto* grid = new QGridLayout(this);
    m_cmbAgency = new QComboBox(this);
    m_cmbAgency->setObjectName(QStringLiteral("agency"));
    for (const RemoteAgency& a : m_agencies)
        m_cmbAgency->addItem(a.name, a.id);
    auto* agencyLabel = new QLabel(m_texts.GetText(kTextAgency), this);
    agencyLabel->setVisible(showAgency);
    m_cmbAgency->setVisible(showAgency);
    m_cmbUser = new QComboBox(this);
    m_cmbUser->setObjectName(QStringLiteral("user"));
    m_year = new QSpinBox(this);
    m_year->setObjectName(QStringLiteral("year"));
    m_year->setRange(kMinYear, kMaxYear);
    m_sharedOnly = new QCheckBox(QStringLiteral("Shared projects"), this);
    m_sharedOnly->setObjectName(QStringLiteral("sharedOnly"));
    m_sharedOnly->setChecked(true);
    auto* load = new QPushButton(m_texts.GetText(kTextLoad), this);
    load->setObjectName(QStringLiteral("load"));
    load->setDefault(true);
    auto* cancel = new QPushButton(m_texts.GetText(kTextCancel), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    m_total = new QLabel(QStringLiteral("€ 0,0"), this);
    m_total->setObjectName(QStringLiteral("total"));
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("projects"));
    m_grid->setModel(m_list);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    for (CRemoteProjectList::Column c : kHiddenColumns)
        m_grid->setColumnHidden(c, true);
    grid->addWidget(agencyLabel, 0, 0);
    grid->addWidget(m_cmbAgency, 0, 1);
    grid->addWidget(new QLabel(m_texts.GetText(kTextUser), this), 0, 2);
    grid->addWidget(m_cmbUser, 0, 3);
    grid->addWidget(new QLabel(m_texts.GetText(kTextYear), this), 0, 4);
    grid->addWidget(m_year, 0, 5);
    grid->addWidget(m_sharedOnly, 0, 6);
    grid->addWidget(load, 0, 7);
    grid->addWidget(m_grid, 1, 0, 1, 8);
    grid->addWidget(new QLabel(m_texts.GetText(kTextTotal), this), 2, 0);
    grid->addWidget(m_total, 2, 1);
    grid->addWidget(cancel, 2, 7);
    resize(1000, 420);
    connect(m_cmbAgency, &QComboBox::currentIndexChanged, this, &CDlgRemoteProject::OnSelChangeAgency);
    connect(load, &QPushButton::clicked, this, &CDlgRemoteProject::OnLoadProjects);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &QTableView::doubleClicked, this, &CDlgRemoteProject::OnGridItemDblClick);
}

QString CDlgRemoteProject::AgencyCode() const
{
    const int index = m_cmbAgency->currentIndex();
    return index >= 0 && index < static_cast<int>(m_agencies.size()) ? m_agencies[static_cast<size_t>(index)].code
                                                                       : QString();
}

void CDlgRemoteProject::OnSelChangeAgency()
{
    m_cmbUser->clear();
    if (m_cloud.IsTableReady() && !AgencyCode().isEmpty()) {
        m_cmbUser->addItem(QString(), kNoUser);
        if (m_list->LoadUsers(AgencyCode()) >= 0)
            for (const RemoteUserInfo& user : m_list->Users())
                m_cmbUser->addItem(user.displayName, user.userId);
    }
    m_cmbUser->setCurrentIndex(-1);
    OnLoadProjects();
}

void CDlgRemoteProject::OnLoadProjects()
{
    const int user = m_cmbUser->currentIndex() >= 0 ? m_cmbUser->currentData().toInt() : kNoUser;
    bool unreachable = false;
    const QString agency = AgencyCode().isEmpty() ? QStringLiteral("-1") : AgencyCode();
    if (m_list->Load(agency, user, m_year->value(), m_sharedOnly->isChecked(), unreachable) < 0) {
        if (unreachable)
            m_cloud.MarkNotReady();
        ShowError(m_list->LastError());
    }
    m_total->setText(QStringLiteral("€ ") + FormatCurrency(Currency::FromDouble(m_list->Total())));
    m_grid->resizeColumnsToContents();
}

void CDlgRemoteProject::OnGridItemDblClick(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    m_selected.idofferta = -1;
    switch (m_list->Recheck(index.row())) {
    case CRemoteProjectList::Verdict::TakenAsListed:
        ShowInfo(m_texts.GetText(kTextTaken));
        return;
    case CRemoteProjectList::Verdict::TakenSince:
        ShowInfo(m_texts.GetText(kTextTakenSince));
        return;
    case CRemoteProjectList::Verdict::Free:
    case CRemoteProjectList::Verdict::Private:
        break;
    }
    if (!MessageSink::Current().Ask(QString(), m_texts.GetText(kTextConfirm), true))
        return;
    m_selected = m_list->Project(index.row());
    accept();
}
