#pragma once
// A cloud manager on the local Azurite server with the company's tables created, for a company
// (partition) of the test's own.
#include "exchange/CCloudManager.h"
#include "support/AzuriteAccount.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class CloudFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    // A small file standing for a zipped transfer file; its path.
    QString WriteFile(const QString& name, const QByteArray& content) const;
    QString Path(const QString& name) const;

    CCloudManager m_cloud;
    int m_company = 0;
    QTemporaryDir m_folder;
};
