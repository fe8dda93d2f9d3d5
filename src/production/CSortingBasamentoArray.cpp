#include "production/CSortingBasamentoArray.h"

#include <algorithm>

void CSortingBasamentoArray::Sort()
{
    std::vector<size_t> places;
    std::vector<BasamentoInfo> crossPieces;
    for (size_t i = 0; i < size(); ++i) {
        if ((*this)[i].Traverso) {
            places.push_back(i);
            crossPieces.push_back((*this)[i]);
        }
    }
    std::stable_sort(crossPieces.begin(), crossPieces.end(), [](const BasamentoInfo& a, const BasamentoInfo& b) {
        return a.Quota1 != b.Quota1 ? a.Quota1 < b.Quota1 : a.Quota2 < b.Quota2;
    });
    for (size_t k = 0; k < places.size(); ++k)
        (*this)[places[k]] = crossPieces[k];
}

void CSortingBasamentoArray::BuildModuleList(const std::vector<infoBasamento>& pieces)
{
    clear();
    for (const infoBasamento& piece : pieces)
        push_back(BasamentoInfo::FromPiece(piece, piece.Num1));
    Sort();
}

void CSortingBasamentoArray::AddMerged(const BasamentoInfo& piece, short module)
{
    if (piece.Lunghezza <= 0.0)
        return;
    for (BasamentoInfo& listed : *this) {
        if (!listed.SamePiece(piece))
            continue;
        listed.Numero += piece.Numero;
        auto entry = std::find_if(listed.Moduli.begin(), listed.Moduli.end(),
                                  [module](const profModulo& m) { return m.Modulo == module; });
        if (entry != listed.Moduli.end())
            ++entry->Quantita;
        else
            listed.Moduli.push_back({module, 1, -1, -1});
        return;
    }
    BasamentoInfo added = piece;
    added.Moduli = {{module, static_cast<short>(piece.Numero), -1, -1}};
    push_back(added);
}
