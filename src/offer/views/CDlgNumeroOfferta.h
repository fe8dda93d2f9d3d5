#pragma once
// Asks the number of a new offer when it is first saved. Opens with the number given, or, when
// none is given, with the next free number of the year; OK is refused (with a message) for an
// empty or too long text and for a number another offer of the same year already carries.
// After OK, Number() is the text to store as PROGRS and Progr() the whole number for PROGR.
// Borrows the offers session and the texts. UI thread only.
#include <QDialog>

class CDBCmdBase;
class CLanguage;
class QLineEdit;

class CDlgNumeroOfferta : public QDialog
{
    Q_OBJECT
public:
    CDlgNumeroOfferta(CDBCmdBase& offers, const CLanguage& texts, int year, const QString& number,
                      QWidget* parent = nullptr);

    QString Number() const { return m_strNumber; }
    int Progr() const { return m_nProgr; }
    // Whether `number` may number a new offer of `year`; when not, the user is told why.
    static bool IsFreeNumber(CDBCmdBase& offers, const CLanguage& texts, int year, const QString& number);

public slots:
    void accept() override;

private:
    CDBCmdBase& m_offers;
    const CLanguage& m_texts;
    int m_nYear;
    int m_nProposed = 1;
    QString m_strNumber;
    int m_nProgr = -1;
    QLineEdit* m_edit = nullptr;
};
