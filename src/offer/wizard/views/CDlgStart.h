#pragma once
// The start sheet: a new offer (the offer-header page, then the unit-size page) or a further
// unit of the open offer (the unit-size page alone). The pages edit forms of their own; only
// OK on the last page, with every page's values accepted, puts them into the document's unit,
// so Cancel leaves the unit and its header exactly as they were. A template unit picked on the
// size page gives the sized unit the template's sections. The frame's File New command calls
// RunNewOffer, its new-unit command RunFurtherUnit. A modal dialog; borrows the document, the
// sessions and the texts.
#include "offer/wizard/OfferHeaderForm.h"
#include "offer/wizard/StartSizeForm.h"

#include <QDialog>

class CDatabases;
class CDlgStartPage2;
class CDlgStartPage3;
class CLanguage;
class IOvuDocument;
class QListWidget;
class QStackedWidget;

class CDlgStart : public QDialog
{
    Q_OBJECT
public:
    enum Mode { kNewOffer = 0, kFurtherUnit = 2 };
    enum Result { kCancelled = 0, kOfferStarted = 1, kUnitSized = 3 };

    CDlgStart(IOvuDocument& doc, CDatabases& databases, const CLanguage& texts, int mode, QWidget* parent = nullptr);

    // Shows the sheet on the program's sessions and texts; returns the Result.
    static int Run(IOvuDocument& doc, int mode, QWidget* parent);
    // The same on `databases`.
    static int Run(IOvuDocument& doc, CDatabases& databases, int mode, QWidget* parent);
    // File New: true when a new offer was started (header and size in the document's unit).
    static bool RunNewOffer(IOvuDocument& doc, QWidget* parent) { return Run(doc, kNewOffer, parent) == kOfferStarted; }
    // The new unit of the open offer: true when the document's unit was emptied and sized anew.
    static bool RunFurtherUnit(IOvuDocument& doc, QWidget* parent) { return Run(doc, kFurtherUnit, parent) == kUnitSized; }

    // Reads the catalogue sizes and the transport regions; false (shown) without the sizes.
    bool Open();
    int Result() const { return m_nResult; }
    // The sheet's OK: from the header page on to the size page; on the size page the check of
    // every page and, when all accept, the commit into the document's unit.
    void OnOK();

    CDlgStartPage3* HeaderPage() const { return m_pageHeader; }
    CDlgStartPage2* SizePage() const { return m_pageSize; }
    bool IsOnSizePage() const;

private:
    void AddPage(QWidget* page, int textId);
    bool AcceptHeader();
    bool Commit();

    IOvuDocument& m_doc;
    CDatabases& m_databases;
    const CLanguage& m_texts;
    const int m_nMode;
    int m_nResult = kCancelled;
    OfferHeaderForm m_header;
    StartSizeForm m_size;
    QListWidget* m_nav = nullptr;
    QStackedWidget* m_pages = nullptr;
    CDlgStartPage3* m_pageHeader = nullptr;
    CDlgStartPage2* m_pageSize = nullptr;
};
