#include "ui/views/CDateEdit.h"

#include "ui/DateFieldText.h"

CDateEdit::CDateEdit(QWidget* parent) : CMaskEdit(parent)
{
    SetMask(MaskRules(QStringLiteral("00/00/0000"), QStringLiteral("__/__/____"), true));
}

void CDateEdit::SetDate(const QDate& date)
{
    SetMaskedText(DateFieldText::Format(date));
}

QDate CDateEdit::GetDate() const
{
    return DateFieldText::Parse(text());
}
