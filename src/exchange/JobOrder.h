#pragma once
// A job order as the production-order transfer writes it into the management database: the
// header values, and per unit its row with its bill of materials and structure components.
// Filled by the order command from the offer's selected units. Plain data.
#include <QString>
#include <vector>

struct JobOrderLine   // one bill-of-materials row of a unit
{
    QString description;    // "description;note;..." : the part before the first ";" names the article
    double quantity = 0.0;
    QString unit;           // unit of measure ("N.", "Kg", "Mq", "m", ...)
    double price = 0.0;
    QString articleCode;    // empty: the article is looked up by its description
    QString categoryCode;
};

struct JobOrderComponent   // one structure component of a unit
{
    QString code;
    QString description;
    QString unit;
    QString categoryCode;
    double price = 0.0;
    double quantity = 0.0;
    bool forceNew = false;  // a new article even when one with the code exists
};

struct JobOrderUnit
{
    int quantity = 1;       // units ordered (NMACCHINE)
    QString reference;
    QString model;          // the size designation
    double price = 0.0;
    QString orderCode;      // the order code given in the selection dialog
    int destination = 0;
    std::vector<JobOrderLine> bom;
    std::vector<JobOrderComponent> components;
};

struct JobOrder
{
    int year = 0;
    int number = 0;
    bool numberFromDatabase = true;   // the next free number is taken by the database
    QString customer;
    QString customerReference;
    QString user;
    std::vector<JobOrderUnit> units;
};

struct JobOrderResult
{
    qint64 header = -1;
    int number = 0;
    int newArticles = 0;
    int articlesWithoutCode = 0;
    int articlesWithoutCategory = 0;
};
