#include "app/views/CArchiviSheet.h"

#include "app/views/CArLinguaggi.h"
#include "data/CLanguage.h"

#include <QDialogButtonBox>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

CArchiviSheet::CArchiviSheet(CDBCmdBase& languageSession, const CLanguage& texts, const QString& language,
                             QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(texts.GetText(12530));
    m_page = new CArLinguaggi(languageSession, texts, language);
    auto* tabs = new QTabWidget;
    tabs->addTab(m_page, style()->standardIcon(QStyle::SP_FileDialogDetailedView), texts.GetText(12530));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &CArchiviSheet::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    resize(900, 600);
}

int CArchiviSheet::exec()
{
    if (!m_page->IsReady())
        return QDialog::Rejected;
    return QDialog::exec();
}
