#pragma once
// A fresh demo archive in a temporary folder with open sessions on its catalogue, price and
// text databases; the start-up tables are reset before each test.
#include "data/CCatalogue.h"
#include "platform/CDBCmdBase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class CatalogueFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a statement on the catalogue or price database (before Load, to spoil the archive).
    void OnCatalogue(const QString& sql);
    void OnPrices(const QString& sql);
    // The text of `id` in the "Italiano" or "English" table; empty when there is none.
    QString Text(const QString& language, int id);
    // Loads a fresh CCatalogue from the sessions; problems go to `problems`.
    bool Load(QStringList& problems);

    QTemporaryDir m_dir;
    CDBCmdBase m_macchine{"macchine"};
    CDBCmdBase m_prezzi{"prezzi"};
    CDBCmdBase m_language{"language"};
    std::unique_ptr<CCatalogue> m_catalogue;
};
