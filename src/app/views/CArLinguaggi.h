#pragma once
// The page of the archive management sheet that edits the interface texts of language.db:
// the language list (LINGUAGGI), a find field with its Find button, and the grid of texts
// (Italiano, English and the chosen third language), edited in place and stored at once.
// Borrows the session on language.db and the interface texts. UI thread only.
#include "app/LanguageTextsModel.h"

#include <QWidget>

class CLanguage;
class QComboBox;
class QLineEdit;
class QTableView;

class CArLinguaggi : public QWidget
{
    Q_OBJECT
public:
    // Shows the texts for `language` (the interface language). When they cannot be read the
    // page is not ready and its sheet closes.
    CArLinguaggi(CDBCmdBase& session, const CLanguage& texts, const QString& language, QWidget* parent = nullptr);

    bool IsReady() const { return m_bReady; }

    // Selects the next cell holding the text of the find field.
    void FindNext();

private:
    void OnLanguageChanged(int item);
    void FitColumns();

    LanguageTextsModel m_model;
    QComboBox* m_languages = nullptr;
    QLineEdit* m_findText = nullptr;
    QTableView* m_grid = nullptr;
    bool m_bReady = false;
};
