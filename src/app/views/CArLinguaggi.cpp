#include "app/views/CArLinguaggi.h"

#include "data/CLanguage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

CArLinguaggi::CArLinguaggi(CDBCmdBase& session, const CLanguage& texts, const QString& language, QWidget* parent)
    : QWidget(parent), m_model(session)
{
    m_languages = new QComboBox;
    m_languages->setObjectName("languages");
    m_findText = new QLineEdit;
    m_findText->setObjectName("findText");
    auto* find = new QPushButton(texts.GetText(24010));
    find->setObjectName("find");
    m_grid = new QTableView;
    m_grid->setObjectName("grid");
    m_grid->setModel(&m_model);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(texts.GetText(24000)));
    top->addWidget(m_languages, 1);
    top->addWidget(m_findText, 1);
    top->addWidget(find);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid);

    connect(find, &QPushButton::clicked, this, &CArLinguaggi::FindNext);
    connect(m_findText, &QLineEdit::returnPressed, this, &CArLinguaggi::FindNext);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, m_findText,
            qOverload<>(&QLineEdit::setFocus));
    connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, this, &CArLinguaggi::FindNext);

    m_bReady = m_model.Load(language);
    if (!m_bReady)
        return;
    QStringList names;
    CLanguage::Listed(session, names);
    m_languages->addItems(names);
    m_languages->setCurrentIndex(m_languages->findText(language, Qt::MatchFixedString));
    connect(m_languages, &QComboBox::activated, this, &CArLinguaggi::OnLanguageChanged);
    FitColumns();
}

// A language whose texts cannot be read leaves the grid as it was, and the list with it.
void CArLinguaggi::OnLanguageChanged(int item)
{
    const QString language = m_languages->itemText(item);
    if (language.isEmpty())
        return;
    if (!m_model.Load(language)) {
        m_languages->setCurrentIndex(m_languages->findText(m_model.Language(), Qt::MatchFixedString));
        return;
    }
    FitColumns();
}

void CArLinguaggi::FitColumns()
{
    m_grid->setColumnHidden(LanguageTextsModel::ColGroup, true);
    m_grid->setColumnHidden(LanguageTextsModel::ColId, true);
    for (int column = LanguageTextsModel::ColItaliano; column < m_model.columnCount(); ++column)
        m_grid->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
}

void CArLinguaggi::FindNext()
{
    const QModelIndex found = m_model.Find(m_findText->text(), m_grid->currentIndex());
    if (found.isValid()) {
        m_grid->setCurrentIndex(found);
        m_grid->scrollTo(found);
    }
}
