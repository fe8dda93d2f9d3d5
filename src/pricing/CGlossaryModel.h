#pragma once
// The glossary as a table for the picker: description, price and text of each item, ordered by
// description. In maintenance mode the cells are editable and every edit is stored at once in
// GLOSSARIO with bound values: an emptied price stores 0, an emptied text stores null; a price
// that is not a number is refused. Rows can be deleted.
// Borrows the glossary session. UI thread only.
#include "pricing/GlossaryItem.h"

#include <QAbstractTableModel>
#include <vector>

class CDBCmdBase;

class CGlossaryModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Descrizione, Prezzo, Testo, ColumnCount };

    CGlossaryModel(CDBCmdBase& session, bool editable, QObject* parent = nullptr);

    // Reads the whole glossary; false and `error` when it cannot be read.
    bool Load(QString& error);
    const GlossaryItem* Item(int row) const;
    // Stores `rtf` as the text of `row`; false (reported) when the database refuses it.
    bool SetText(int row, const QString& rtf);
    bool DeleteRow(int row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // An edited price was not a number of zero or more; the cell keeps its value.
    void priceRefused();

public:
    static QString FormatPrice(const Currency& price);
    // A typed price: "12,75", "12.75", " 3 "; an empty text is 0. False when not a number.
    static bool ParsePrice(const QString& text, Currency& price);

private:
    bool Store(int row, const char* column, const QVariant& value);

    CDBCmdBase& m_session;
    bool m_bEditable;
    std::vector<GlossaryItem> m_items;
};
