#pragma once
// The one-line descriptions of the humidifier sections in the printed offer (print language):
// what the humidifier is (the steam type; the pack's pump and depth; the nozzles with or without
// their pump), then its droplet separator ("with drop eliminator" and the separator's material).
// Reads the section only. UI thread.
#include <QStringList>

class CBaseSect;

class HumidifierShortText
{
public:
    static QStringList Steam(const CBaseSect& section, int type);
    static QStringList Pack(const CBaseSect& section);
    static QStringList Nozzles(const CBaseSect& section);
};
