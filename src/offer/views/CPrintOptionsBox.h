#pragma once
// The print options of the offer information sheet (print and preview) and of the whole-offer
// print dialog: the print language, prices, the psychrometric chart, the unit drawing, the
// price summary (whole offer only; "summary only" needs it) and the output to a PDF or an RTF
// file (one of the two; offered only where that output is available), and with the summary
// the three offer discounts it prints (given only when one is above 0). Reads and gives a
// file (one of the two; offered only where that output is available), and for one unit whether
// its coils print their geometry. Reads and gives a
// PrintChoices; changes nothing else. UI thread only.
#include "offer/PrintChoices.h"

#include <QGroupBox>
#include <array>

class CLanguage;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;

class CPrintOptionsBox : public QGroupBox
{
    Q_OBJECT
public:
    struct Offered
    {
        bool summary = false;   // the whole offer's price summary
        bool pdf = true;
        bool rtf = true;
        bool geometry = false;        // the unit's print option "Visualizza Geometria"
        bool geometryFixed = false;   // set and not to be cleared (a Eurovent unit)
    };

    CPrintOptionsBox(const PrintChoices& initial, const QStringList& languages, Offered offered,
                     const CLanguage& texts, QWidget* parent = nullptr);

    PrintChoices Choices() const;

signals:
    // The print language chosen now, and the one chosen before.
    void languageChanged(const QString& language, const QString& previous);

private:
    QCheckBox* AddCheck(const char* name, int textId, bool checked);
    void AddDiscounts(QFormLayout& form, const PrintChoices& initial);
    void EnableDiscounts(bool on);

    PrintChoices m_initial;
    Offered m_offered;
    QComboBox* m_language = nullptr;
    QCheckBox* m_prices = nullptr;
    QCheckBox* m_diagram = nullptr;
    QCheckBox* m_drawing = nullptr;
    QCheckBox* m_summary = nullptr;
    QCheckBox* m_summaryOnly = nullptr;
    QCheckBox* m_pdf = nullptr;
    QCheckBox* m_rtf = nullptr;
    std::array<QDoubleSpinBox*, 3> m_discounts{};
    QCheckBox* m_geometry = nullptr;
    QCheckBox* m_cadSheet = nullptr;
    QCheckBox* m_saveCadSheet = nullptr;
    const CLanguage& m_texts;
    QString m_shownLanguage;   // the language the combo showed last
};
