#pragma once
// The offer information sheet shown before the unit is saved (mode 2: header and terms pages)
// or saved as a template (mode 4: the header page with the template fields). The pages write
// into the unit only when OK is pressed, all at once, so Cancel changes nothing. Enter moves
// to the next field instead of closing the sheet.
// Borrows the unit, the sessions and the texts; lives on the caller's stack. UI thread only.
#include <QDialog>

class CDatabases;
class CInfoOfferPage1;
class CInfoOfferPage2;
class CLanguage;
class COffer;
class QTabWidget;

class CInfoOfferSheet : public QDialog
{
    Q_OBJECT
public:
    enum Mode { SaveMode = 2, SaveTemplateMode = 4 };

    CInfoOfferSheet(COffer& unit, int mode, CDatabases& databases, const CLanguage& texts,
                    const QString& interfaceLanguage, QWidget* parent = nullptr);

    int Mode() const { return m_nMode; }
    CInfoOfferPage1* Page1() const { return m_page1; }
    CInfoOfferPage2* Page2() const { return m_page2; }   // null in the template save

public slots:
    // Writes every page into the unit and closes; a date that is no date keeps the sheet open.
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    COffer& m_unit;
    int m_nMode;
    const CLanguage& m_texts;
    QTabWidget* m_tabs = nullptr;
    CInfoOfferPage1* m_page1 = nullptr;
    CInfoOfferPage2* m_page2 = nullptr;
};
