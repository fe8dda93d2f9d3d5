/*
 * Puts messages and questions to the user, or answers without a box when the program runs
 * unattended. The mode is fixed in the constructor and tested by every public call before a box is
 * opened. Both kinds of question share AskBox, which relabels the buttons and returns the one
 * chosen, and the callers translate that into their own answer type.
 */
#include "ui/views/CMessageBoxSink.h"

#include "data/CLanguage.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace {

constexpr int kTextYes = 195117;
constexpr int kTextNo = 195118;
constexpr int kTextCancel = 195106;

// A question box whose buttons speak the interface language ("Sì", "No", "Annulla").
QMessageBox::StandardButton AskBox(const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::Question, title, text, buttons, QApplication::activeWindow());
    box.setDefaultButton(defaultButton);
    // button() returns null for a button the box lacks, so a yes/no question skips Cancel. An
    // empty translation leaves Qt's own label in place.
    for (const auto& [button, id] : {std::pair{QMessageBox::Yes, kTextYes}, std::pair{QMessageBox::No, kTextNo},
                                     std::pair{QMessageBox::Cancel, kTextCancel}})
        if (QAbstractButton* shown = box.button(button); shown && !g_Language.GetText(id).isEmpty())
            shown->setText(g_Language.GetText(id));
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

// Only the variable's presence counts: an empty value or "0" also turns the boxes off.
CMessageBoxSink::CMessageBoxSink() : m_interactive(!qEnvironmentVariableIsSet("OVU_NONINTERACTIVE")) {}

void CMessageBoxSink::Show(Level level, const QString& caption, const QString& text)
{
    const QString title = caption.isEmpty() ? QApplication::applicationName() : caption;
    if (!m_interactive) {
        // The level is not printed, so errors and plain information look alike here.
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        return;
    }
    QWidget* owner = QApplication::activeWindow();
    switch (level) {
    case Level::Info: QMessageBox::information(owner, title, text); break;
    case Level::Warning: QMessageBox::warning(owner, title, text); break;
    case Level::Error: QMessageBox::critical(owner, title, text); break;
    }
}

bool CMessageBoxSink::Ask(const QString& caption, const QString& text, bool defaultAnswer)
{
    const QString title = caption.isEmpty() ? QApplication::applicationName() : caption;
    if (!m_interactive) {
        std::fprintf(stderr, "%s: %s -> %s\n", qPrintable(title), qPrintable(text), defaultAnswer ? "yes" : "no");
        return defaultAnswer;
    }
    // Escape counts as No, since Qt takes the only button with the No role as the escape button.
    return AskBox(title, text, QMessageBox::Yes | QMessageBox::No, defaultAnswer ? QMessageBox::Yes : QMessageBox::No) ==
           QMessageBox::Yes;
}

MessageSink::Choice CMessageBoxSink::AskYesNoCancel(const QString& caption, const QString& text, Choice defaultChoice)
{
    const QString title = caption.isEmpty() ? QApplication::applicationName() : caption;
    // Indexed by the numeric value of Choice, as is names below, so both must keep the enum's
    // order: a default with value 2 picks Cancel and prints "cancel".
    static const QMessageBox::StandardButton buttons[] = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    if (!m_interactive) {
        static const char* const names[] = {"yes", "no", "cancel"};
        std::fprintf(stderr, "%s: %s -> %s\n", qPrintable(title), qPrintable(text), names[static_cast<int>(defaultChoice)]);
        return defaultChoice;
    }
    const auto answer = AskBox(title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                               buttons[static_cast<int>(defaultChoice)]);
    if (answer == QMessageBox::Yes)
        return Choice::Yes;
    // Whatever is neither Yes nor No becomes Cancel, including a box closed with Escape.
    return answer == QMessageBox::No ? Choice::No : Choice::Cancel;
}
