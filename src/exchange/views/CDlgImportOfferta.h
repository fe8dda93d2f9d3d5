#pragma once
// Asks which offer transfer file to import and the number the new offer is to bear. Opens with
// the next free number of the year; OK is refused (with a message) when no file is given or the
// file does not exist, and for a number that cannot number a new offer of the year. After OK,
// File() and Number() hold the answers. Borrows the offers session and the texts. UI thread.
#include <QDialog>

class CDBCmdBase;
class CLanguage;
class QLineEdit;

class CDlgImportOfferta : public QDialog
{
    Q_OBJECT
public:
    CDlgImportOfferta(CDBCmdBase& offers, const CLanguage& texts, int year, QWidget* parent = nullptr);

    QString File() const { return m_strFile; }
    QString Number() const { return m_strNumber; }

public slots:
    void accept() override;

private slots:
    void OnBrowse();

private:
    CDBCmdBase& m_offers;
    const CLanguage& m_texts;
    int m_nYear;
    QString m_strFile;
    QString m_strNumber;
    QLineEdit* m_file = nullptr;
    QLineEdit* m_number = nullptr;
};
