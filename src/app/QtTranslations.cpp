/*
 * Maps a language name to a code and swaps the application's single Qt translator for the one that
 * code names. The old translator goes first, so English, an unknown name or a failed load all
 * leave none installed.
 */
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {
std::unique_ptr<QTranslator>& Installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}
} // namespace

QString QtTranslations::CodeOf(const QString& language)
{
    static const QList<std::pair<QString, QString>> kCodes{
        {QStringLiteral("Italiano"), QStringLiteral("it")}, {QStringLiteral("Deutsch"), QStringLiteral("de")},
        {QStringLiteral("Français"), QStringLiteral("fr")}, {QStringLiteral("Español"), QStringLiteral("es")}};
    for (const auto& [name, code] : kCodes)
        if (language.compare(name, Qt::CaseInsensitive) == 0)
            return code;
    return {};
}

bool QtTranslations::Install(const QString& language)
{
    // Removed before the lookup, so a change from Italiano to English does not leave Italian texts
    // behind.
    if (Installed()) {
        QCoreApplication::removeTranslator(Installed().get());
        Installed().reset();
    }
    const QString code = CodeOf(language);
    if (code.isEmpty())
        return true;   // Qt's own texts are English
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qWarning("Qt's texts in %s are not installed: its dialogs speak English", qUtf8Printable(language));
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    // The application does not own an installed translator, so this static pointer must keep it
    // alive.
    Installed() = std::move(translator);
    return true;
}
