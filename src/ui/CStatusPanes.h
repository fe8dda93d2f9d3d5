#pragma once
// The texts of the status bar's three indicator panes: the customer of the offer, the user
// name and the offer id ("%d", empty while the offer has none, id -1). The frame's labels
// follow Changed. UI thread only.
#include <QObject>
#include <QString>

class CStatusPanes : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void SetCustomer(const QString& customer);
    void SetUserName(const QString& userName);
    void SetOfferId(int offerId);

    // The text of indicator `indicator` (ID_INDICATOR_*); empty for any other id.
    QString Text(int indicator) const;

signals:
    void Changed();

private:
    QString m_strCustomer;
    QString m_strUserName;
    int m_nOfferId = -1;
};
