#pragma once
// "Richiesta inserimento ordine": before a job order is written the user confirms its year and
// number, the destination, which units of the offer go into it, and may give each ticked unit
// its own order code; a unit without a code of its own is offered the fixed order-code prefix
// (OrderCode). OK writes the ticks and codes into the offer's unit list (a code typed
// for a unit left unticked is not kept). Borrows the unit list; UI thread.
#include "offer/RigheOffertaS.h"

#include <QDialog>
#include <utility>
#include <vector>

class QComboBox;
class QLineEdit;
class CGenGridWnd;

class CDlgCommessa : public QDialog
{
    Q_OBJECT
public:
    enum Column { kTick, kNumber, kReference, kSize, kKey, kOrderCode, kColumns };

    // `idOffer`: the offer's key; `destinations`: key and text of each destination;
    // `offerDestination` the offer's own.
    CDlgCommessa(std::vector<RigheOffertaS>& units, int idOffer, const QString& offerNumber, int offerYear, int year,
                 int number, const std::vector<std::pair<int, QString>>& destinations, int offerDestination,
                 QWidget* parent = nullptr);

    int Year() const { return m_nYear; }
    int Number() const { return m_nNumber; }
    int Destination() const { return m_nDestination; }

public slots:
    void accept() override;
    void OnSelectAll();
    void OnDeselectAll();

private:
    void SetTicked(int row, bool ticked);

    std::vector<RigheOffertaS>& m_units;
    int m_nYear;
    int m_nNumber;
    int m_nDestination = -1;
    QLineEdit* m_year = nullptr;
    QLineEdit* m_number = nullptr;
    QComboBox* m_destination = nullptr;
    CGenGridWnd* m_grid = nullptr;   // the grids' common base: standard font, find, sort by header
};
