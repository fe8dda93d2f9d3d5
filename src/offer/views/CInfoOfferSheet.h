#pragma once
// The offer information sheet shown before the unit is saved (mode 2: header and terms pages),
// saved as a template (mode 4: the header page with the template fields), printed (mode 1) or
// previewed (mode 3: header, terms and the print options; no file output in the preview). The pages write
// into the unit only when OK is pressed, all at once, so Cancel changes nothing. Enter moves
// to the next field instead of closing the sheet.
// Borrows the unit, the sessions and the texts; lives on the caller's stack. UI thread only.
#include "offer/PrintChoices.h"

#include <QDialog>
#include <functional>
#include <vector>

class CDatabases;
class CInfoOfferPage1;
class CInfoOfferPage2;
class CLanguage;
class COffer;
class CPrintOptionsBox;
class QTabWidget;

class CInfoOfferSheet : public QDialog
{
    Q_OBJECT
public:
    enum Mode { PrintMode = 1, SaveMode = 2, PreviewMode = 3, SaveTemplateMode = 4 };

    CInfoOfferSheet(COffer& unit, int mode, CDatabases& databases, const CLanguage& texts,
                    const QString& interfaceLanguage, QWidget* parent = nullptr);

    int Mode() const { return m_nMode; }
    CInfoOfferPage1* Page1() const { return m_page1; }
    CInfoOfferPage2* Page2() const { return m_page2; }   // null in the template save
    // The print options page of the print modes, started from `initial`; `languages` lists the
    // print languages, `pdf` and `rtf` whether those outputs are available.
    void AddPrintPage(const PrintChoices& initial, const QStringList& languages, bool pdf, bool rtf);
    // A further page built above this folder (the drawing page of the print mode); `store`
    // writes it into the unit with the other pages on OK.
    void AddPage(QWidget* page, const QString& title, std::function<void(COffer&)> store);
    // What the print options page holds (the initial choices when there is none).
    PrintChoices Choices() const;

public slots:
    // Writes every page into the unit and closes; a date that is no date keeps the sheet open.
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnPrintLanguageChanged(const QString& language, const QString& previous);

    COffer& m_unit;
    CDatabases& m_databases;
    int m_nMode;
    const CLanguage& m_texts;
    QTabWidget* m_tabs = nullptr;
    CInfoOfferPage1* m_page1 = nullptr;
    CInfoOfferPage2* m_page2 = nullptr;
    CPrintOptionsBox* m_print = nullptr;
    PrintChoices m_initialChoices;
    std::vector<std::function<void(COffer&)>> m_extraStores;
};
