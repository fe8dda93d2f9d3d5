#pragma once
// The units of one offer, in the order they were saved: reference, size, air flow and order
// number, read-only. Borrows the texts for the header. UI thread only.
#include "offer/storage/OfferUnitRow.h"

#include <QAbstractTableModel>
#include <vector>

class CDBCmdBase;
class CLanguage;

class COfferUnitListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Riferimento, Sigla, Portata, NComm, ColumnCount };

    explicit COfferUnitListModel(const CLanguage& texts, QObject* parent = nullptr);

    // Replaces the rows by the units of `idOffer` (none for -1); false and `error` on failure.
    bool Load(CDBCmdBase& session, qint64 idOffer, QString& error);
    void Clear();
    qint64 IdOffer() const { return m_nIdOffer; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const CLanguage& m_texts;
    qint64 m_nIdOffer = -1;
    std::vector<OfferUnitRow> m_rows;
};
