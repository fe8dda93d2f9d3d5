#pragma once
// The dialog of the open command: the open-offer page with OK and Cancel. OK (or a double
// click in the lists) ends it only for an offer that may be opened; IdOffer() is then the
// offer chosen. Borrows the sessions and the texts; lives on the caller's stack. UI thread.
#include <QDialog>

class CDBCmdBase;
class CLanguage;
class CSelOfferDlg;

class COpenOfferDlg : public QDialog
{
    Q_OBJECT
public:
    COpenOfferDlg(CDBCmdBase& offers, CDBCmdBase& templates, const CLanguage& texts, const QString& userName,
                  bool templateMode, QWidget* parent = nullptr);

    // Fills the lists; false (told) when the offers cannot be read.
    bool Open();
    qint64 IdOffer() const;
    CSelOfferDlg* Page() const { return m_page; }

public slots:
    void accept() override;

private:
    CSelOfferDlg* m_page = nullptr;
};
