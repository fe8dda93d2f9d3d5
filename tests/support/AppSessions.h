#pragma once
// The program's own sessions (CDatabases::App(), which the unit's structure prices read) opened
// on a test archive for the lifetime of the object, and closed again after it.
#include <QString>

class TestArchive;

class AppSessions
{
public:
    explicit AppSessions(const TestArchive& archive);
    ~AppSessions();
    AppSessions(const AppSessions&) = delete;
    AppSessions& operator=(const AppSessions&) = delete;

    bool IsOpen() const { return m_open; }
    const QString& Error() const { return m_error; }

private:
    bool m_open = false;
    QString m_error;
};
