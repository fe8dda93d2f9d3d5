#pragma once
// One sheet-metal part of LAMIERATI (99 in IDSEZIONE or IDMACCHINA stands for any kind or
// size), in the order section kind, [ORDER]. Null texts stay distinguishable from empty ones.
#include <QString>
#include <array>
#include <optional>

class DbQuery;

struct SheetPartRow
{
    static constexpr int kFormulas = 19;   // FORMULA1..FORMULA19 (columns 6-20 and 27-30)

    int IDLAMIERATO = 0;
    int IDSEZIONE = 0;
    int TIPOPARTE = 0;                     // 2 and 3: parts described by area, material, thickness
    QString NOME;
    int IDMACCHINA = 99;
    std::array<std::optional<QString>, kFormulas> FORMULA;
    std::optional<QString> MATERIALE;      // material formula
    double SPESSORE = -1.0;                // mm; -1 reads as 1.5
    std::optional<QString> CODPREZZO;
    int IDTESTO = -1;                      // text id of the name; below 1 the name is used
    QString UM;
    std::optional<QString> TESTO4;
    int ORDER = 0;
    double SFRIDO = 0.0;
    double MOLTIPLICATORE = 1.0;
    std::optional<double> PREZZOUNITARIO;
    std::optional<int> NUM5;
    // The side each flange bends to: letters P Q R S (P1 to P4) and A B C D (H1 to H4), each
    // with an optional number; a negative number bends that flange the other way.
    std::optional<QString> LATOPIEGHE;

    static QString SourceSql();
    static SheetPartRow Read(const DbQuery& q);
    // Gives every text of the row characters of its own (see OwnText).
    void OwnTexts();
};
