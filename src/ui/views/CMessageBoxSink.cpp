#include "ui/views/CMessageBoxSink.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

CMessageBoxSink::CMessageBoxSink() : m_interactive(!qEnvironmentVariableIsSet("OVU_NONINTERACTIVE")) {}

void CMessageBoxSink::Show(Level level, const QString& caption, const QString& text)
{
    const QString title = caption.isEmpty() ? QApplication::applicationName() : caption;
    if (!m_interactive) {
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
    const auto answer = QMessageBox::question(QApplication::activeWindow(), title, text,
                                              QMessageBox::Yes | QMessageBox::No,
                                              defaultAnswer ? QMessageBox::Yes : QMessageBox::No);
    return answer == QMessageBox::Yes;
}
