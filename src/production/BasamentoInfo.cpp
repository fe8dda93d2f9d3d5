#include "production/BasamentoInfo.h"

#include <algorithm>

BasamentoInfo BasamentoInfo::FromPiece(const infoBasamento& piece, int num1)
{
    BasamentoInfo info;
    info.Lunghezza = piece.Lunghezza;
    info.Numero = piece.Numero;
    info.Num1 = num1;
    info.Fattore = piece.Fattore;
    info.Materiale = piece.Materiale;
    info.Classe = piece.Classe;
    info.Traverso = piece.Traverso;
    info.Trasversale = piece.Trasversale;
    info.Posizione = piece.Posizione;
    info.Pos2 = piece.Pos2;
    info.Num2 = piece.Num2;
    info.Quota1 = piece.Quota1;
    info.Quota2 = piece.Quota2;
    info.Estremo = piece.Estremo;
    info.Testo1 = piece.Testo1;
    info.Testo2 = piece.Testo2;
    info.Testo3 = piece.Testo3;
    info.Testo4 = piece.Testo4;
    return info;
}

bool BasamentoInfo::SamePiece(const BasamentoInfo& other) const
{
    if (Lunghezza != other.Lunghezza || Num1 != other.Num1 || Fattore != other.Fattore ||
        Traverso != other.Traverso || Trasversale != other.Trasversale)
        return false;
    std::vector<int> mine = Indici;
    std::vector<int> theirs = other.Indici;
    std::sort(mine.begin(), mine.end());
    std::sort(theirs.begin(), theirs.end());
    mine.erase(std::unique(mine.begin(), mine.end()), mine.end());
    theirs.erase(std::unique(theirs.begin(), theirs.end()), theirs.end());
    return mine == theirs;
}
