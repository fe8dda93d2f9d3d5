#pragma once
// Makes `locale` the default QLocale for its lifetime and brings the previous default back when
// it ends: numbers formatted meanwhile through QLocale() take that language's separators (a
// document printed in Italian while the interface speaks English). UI thread.
#include <QLocale>

class ScopedDefaultLocale
{
public:
    explicit ScopedDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedDefaultLocale() { QLocale::setDefault(m_previous); }
    ScopedDefaultLocale(const ScopedDefaultLocale&) = delete;
    ScopedDefaultLocale& operator=(const ScopedDefaultLocale&) = delete;

private:
    const QLocale m_previous;   // taken before the constructor's body sets the new default
};
