#pragma once
// The description editor: a rich text (RTF) given by the caller, edited with bold, italic,
// underline, alignment, bullets, font, size and colour, and returned as RTF on OK. Read-only
// when the caller says so. Enter applies a typed size in the size field and otherwise moves
// to the next control (the editor itself takes Enter as a new paragraph).
// Borrows the texts. UI thread only.
#include <QDialog>

class CAutoRichEditCtrl;
class CColourPicker;
class CEditH;
class CLanguage;
class QComboBox;
class QHBoxLayout;

class CDlgEditDesc : public QDialog
{
    Q_OBJECT
public:
    CDlgEditDesc(const CLanguage& texts, const QString& rtf, bool editable, QWidget* parent = nullptr);

    const QString& RTF() const { return m_strRTF; }

public slots:
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QHBoxLayout* BuildFormatBar();
    void AddButton(QHBoxLayout* bar, const char* name, int textId, void (CAutoRichEditCtrl::*action)());
    void OnFontName();
    void OnFontSize();
    void OnColourChosen();

    const CLanguage& m_texts;
    QString m_strRTF;
    bool m_bEditable;
    QString m_strFontName = QStringLiteral("Times New Roman");
    int m_nFontSize = 12;                       // points
    CAutoRichEditCtrl* m_edit = nullptr;
    QComboBox* m_fontName = nullptr;
    CEditH* m_fontSize = nullptr;
    CColourPicker* m_colour = nullptr;
};
