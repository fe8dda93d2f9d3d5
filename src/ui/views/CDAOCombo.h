#pragma once
// A combo box whose items come from a query: each item shows the text of one or more columns
// of a row and keeps the row's key (the first column, m_nKeyColumn) as its data, so that an
// owner stores and restores a choice by key and reads further columns of the chosen row.
// Queries bind their values; a failed query is reported through the message sink.
// The rows of the last query stay with the control until the next one. UI thread only.
#include "ui/views/CFlatComboBox.h"

#include <QStringList>
#include <QVariant>
#include <vector>

class CDBCmdBase;

class CDAOCombo : public CFlatComboBox
{
    Q_OBJECT
public:
    explicit CDAOCombo(QWidget* parent = nullptr);

    // Only the first call counts; later ones keep the first session. False for a closed session.
    bool AttachDataSource(CDBCmdBase& session);
    bool IsAttached() const { return m_session != nullptr; }
    // Runs `sql` with its bound values; false (reported) when it fails, leaving no rows.
    bool OpenQuery(const QString& sql, const QVariantList& values = {});
    // Rebuilds the items from the rows: with no columns, the text column of each row; else each
    // listed (1-based) column with its format "prefix;suffix". Selects the first item.
    void FillFromRowset(const QList<int>& columns = {}, const QStringList& formats = {});

    // The text of a (1-based) column of a row; a subclass may change how values become texts.
    virtual QString GetColumnText(int column, const QVariantList& row) const;
    // The value of a column in the row of the selected key; -999.9 when nothing is selected,
    // no row has that key, the column does not exist or holds no number or text.
    QVariant GetSelectedColumnValue(int column) const;

    int SelectItemData(qint64 key);   // the index selected, -1 (and no selection) when none
    qint64 GetSelectedItemData() const;   // -1 when nothing is selected
    int SelectNumber(double value);
    void SelectStringOrSetText(const QString& text);
    QString GetSelectedText() const;

    int m_nKeyColumn = 1;
    int m_nTextColumn = 2;

    static constexpr double kNoValue = -999.9;

private:
    CDBCmdBase* m_session = nullptr;
    std::vector<QVariantList> m_rows;
};
