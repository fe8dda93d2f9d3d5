#include "offer/views/CDlgEditDesc.h"

#include "data/CLanguage.h"
#include "ui/views/CAutoRichEditCtrl.h"
#include "ui/views/CColourPicker.h"
#include "ui/views/CColourPopup.h"
#include "ui/views/CEditH.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

CDlgEditDesc::CDlgEditDesc(const CLanguage& texts, const QString& rtf, bool editable, QWidget* parent)
    : QDialog(parent), m_texts(texts), m_strRTF(rtf), m_bEditable(editable)
{
    setWindowTitle(texts.GetText(520070));
    m_edit = new CAutoRichEditCtrl(this);
    m_edit->setObjectName(QStringLiteral("editor"));
    if (!m_edit->SetRTF(rtf))
        m_edit->setPlainText(rtf);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    for (QPushButton* b : {buttons->button(QDialogButtonBox::Ok), buttons->button(QDialogButtonBox::Cancel)})
        b->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgEditDesc::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgEditDesc::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(BuildFormatBar());
    layout->addWidget(m_edit, 1);
    layout->addWidget(buttons);
    resize(620, 420);

    m_edit->setReadOnly(!editable);
    if (editable) {
        m_edit->SetFontName(m_strFontName);
        m_edit->SetFontSize(m_nFontSize);
    }
    m_edit->setFocus();
}

QHBoxLayout* CDlgEditDesc::BuildFormatBar()
{
    auto* bar = new QHBoxLayout;
    AddButton(bar, "bold", 520110, &CAutoRichEditCtrl::ToggleBold);
    AddButton(bar, "italic", 520120, &CAutoRichEditCtrl::ToggleItalic);
    AddButton(bar, "underline", 520130, &CAutoRichEditCtrl::ToggleUnderline);
    AddButton(bar, "alignLeft", 520140, &CAutoRichEditCtrl::SetParagraphLeft);
    AddButton(bar, "alignRight", 520150, &CAutoRichEditCtrl::SetParagraphRight);
    AddButton(bar, "alignCenter", 520160, &CAutoRichEditCtrl::SetParagraphCenter);
    AddButton(bar, "bullets", 520170, &CAutoRichEditCtrl::ToggleBullet);

    m_fontName = new QComboBox(this);
    m_fontName->setObjectName(QStringLiteral("fontName"));
    QStringList fonts;
    CAutoRichEditCtrl::GetSystemFonts(fonts);
    if (!fonts.contains(m_strFontName))
        fonts.prepend(m_strFontName);
    m_fontName->addItems(fonts);
    m_fontName->setCurrentText(m_strFontName);
    connect(m_fontName, &QComboBox::currentTextChanged, this, &CDlgEditDesc::OnFontName);

    m_fontSize = new CEditH(this);
    m_fontSize->setObjectName(QStringLiteral("fontSize"));
    m_fontSize->setValidator(new QIntValidator(1, 1638, m_fontSize));
    m_fontSize->setText(QString::number(m_nFontSize));
    m_fontSize->setMaximumWidth(60);

    m_colour = new CColourPicker(this);
    m_colour->setObjectName(QStringLiteral("colour"));
    m_colour->setToolTip(m_texts.GetText(520180));
    m_colour->SetColour(Qt::black);
    connect(m_colour, &CColourPicker::SelOk, this, &CDlgEditDesc::OnColourChosen);

    bar->addSpacing(12);
    bar->addWidget(new QLabel(m_texts.GetText(520080), this));
    bar->addWidget(m_fontName, 1);
    bar->addWidget(new QLabel(m_texts.GetText(520090), this));
    bar->addWidget(m_fontSize);
    bar->addWidget(m_colour);
    for (QWidget* w : {static_cast<QWidget*>(m_fontName), static_cast<QWidget*>(m_fontSize),
                       static_cast<QWidget*>(m_colour)})
        w->setEnabled(m_bEditable);
    return bar;
}

void CDlgEditDesc::AddButton(QHBoxLayout* bar, const char* name, int textId, void (CAutoRichEditCtrl::*action)())
{
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setText(m_texts.GetText(textId));
    button->setEnabled(m_bEditable);
    connect(button, &QToolButton::clicked, m_edit, action);
    connect(button, &QToolButton::clicked, m_edit, [edit = m_edit] { edit->setFocus(); });
    bar->addWidget(button);
}

void CDlgEditDesc::OnFontName()
{
    m_strFontName = m_fontName->currentText();
    m_edit->SetFontName(m_strFontName);
    m_edit->setFocus();
}

void CDlgEditDesc::OnFontSize()
{
    const int size = m_fontSize->text().toInt();
    if (size < 1)
        return;
    m_nFontSize = size;
    m_edit->SetFontSize(m_nFontSize);
    m_edit->setFocus();
}

void CDlgEditDesc::OnColourChosen()
{
    m_edit->SetColour(m_colour->GetColour());
    m_edit->setFocus();
}

void CDlgEditDesc::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (m_fontSize->hasFocus())
        OnFontSize();
    else
        focusNextChild();
}

void CDlgEditDesc::accept()
{
    m_strRTF = m_edit->GetRTF();
    QDialog::accept();
}
