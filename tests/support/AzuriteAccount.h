#pragma once
// The local Azurite server that the test command starts (OVU_TEST_AZURITE_BLOB and
// OVU_TEST_AZURITE_TABLE) and its published development account "devstoreaccount1", whose key
// Azurite documents for every installation. Tests that use it carry "Azurite" in their names
// and skip when the server is not there. Each test takes a company (partition) of its own, so
// test programs running side by side never see each other's entities.
#include "platform/cloud/CloudConfig.h"

#include <QString>

namespace AzuriteAccount {

bool Available();
// The development account on the local server; `timeoutSeconds` bounds a stalled transfer.
CloudConfig Config(int timeoutSeconds = 20);
// A company number no other test of this run uses.
int UniqueCompany();
// Writes Config() as an owner-only configuration file into `folder`; its path.
QString WriteConfigFile(const QString& folder);

} // namespace AzuriteAccount

// Skips the current test when no Azurite server was started.
#define SKIP_WITHOUT_AZURITE()                                                                                          \
    do {                                                                                                               \
        if (!AzuriteAccount::Available())                                                                              \
            GTEST_SKIP() << "no Azurite test server (OVU_TEST_AZURITE_BLOB, OVU_TEST_AZURITE_TABLE)";                   \
    } while (false)
