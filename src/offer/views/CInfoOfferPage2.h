#pragma once
// Second page of the offer information sheet: the commercial terms of the unit (validity,
// warranty, delivery, payment, transport, notes) and the transport price region, offered only
// with the Italian interface. Texts are kept exactly as typed. Reads the unit when built and
// writes it only when told. Borrows the prices session and the texts. UI thread only.
#include <QStringList>
#include <QWidget>

class CDAOCombo;
class CDBCmdBase;
class CEditH;
class CLanguage;
class COffer;
class QPlainTextEdit;

class CInfoOfferPage2 : public QWidget
{
    Q_OBJECT
public:
    CInfoOfferPage2(const COffer& unit, CDBCmdBase& prices, const CLanguage& texts,
                    const QString& interfaceLanguage, QWidget* parent = nullptr);

    void Store(COffer& unit) const;
    // The five terms shown, in the order of COffer::SetDefaultTerms, and showing others.
    QStringList Terms() const;
    void ShowTerms(const QStringList& terms);

private:
    CEditH* m_validity = nullptr;
    CEditH* m_warranty = nullptr;
    CEditH* m_delivery = nullptr;
    CEditH* m_payment = nullptr;
    CEditH* m_transport = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    CDAOCombo* m_region = nullptr;   // null when the interface language offers none
};
