#pragma once
// A fresh copy of the demo archive in a temporary folder, with its sessions open.
// Each test that touches a database makes its own, so no test sees another's writes.
#include "data/CDatabases.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class TestArchive
{
public:
    // Copies the built demo archive; with `open` the databases are opened as the program opens them.
    explicit TestArchive(bool open = true);
    ~TestArchive();

    bool IsReady() const { return m_ready; }
    QString Folder() const { return m_dir.path(); }
    QString File(const QString& database) const;
    CDatabases& Databases() { return *m_databases; }
    const QString& Error() const { return m_error; }
    // Writes the stored sample offer (db/sample/offerte/10_sample_offer.sql) into this copy's
    // offer database, as the program's demo archive holds it; the reason when a line fails,
    // else empty.
    QString StoreSampleOffer();

protected:
    // For archives that prepare more than the copy: not ready, for `error`.
    void SetFailed(const QString& error)
    {
        m_ready = false;
        m_error = error;
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CDatabases> m_databases;
    bool m_ready = false;
    QString m_error;
};
