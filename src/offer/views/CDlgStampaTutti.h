#pragma once
// The dialog before the whole offer is printed: the print options with the price summary
// (CPrintOptionsBox). It changes nothing itself; the caller reads Choices() after OK.
// UI thread only.
#include "offer/PrintChoices.h"

#include <QDialog>

class CLanguage;
class CPrintOptionsBox;

class CDlgStampaTutti : public QDialog
{
    Q_OBJECT
public:
    CDlgStampaTutti(const PrintChoices& initial, const QStringList& languages, bool pdf, bool rtf,
                    const CLanguage& texts, QWidget* parent = nullptr);

    PrintChoices Choices() const;

private:
    CPrintOptionsBox* m_box = nullptr;
};
