#pragma once
// The archive management sheet: one page, the interface texts of language.db (CArLinguaggi).
// Borrows the session on language.db and the interface texts. UI thread only.
#include <QDialog>

class CArLinguaggi;
class CDBCmdBase;
class CLanguage;

class CArchiviSheet : public QDialog
{
    Q_OBJECT
public:
    CArchiviSheet(CDBCmdBase& languageSession, const CLanguage& texts, const QString& language,
                  QWidget* parent = nullptr);

    // Closes at once (as if cancelled) when the texts could not be read.
    int exec() override;

private:
    CArLinguaggi* m_page = nullptr;
};
