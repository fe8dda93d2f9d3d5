#pragma once
// One agency (branch) of the company as its entity in the cloud table of branches holds it:
// the key (agency code + company partition), its contact texts and its price factors. Plain
// value; a reset record has empty texts, number -1 and zero factors.
#include <QString>

struct RemoteBranchInfo
{
    QString key;
    QString cliente, cognome, nome, ditta, professione, via, telefono, cap, cellulare, citta, provincia, fax, email,
        stato;
    int number = -1;
    QString agency;
    int iddistributore = 0;
    double KFactor = 0.0;
    double Discount = 0.0;
};
