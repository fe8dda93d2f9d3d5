#include "sizing/views/CSelAHUDlgPage1.h"

#include "data/CLanguage.h"
#include "data/StartupTables.h"
#include "platform/MessageSink.h"
#include "sections/core/SectionPictureNames.h"
#include "sizing/ClimateTable.h"
#include "sizing/FormNumber.h"
#include "sizing/SidePicture.h"
#include "sizing/SizingForm.h"
#include "sizing/views/CSizeGrid.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QComboBox>
#include <QRadioButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace {
constexpr int kTextApplication = 26225;
} // namespace

// One list item: a text id (or a fixed text when the id is 0) and the code it stands for.
struct CSelAHUDlgPage1::Item
{
    int textId = 0;
    const char* fixed = "";
    int data = 0;
};

CSelAHUDlgPage1::CSelAHUDlgPage1(const CLanguage& texts, SizingForm& form, ClimateTable& climate, QWidget* parent)
    : QWidget(parent), m_texts(texts), m_form(form), m_climate(climate)
{
    auto* left = new QVBoxLayout;
    left->addWidget(BuildFlows());
    left->addWidget(BuildClimate());
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(BuildCasing());
    layout->addWidget(BuildOptions());
    Connect();
    ConnectOptions();
}

QLineEdit* CSelAHUDlgPage1::AddEdit(QFormLayout* layout, const char* name, const QString& label)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    edit->setAlignment(Qt::AlignRight);
    layout->addRow(label, edit);
    return edit;
}

QCheckBox* CSelAHUDlgPage1::AddCheck(QFormLayout* layout, const char* name, const QString& label)
{
    auto* check = new QCheckBox(label, this);
    check->setObjectName(QLatin1String(name));
    layout->addRow(check);
    return check;
}

QComboBox* CSelAHUDlgPage1::AddCombo(QFormLayout* layout, const char* name, const QString& label,
                                     std::initializer_list<Item> items)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(QLatin1String(name));
    for (const Item& item : items)
        combo->addItem(item.textId ? m_texts.GetText(item.textId) : QString::fromUtf8(item.fixed), item.data);
    layout->addRow(label, combo);
    return combo;
}

QWidget* CSelAHUDlgPage1::BuildFlows()
{
    auto* box = new QGroupBox(this);
    auto* fields = new QFormLayout;
    m_flow = AddEdit(fields, "flow", m_texts.GetText(26000));
    m_flowM3s = AddEdit(fields, "flowM3s", QStringLiteral("m³/s"));
    m_flowLs = AddEdit(fields, "flowLs", QStringLiteral("l/s"));
    m_returnFlow = AddEdit(fields, "returnFlow", m_texts.GetText(26270));
    m_returnM3s = AddEdit(fields, "returnM3s", QStringLiteral("m³/s"));
    m_returnLs = AddEdit(fields, "returnLs", QStringLiteral("l/s"));
    m_velMax = AddEdit(fields, "velMax", m_texts.GetText(26010));
    m_altitude = AddEdit(fields, "altitude", QStringLiteral("Alt. m"));
    auto* select = new QPushButton(m_texts.GetText(26020), this);
    select->setObjectName(QStringLiteral("select"));
    fields->addRow(QString(), select);
    connect(select, &QPushButton::clicked, this, &CSelAHUDlgPage1::OnSelect);
    m_grid = new CSizeGrid(m_texts, this);
    m_grid->setMinimumHeight(170);
    auto* layout = new QVBoxLayout(box);
    layout->addLayout(fields);
    layout->addWidget(m_grid, 1);
    return box;
}

QWidget* CSelAHUDlgPage1::BuildCasing()
{
    auto* box = new QGroupBox(this);
    auto* f = new QFormLayout(box);
    m_profile = AddCombo(f, "profile", m_texts.GetText(26030), {{0, "70 mm", 2}, {0, "40 mm", 3}, {0, "60 mm", 4}});
    m_panel = AddCombo(f, "panel", m_texts.GetText(26060), {{0, "50 mm", 2}, {0, "25 mm", 3}, {0, "60 mm", 4}});
    m_insulation = AddCombo(f, "insulation", m_texts.GetText(26040), {{26120, "", 1}, {26130, "", 2}});
    m_roof = AddCombo(f, "roof", m_texts.GetText(26050),
                      {{26100, "", 0}, {26290, "", 6}, {26107, "", 2}, {26105, "", 3}, {26166, "", 4}});
    m_inner = AddCombo(f, "inner", m_texts.GetText(26080),
                       {{26140, "", 1}, {26167, "", 5}, {26150, "", 2}, {26160, "", 3}, {26166, "", 4}, {26162, "", 8}});
    m_outer = AddCombo(f, "outer", m_texts.GetText(26090),
                       {{26167, "", 5}, {26150, "", 2}, {26160, "", 3}, {26166, "", 4}, {26162, "", 8}});
    m_outerSheet = AddCombo(f, "outerSheet", m_texts.GetText(265011),
                            {{0, "0.6 mm", 0}, {0, "0.8 mm", 1}, {0, "1.0 mm", 2}});
    m_baseFrame = AddCombo(f, "baseFrame", m_texts.GetText(26370), {});
    m_baseFrameMaterial = AddCombo(f, "baseFrameMaterial", m_texts.GetText(265010),
                                   {{26372, "", 1}, {26375, "", 2}, {26377, "", 3}, {26378, "", 8}});
    m_inspection = AddCombo(f, "inspection", m_texts.GetText(26410), {{26380, "", 1}, {26390, "", 0}});
    m_connection = AddCombo(f, "connection", m_texts.GetText(26420), {{26380, "", 1}, {26390, "", 0}});
    m_sidePicture = new QLabel(box);
    m_sidePicture->setObjectName(QStringLiteral("sidePicture"));
    m_sidePicture->setAlignment(Qt::AlignCenter);
    f->addRow(m_sidePicture);
    m_eurovent = AddCheck(f, "eurovent", m_texts.GetText(265012));
    m_thermalBreak = AddCheck(f, "thermalBreak", m_texts.GetText(83300));
    m_halfDirty = AddCheck(f, "halfDirty", m_texts.GetText(93043));
    return box;
}

QWidget* CSelAHUDlgPage1::BuildOptions()
{
    auto* box = new QGroupBox(this);
    auto* f = new QFormLayout(box);
    m_compartment = AddCombo(f, "compartment", m_texts.GetText(26220), {{26260, "", 0}, {26300, "", 1}, {26310, "", 2}});
    m_compartmentSize = AddCombo(f, "compartmentSize", QString(), {{26500, "", 10}, {26510, "", 20}, {26520, "", 30}});
    m_frameMaterial = AddCombo(f, "frameMaterial", m_texts.GetText(26085),
                               {{26140, "", 1}, {26150, "", 2}, {26160, "", 3}, {26166, "", 4}, {26162, "", 8}});
    m_drainPan = AddCombo(f, "drainPan", m_texts.GetText(26460), {{20020, "", 1}, {20040, "", 3}, {26166, "", 4}});
    m_damperMaterial = AddCombo(f, "damperMaterial", m_texts.GetText(165840),
                                {{11635, "", 1}, {11648, "", 4}, {11647, "", 3}, {11645, "", 2}, {11649, "", 5}});
    f->addRow(BuildDamperOption());
    m_application = new QComboBox(this);
    m_application->setObjectName(QStringLiteral("application"));
    for (const infoutype& type : g_aInfoUType)
        m_application->addItem(type.text, type.IDTIPO);
    f->addRow(m_texts.GetText(kTextApplication), m_application);
    m_ecodesign = AddCheck(f, "ecodesign", m_texts.GetText(148091));
    m_ecodesign->setEnabled(false);   // follows the application
    m_rounded = AddCheck(f, "roundedProfile", m_texts.GetText(83255));
    m_anodising = AddCheck(f, "anodising", m_texts.GetText(83270));
    m_drainingBottoms = AddCheck(f, "drainingBottoms", m_texts.GetText(83310));
    return box;
}

QWidget* CSelAHUDlgPage1::BuildDamperOption()
{
    auto* group = new QGroupBox(m_texts.GetText(83273), this);
    group->setObjectName(QStringLiteral("damperOption"));
    auto* layout = new QHBoxLayout(group);
    const int texts[3] = {83274, 83271, 83272};   // options 0, 1, 2
    for (int option = 0; option < 3; ++option) {
        m_damperOption[option] = new QRadioButton(m_texts.GetText(texts[option]), group);
        m_damperOption[option]->setObjectName(QStringLiteral("damperOption%1").arg(option));
        layout->addWidget(m_damperOption[option]);
    }
    m_damperOptionBox = group;
    return group;
}

void CSelAHUDlgPage1::ConnectOptions()
{
    CasingOptions& o = m_form.options;
    ConnectCombo(m_compartment, [this, &o](int code) {
        o.SetCompartmentPosition(static_cast<short>(code), m_form.latoIspezione, m_form.latoAttacchi);
    });
    ConnectCombo(m_compartmentSize, [&o](int code) { o.SetCompartmentSize(static_cast<short>(code)); });
    ConnectCombo(m_frameMaterial, [&o](int code) { o.frameMaterial = static_cast<short>(code); });
    ConnectCombo(m_drainPan, [&o](int code) { o.drainPanMaterial = static_cast<short>(code); });
    ConnectCombo(m_damperMaterial, [&o](int code) { o.SetDamperMaterial(static_cast<short>(code)); });
    ConnectCombo(m_application, [&o](int id) { o.SetApplication(static_cast<short>(id)); });
    for (int option = 0; option < 3; ++option)
        connect(m_damperOption[option], &QRadioButton::clicked, this, [this, &o, option] {
            o.SetDamperOption(static_cast<short>(option));
            Refresh();
        });
    connect(m_rounded, &QCheckBox::clicked, this, [this, &o](bool on) {
        o.SetRoundedProfile(on, m_form.spessorePannelli);
        Refresh();
    });
    connect(m_anodising, &QCheckBox::clicked, this, [&o](bool on) { o.anodising = on; });
    connect(m_drainingBottoms, &QCheckBox::clicked, this, [&o](bool on) { o.drainingBottoms = on; });
}

void CSelAHUDlgPage1::RefreshOptions()
{
    const CasingOptions& o = m_form.options;
    ShowData(m_compartment, o.compartmentPosition);
    ShowData(m_compartmentSize, o.compartmentSize);
    m_compartmentSize->setEnabled(o.CompartmentSizeEnabled());
    ShowData(m_frameMaterial, o.frameMaterial);
    ShowData(m_drainPan, o.drainPanMaterial);
    ShowData(m_damperMaterial, o.damperMaterial);
    m_damperOptionBox->setEnabled(o.DamperOptionEnabled());
    if (o.damperOption >= 0 && o.damperOption < 3)
        m_damperOption[o.damperOption]->setChecked(true);
    ShowData(m_application, o.application);
    m_ecodesign->setChecked(o.ecodesign);
    m_rounded->setChecked(o.roundedProfile);
    m_rounded->setEnabled(o.RoundedProfileEnabled(m_form.spessorePannelli));
    m_anodising->setChecked(o.anodising);
    m_drainingBottoms->setChecked(o.drainingBottoms);
}

QWidget* CSelAHUDlgPage1::BuildClimate()
{
    auto* box = new QGroupBox(this);
    auto* f = new QFormLayout(box);
    m_climateOn = AddCheck(f, "climateOn", m_texts.GetText(264011));
    m_place = AddCombo(f, "place", m_texts.GetText(264012), {});
    m_country = AddCombo(f, "country", m_texts.GetText(264013), {});
    m_tDry = AddEdit(f, "tDry", m_texts.GetText(264014));
    m_tDew = AddEdit(f, "tDew", m_texts.GetText(264015));
    m_tWet = AddEdit(f, "tWet", m_texts.GetText(264016));
    return box;
}

void CSelAHUDlgPage1::ConnectCombo(QComboBox* combo, std::function<void(int)> handler)
{
    connect(combo, &QComboBox::activated, this, [this, combo, handler] {
        handler(combo->currentData().toInt());
        Refresh();
    });
}

void CSelAHUDlgPage1::ConnectFlowEdit(QLineEdit* edit, int (*toFlow)(double), bool returnFlow)
{
    connect(edit, &QLineEdit::textEdited, this, [this, edit, toFlow, returnFlow](const QString& text) {
        const auto value = FormNumber::Parse(text);
        if (!value || text.endsWith(QLatin1Char('.')))
            return;
        if (returnFlow)
            m_form.SetReturnFlow(toFlow(*value));
        else
            m_form.SetSupplyFlow(toFlow(*value));
        Refresh();
    });
}

void CSelAHUDlgPage1::ConnectValueEdit(QLineEdit* edit, double* value)
{
    // Typed values reach the form at once, so that a refresh after another change keeps them.
    connect(edit, &QLineEdit::textEdited, this, [value](const QString& text) {
        if (const auto number = FormNumber::Parse(text))
            *value = *number;
    });
}

void CSelAHUDlgPage1::Connect()
{
    SizingInput& in = m_form.Input();
    ConnectValueEdit(m_velMax, &in.velMaxAir);
    ConnectValueEdit(m_altitude, &in.altitude);
    ConnectValueEdit(m_tDry, &in.tempDrySum);
    ConnectValueEdit(m_tWet, &in.tempWetSum);
    ConnectValueEdit(m_tDew, &in.tempDewSum);
    connect(m_flow, &QLineEdit::textEdited, this, &CSelAHUDlgPage1::OnSupplyFlowEdited);
    connect(m_returnFlow, &QLineEdit::textEdited, this, [this] {
        if (const auto value = FormNumber::Parse(m_returnFlow->text())) {
            m_form.SetReturnFlow(static_cast<int>(*value));
            Refresh();
        }
    });
    ConnectFlowEdit(m_flowM3s, &SizingForm::FromCubicMetresPerSecond, false);
    ConnectFlowEdit(m_flowLs, &SizingForm::FromLitresPerSecond, false);
    ConnectFlowEdit(m_returnM3s, &SizingForm::FromCubicMetresPerSecond, true);
    ConnectFlowEdit(m_returnLs, &SizingForm::FromLitresPerSecond, true);
    connect(m_grid, &CSizeGrid::sizeChosen, this, &CSelAHUDlgPage1::OnSizeChosen);
    ConnectCombo(m_profile, [this](int code) { OnProfile(code); });
    ConnectCombo(m_panel, [this](int code) { OnPanel(code); });
    ConnectCombo(m_insulation, [this](int code) { m_form.isolante = static_cast<short>(code); });
    ConnectCombo(m_roof, [this](int code) { OnRoof(code); });
    ConnectCombo(m_inner, [this](int code) { OnInner(code); });
    ConnectCombo(m_outer, [this](int code) { OnOuter(code); });
    ConnectCombo(m_outerSheet, [this](int code) { OnOuterSheet(code); });
    ConnectCombo(m_baseFrame, [this](int code) { OnBaseFrame(code); });
    ConnectCombo(m_baseFrameMaterial, [this](int code) { OnBaseFrameMaterial(code); });
    ConnectCombo(m_place, [this](int code) { OnPlace(code); });
    ConnectCombo(m_country, [this](int code) { OnCountry(code); });
    connect(m_inspection, &QComboBox::activated, this,
            [this] {
                m_form.latoIspezione = static_cast<short>(m_inspection->currentData().toInt());
                RefreshSidePicture();
            });
    connect(m_connection, &QComboBox::activated, this,
            [this] {
                m_form.latoAttacchi = static_cast<short>(m_connection->currentData().toInt());
                RefreshSidePicture();
            });
    connect(m_eurovent, &QCheckBox::clicked, this, [this](bool on) {
        m_form.SetEurovent(on);
        if (m_form.eurovent)
            m_form.offertaFiltriMedi = 1;
        Refresh();
    });
    connect(m_thermalBreak, &QCheckBox::clicked, this, [this](bool on) {
        m_form.SetThermalBreak(on);
        Refresh();
    });
    connect(m_halfDirty, &QCheckBox::clicked, this, [this](bool on) { m_form.offertaFiltriMedi = on ? 1 : 0; });
    connect(m_climateOn, &QCheckBox::clicked, this, &CSelAHUDlgPage1::OnClimateCheck);
}

bool CSelAHUDlgPage1::Open()
{
    std::vector<ClimateTable::Item> places;
    QString error;
    if (!m_climate.Places(places, error)) {
        ShowError(error);
        return false;
    }
    for (const auto& place : places)
        m_place->addItem(place.second, place.first);
    const bool notRead = m_form.Input().tempDrySum == SizingInput::kClimateNotRead;
    ShowData(m_place, m_form.place);
    FillCountries(m_place->currentText());
    ShowData(m_country, m_form.country);
    if (notRead && m_country->currentIndex() >= 0)
        OnCountry(m_country->currentData().toInt());
    Refresh();
    return true;
}

void CSelAHUDlgPage1::FillCountries(const QString& place)
{
    std::vector<ClimateTable::Item> entries;
    QString error;
    if (!m_climate.EntriesOf(place, entries, error))
        ShowError(error);
    m_country->clear();
    for (const auto& entry : entries)
        m_country->addItem(entry.second, entry.first);
}

bool CSelAHUDlgPage1::ReadControls()
{
    SizingInput& in = m_form.Input();
    const auto flow = FormNumber::Parse(m_flow->text());
    const auto returnFlow = FormNumber::Parse(m_returnFlow->text());
    const auto velMax = FormNumber::Parse(m_velMax->text());
    const auto altitude = FormNumber::Parse(m_altitude->text());
    const auto tDry = FormNumber::Parse(m_tDry->text());
    const auto tWet = FormNumber::Parse(m_tWet->text());
    const auto tDew = FormNumber::Parse(m_tDew->text());
    if (!flow || !returnFlow || !velMax || !altitude || !tDry || !tWet || !tDew) {
        ShowError(m_texts.GetText(FormNumber::kTextNotANumber));
        return false;
    }
    in.supplyFlow = *flow;
    in.returnFlow = *returnFlow;
    in.velMaxAir = *velMax;
    in.altitude = *altitude;
    if (m_form.ClimateOn()) {
        in.tempDrySum = *tDry;
        in.tempWetSum = *tWet;
        in.tempDewSum = *tDew;
    }
    return true;
}

void CSelAHUDlgPage1::ShowData(QComboBox* combo, int data)
{
    combo->setCurrentIndex(combo->findData(data));
}

void CSelAHUDlgPage1::Refresh()
{
    const SizingInput& in = m_form.Input();
    const int flow = m_form.SupplyFlow();
    m_flow->setText(QString::number(flow));
    m_flowM3s->setText(FormNumber::Format(SizingForm::ToCubicMetresPerSecond(flow)));
    m_flowLs->setText(FormNumber::Format(SizingForm::ToLitresPerSecond(flow)));
    m_returnFlow->setText(QString::number(m_form.ReturnFlow()));
    m_returnM3s->setText(FormNumber::Format(SizingForm::ToCubicMetresPerSecond(m_form.ReturnFlow())));
    m_returnLs->setText(FormNumber::Format(SizingForm::ToLitresPerSecond(m_form.ReturnFlow())));
    m_velMax->setText(FormNumber::Format(in.velMaxAir));
    m_altitude->setText(FormNumber::Format(in.altitude));
    m_grid->Show(m_form.List());
    ShowData(m_profile, m_form.serie);
    ShowData(m_panel, m_form.spessorePannelli);
    ShowData(m_insulation, m_form.isolante);
    ShowData(m_roof, m_form.costruzione);
    ShowData(m_inner, m_form.matInterno);
    ShowData(m_outer, m_form.matEsterno);
    ShowData(m_outerSheet, m_form.spesPanEst);
    FillBaseFrames();
    ShowData(m_baseFrameMaterial, m_form.matBasamento);
    m_baseFrameMaterial->setEnabled(m_form.basamento != 1);
    ShowData(m_inspection, m_form.latoIspezione);
    ShowData(m_connection, m_form.latoAttacchi);
    RefreshSidePicture();
    m_eurovent->setChecked(m_form.eurovent != 0);
    m_eurovent->setEnabled(m_form.EuroventAllowed());
    m_thermalBreak->setChecked(m_form.taglioTermico != 0);
    m_thermalBreak->setEnabled(m_form.spessorePannelli == 4 || m_form.serie == 4);
    m_halfDirty->setChecked(m_form.offertaFiltriMedi != 0);
    m_halfDirty->setEnabled(m_form.eurovent == 0);
    const bool climate = m_form.ClimateOn();
    m_climateOn->setChecked(climate);
    EnableClimate(climate);
    m_tDry->setText(climate ? FormNumber::Format(in.tempDrySum) : QString());
    m_tWet->setText(climate ? FormNumber::Format(in.tempWetSum) : QString());
    m_tDew->setText(climate ? FormNumber::Format(in.tempDewSum) : QString());
    RefreshOptions();
}

void CSelAHUDlgPage1::FillBaseFrames()
{
    m_baseFrame->clear();
    m_baseFrame->addItem(m_texts.GetText(26350), 1);
    if (m_form.matBasamento == 2) {
        m_baseFrame->addItem(m_texts.GetText(26368), 3);
    } else {
        m_baseFrame->addItem(m_texts.GetText(26360), 2);
        m_baseFrame->addItem(m_texts.GetText(26365), 3);
        m_baseFrame->addItem(m_texts.GetText(26366), 4);
    }
    ShowData(m_baseFrame, m_form.basamento);
}

void CSelAHUDlgPage1::EnableClimate(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_place, m_country, m_tDry, m_tWet, m_tDew})
        w->setEnabled(on);
}

void CSelAHUDlgPage1::OnSupplyFlowEdited()
{
    if (const auto value = FormNumber::Parse(m_flow->text())) {
        m_form.SetSupplyFlow(static_cast<int>(*value));
        Refresh();
    }
}

void CSelAHUDlgPage1::OnSelect()
{
    if (!ReadControls())
        return;
    m_form.Select();
    Refresh();
}

void CSelAHUDlgPage1::OnSizeChosen(int idMacchina)
{
    m_form.Choose(idMacchina);
    Refresh();
}

void CSelAHUDlgPage1::OnProfile(int code) { m_form.SetProfile(static_cast<short>(code)); }
void CSelAHUDlgPage1::OnPanel(int code) { m_form.SetPanelThickness(static_cast<short>(code)); }
void CSelAHUDlgPage1::OnRoof(int code) { m_form.SetRoof(static_cast<short>(code)); }
void CSelAHUDlgPage1::OnBaseFrame(int code) { m_form.SetBaseFrame(static_cast<short>(code)); }
void CSelAHUDlgPage1::OnBaseFrameMaterial(int code) { m_form.SetBaseFrameMaterial(static_cast<short>(code)); }
void CSelAHUDlgPage1::OnInner(int code) { m_form.SetInnerMaterial(static_cast<short>(code)); }
void CSelAHUDlgPage1::OnOuter(int code) { m_form.SetOuterMaterial(static_cast<short>(code)); }
void CSelAHUDlgPage1::OnOuterSheet(int index) { m_form.SetOuterSheet(index); }

void CSelAHUDlgPage1::OnPlace(int)
{
    FillCountries(m_place->currentText());
    if (m_country->count() > 0) {
        m_country->setCurrentIndex(0);
        OnCountry(m_country->currentData().toInt());
    }
}

void CSelAHUDlgPage1::OnCountry(int id)
{
    QString error;
    const auto row = m_climate.Row(id, error);
    if (!error.isEmpty()) {
        ShowError(error);
        return;
    }
    ClimateRow values = row.value_or(ClimateRow{});
    values.id = id;
    m_form.SetClimate(values, m_place->currentData().toInt());
}

void CSelAHUDlgPage1::OnClimateCheck(bool on)
{
    // Switched on again, the climate is the one of the entry the lists show.
    if (!on)
        m_form.SwitchClimateOff();
    else if (m_country->currentIndex() >= 0)
        OnCountry(m_country->currentData().toInt());
    Refresh();
}

void CSelAHUDlgPage1::RefreshSidePicture()
{
    constexpr QSize kPictureSize(160, 100);
    const QString name = SidePicture::Name(m_form.latoAttacchi, m_form.latoIspezione);
    m_sidePicture->setProperty("pictureName", name);
    QSvgRenderer picture(SectionPictureNames::Resolve(
        SectionPictureNames::DefaultFolder(QCoreApplication::applicationDirPath()), name));
    if (!picture.isValid()) {
        m_sidePicture->setText(name);   // the installation lacks the picture: its name at least
        return;
    }
    QPixmap pixmap(kPictureSize);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    picture.render(&painter);
    painter.end();
    m_sidePicture->setPixmap(pixmap);
}
