#pragma once
// Where the company's cloud storage is and how to sign for it: the storage account, its access
// key (base64, as the storage service hands it out) and the table and blob endpoints. Read
// from an INI file that only its owner may read; there is no built-in account or key. Secure
// transport is required except for an endpoint on the loopback interface (the local emulator).
// Plain value.
#include <QString>

struct CloudConfig
{
    QString account;
    QString key;                 // base64 access key; never logged or shown
    QString tableEndpoint;       // e.g. https://<account>.table.core.windows.net
    QString blobEndpoint;        // e.g. https://<account>.blob.core.windows.net
    int timeoutSeconds = 60;     // a transfer that stalls this long fails with "Connection timed out"
    int connectTimeoutSeconds = 10;
    int switchOffCode = 0;       // Options CLOUDACT equal to this switches the cloud off (0: none)

    // Reads `file` (keys account, key, table_endpoint, blob_endpoint, timeout_seconds,
    // connect_timeout_seconds, switch_off_code). False with `error` when the file is readable or
    // writable by others, names no account, or fails Validate(). `exists` tells a missing file.
    static bool Load(const QString& file, CloudConfig& out, bool& exists, QString& error);
    // The key decodes as base64, the endpoints are absolute http(s) addresses, and plain http is
    // used only towards the loopback interface. False with `error` otherwise.
    bool Validate(QString& error) const;
    static bool IsLoopbackHost(const QString& host);
};
