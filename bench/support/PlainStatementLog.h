#pragma once
// The reference side of the start-up benchmark's reads: the statements that the program's own
// sessions ran while recording (SQLite's statement trace, with the bound values written in),
// replayed on fresh plain connections to the same files, every row and column read into plain
// values.
#include <QSqlDatabase>
#include <string>
#include <utility>
#include <vector>

class PlainStatementLog
{
public:
    // Records what `db` (an open SQLite connection) runs until StopRecording.
    bool Record(const QSqlDatabase& db);
    void StopRecording();

    // Opens each file once and reads every row of every recorded statement; false on a
    // statement that fails.
    bool Replay() const;
    size_t Count() const { return m_statements.size(); }

private:
    std::vector<std::pair<std::string, std::string>> m_statements;   // file, SQL text
    std::vector<void*> m_recording;                                   // the traced connections
};
