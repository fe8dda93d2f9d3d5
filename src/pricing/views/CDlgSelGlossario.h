#pragma once
// The glossary picker. Pick mode lists the item descriptions; OK or a double click takes the
// current item (description, price with its cents, text). Maintenance mode also shows and
// edits descriptions and prices, deletes rows and edits item texts.
// The text of an item opens in the description editor (CDlgEditDesc): read-only in pick mode,
// where nothing is written back; in maintenance mode the text returned on OK is stored.
// Borrows the glossary session and the texts. UI thread only.
#include "pricing/CGlossaryModel.h"

#include <QDialog>

class CLanguage;
class QPushButton;
class QTableView;

class CDlgSelGlossario : public QDialog
{
    Q_OBJECT
public:
    CDlgSelGlossario(CDBCmdBase& glossary, const CLanguage& texts, bool editable, QWidget* parent = nullptr);

    // False when the glossary could not be read (reported): exec() then returns Rejected at once.
    bool IsReady() const { return m_bReady; }
    int exec() override;

    const QString& Descr() const { return m_strDescr; }
    const Currency& Price() const { return m_curPrice; }
    const QString& Text() const { return m_strText; }

public slots:
    void accept() override;

private:
    void BuildControls();
    void SetColumnWidths();
    int CurrentRow() const;
    void OnShowText();
    void OnDeleteRow();

    const CLanguage& m_texts;
    bool m_bEditable;
    bool m_bReady = false;
    CGlossaryModel m_model;
    QTableView* m_grid = nullptr;
    QPushButton* m_deleteRow = nullptr;
    QPushButton* m_showText = nullptr;
    QString m_strDescr;
    Currency m_curPrice;
    QString m_strText;
};
