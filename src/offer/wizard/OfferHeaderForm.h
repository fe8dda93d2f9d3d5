#pragma once
// The values of the offer-header page of the start sheet: offer date, customer, place, the
// customer's reference, the person to the attention of, the supply conditions and the notes.
// The page edits one of these; it reaches the unit's header and terms only when the whole sheet
// is confirmed, so cancelling leaves the unit as it was. A plain value.
#include "offer/COfferteRigheRowAccessor.h"
#include "offer/COfferteRowAccessor.h"
#include "sizing/InputProblem.h"

#include <QDate>
#include <QString>
#include <optional>

struct OfferHeaderForm
{
    static constexpr const char* kDateFormat = "dd/MM/yyyy";
    static constexpr int kTextDateInvalid = 265001;

    QString date;          // as typed, kDateFormat
    QString cliente;
    QString localita;
    QString riferimento;   // the customer's reference of the offer
    QString attenzione;
    QString validita;
    QString garanzia;
    QString consegna;
    QString pagamento;
    QString trasporto;
    QString trans;         // the transport region's text, "" when none is chosen
    QString note;

    // The page's values for a unit: its header and terms, the date of `today`.
    static OfferHeaderForm From(const COfferteRowAccessor& header, const COfferteRigheRowAccessor& row,
                                const QDate& today);
    // The date must be a real date in kDateFormat.
    std::optional<InputProblem> Check() const;
    // Writes every field into the header and the terms; call after Check accepted the form.
    void StoreInto(COfferteRowAccessor& header, COfferteRigheRowAccessor& row) const;
};
