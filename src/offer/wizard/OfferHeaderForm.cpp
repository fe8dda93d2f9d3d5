#include "offer/wizard/OfferHeaderForm.h"

#include <QDateTime>

namespace {

QDate ParseDate(const QString& text)
{
    return QDate::fromString(text.trimmed(), QString::fromLatin1(OfferHeaderForm::kDateFormat));
}

} // namespace

OfferHeaderForm OfferHeaderForm::From(const COfferteRowAccessor& header, const COfferteRigheRowAccessor& row,
                                      const QDate& today)
{
    OfferHeaderForm form;
    form.date = today.toString(QString::fromLatin1(kDateFormat));
    form.cliente = header.Cliente;
    form.localita = header.LOCALITA;
    form.riferimento = header.Riferimento;
    form.attenzione = header.Attenzione;
    form.validita = row.Validita;
    form.garanzia = row.Garanzia;
    form.consegna = row.Consegna;
    form.pagamento = row.Pagamento;
    form.trasporto = row.Trasporto;
    form.trans = row.Trans.value_or(QString());
    form.note = row.Note.value_or(QString());
    return form;
}

std::optional<InputProblem> OfferHeaderForm::Check() const
{
    if (!ParseDate(date).isValid())
        return InputProblem{QStringLiteral("DataOfferta"), kTextDateInvalid};
    return std::nullopt;
}

void OfferHeaderForm::StoreInto(COfferteRowAccessor& header, COfferteRigheRowAccessor& row) const
{
    header.DataOfferta = QDateTime(ParseDate(date), QTime(0, 0));
    header.Cliente = cliente;
    header.LOCALITA = localita;
    header.Riferimento = riferimento;
    header.Attenzione = attenzione;
    row.Validita = validita;
    row.Garanzia = garanzia;
    row.Consegna = consegna;
    row.Pagamento = pagamento;
    row.Trasporto = trasporto;
    row.Trans = trans;
    row.Note = note;
}
