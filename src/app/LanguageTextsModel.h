#pragma once
// The interface texts of language.db as an editable table: one row per Italian text with an id
// below 100000, in the order of group and id, with its Italian and English wording and, when a
// third language is chosen, its wording there (empty where that language lacks the id).
// Columns: group, id (both read-only; views hide them), Italiano, English[, the third language].
// An edited cell is stored at once, exactly as typed, into the language's table; a text for an
// id that the table lacks adds its row there.
// Owned by its view; borrows the session on language.db. UI thread only.
#include "platform/CDBCmdBase.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

class LanguageTextsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColGroup = 0, ColId = 1, ColItaliano = 2, ColEnglish = 3, ColThird = 4 };

    explicit LanguageTextsModel(CDBCmdBase& session, QObject* parent = nullptr);

    // Shows the texts for `language`: Italiano and English give two text columns, any other
    // language listed in LINGUAGGI a third. False, reported, when the language is not listed,
    // has no table or cannot be read: the model then keeps what it showed.
    bool Load(const QString& language);
    const QString& Language() const { return m_language; }
    int TextColumnCount() const { return static_cast<int>(m_tables.size()); }   // 2 or 3

    // The next text cell after `after` (row by row, wrapping round) that contains `text`,
    // ignoring case; invalid when none does.
    QModelIndex Find(const QString& text, const QModelIndex& after) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Stores the text; false (reported) when the database refuses it: the cell keeps its text.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    struct Row
    {
        int group = 0;
        int id = 0;
        QStringList texts;   // one per text column
    };

    bool ReadRows(const QStringList& tables, std::vector<Row>& rows) const;
    bool Store(const Row& row, int textColumn, const QString& text);

    CDBCmdBase& m_session;
    QString m_language;
    QStringList m_names;    // the text columns' languages
    QStringList m_tables;   // their tables, quoted
    std::vector<Row> m_rows;
};
