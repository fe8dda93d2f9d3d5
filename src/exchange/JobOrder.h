#pragma once
// The header of a job order as the production-order transfer writes it into the management
// database, and what the transfer reports back. The rows of the order are the job-order
// records (ord) of the sending unit. Filled by the order command. Plain data.
#include <QString>

struct JobOrder
{
    int year = 0;
    int number = 0;
    bool numberFromDatabase = true;   // the next free number is taken by the database
    QString customer;
    QString customerReference;
    QString user;
};

struct JobOrderResult
{
    qint64 header = -1;
    int number = 0;
    int newArticles = 0;
    int articlesWithoutCode = 0;
    int articlesWithoutCategory = 0;
};
