#pragma once
// The date field (day/month/year, mask "00/00/0000"): days above 31 and months above 12
// cannot be typed, the "/" are typed by the field. Its text is always "dd/MM/yyyy" and is
// read back in that form, whatever the user's locale. UI thread only.
#include "ui/views/CMaskEdit.h"

#include <QDate>

class CDateEdit : public CMaskEdit
{
    Q_OBJECT
public:
    explicit CDateEdit(QWidget* parent = nullptr);

    // A null date empties the field.
    void SetDate(const QDate& date);
    // An invalid date when the text is empty, incomplete or impossible.
    QDate GetDate() const;
};
