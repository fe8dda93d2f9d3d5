#pragma once
// The offers of the open-offer page as a read-only table: year, number, customer, reference,
// date and the remote-lock mark (templates: year and customer only). Filled from the one list
// query (OfferListQuery); the keys and EXPORT states stay in the rows, out of sight.
// Borrows the texts for the header. UI thread only.
#include "offer/storage/OfferListQuery.h"
#include "offer/storage/OfferListRow.h"

#include <QAbstractTableModel>
#include <vector>

class CDBCmdBase;
class CLanguage;

class COfferListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Anno, Numero, Cliente, Riferimento, Data, Remote, ColumnCount };

    COfferListModel(const CLanguage& texts, bool templateMode, QObject* parent = nullptr);

    // Replaces the rows by those of `query`; on failure the list is empty and `error` says why.
    bool Load(CDBCmdBase& session, const OfferListQuery& query, QString& error);
    const OfferListRow* Row(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    Column ColumnAt(int column) const;
    QVariant Display(const OfferListRow& row, Column column) const;

    const CLanguage& m_texts;
    bool m_bTemplateMode;
    std::vector<OfferListRow> m_rows;
};
