#include "exchange/CJobOrderTransfer.h"

#include "platform/CDBCmdBase.h"
#include "platform/NumberUtil.h"
#include "platform/TextUtil.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace {

constexpr int kCustomerLength = 50;
constexpr int kDeliveryDays = 15;
constexpr int kStructureComponent = 3;   // COMPONENTESTD of a structure component's row
constexpr int kStandardMaterial = 1;
constexpr int kOrderedMaterial = 2;      // a category whose articles are ordered for the job
constexpr int kToOrder = -1;
constexpr int kActiveRow = -1;

// The description and the note of a bill-of-materials text "description;note;...".
void SplitDescription(const QString& text, QString& description, QString& note)
{
    const QStringList parts = text.split(u';');
    description = parts.value(0);
    note = parts.size() > 1 ? parts[1] : QString();
}

// The description an article is looked up by: the text before its first ";", unless the text
// starts with one (an empty description would find any article without one).
QString LookupDescription(const QString& text)
{
    const qsizetype cut = text.indexOf(u';');
    return cut > 0 ? text.left(cut) : text;
}

// Delivery is asked for and agreed a fixed number of days after the order is written.
QDate DeliveryDate() { return QDate::currentDate().addDays(kDeliveryDays); }

QString WithoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

} // namespace

bool CJobOrderTransfer::InstallSchema(CDBCmdBase& management, const QString& scriptFile, QString& error)
{
    QFile file(scriptFile);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1 cannot be read: %2").arg(scriptFile, file.errorString());
        return false;
    }
    // The script holds function bodies with ";": it runs as one simple query.
    QSqlQuery query(management.Database());
    if (!query.exec(QString::fromUtf8(file.readAll()))) {
        error = query.lastError().text();
        return false;
    }
    return true;
}

int CJobOrderTransfer::PriceUnitCode(const QString& unit)
{
    static const QStringList weight = {"KG", "Kg.", "kg", "Kg"};
    static const QStringList pieces = {"N.", "NR"};
    static const QStringList area = {"Mq", "mq", "MQ"};
    static const QStringList length = {"m", "MT", "ML"};
    if (weight.contains(unit))
        return 1;
    if (pieces.contains(unit))
        return 2;
    if (area.contains(unit))
        return 3;
    if (length.contains(unit))
        return 4;
    return 0;
}

int CJobOrderTransfer::ProposeNumber(int year, QString& error)
{
    DbQuery q;
    if (!m_db.OpenQuery(q, QStringLiteral("SELECT ovu_proposta_commessa(?)"), {year}) || q.IsEOF()) {
        error = m_db.LastError();
        return -1;
    }
    return q.GetInt(1);
}

qint64 CJobOrderTransfer::FindHeader(int year, int number, QString& error)
{
    DbQuery q;
    if (!m_db.OpenQuery(q, QStringLiteral("SELECT idcommessa FROM dbo_comtesta WHERE anno = ? AND commessa = ?"),
                        {year, number})) {
        error = m_db.LastError();
        return -1;
    }
    return q.IsEOF() ? 0 : q.GetInt64(1);
}

bool CJobOrderTransfer::Transfer(const JobOrder& order, const std::vector<ord>& records, qint64 existingHeader,
                                 JobOrderResult& result, QString& error)
{
    result = JobOrderResult{};
    m_error.clear();
    if (!m_db.BeginTransaction()) {
        error = m_db.LastError();
        return false;
    }
    if (WriteAll(order, records, existingHeader, result) && m_db.CommitTransaction())
        return true;
    error = m_error.isEmpty() ? m_db.LastError() : m_error;
    if (m_db.InTransaction())
        m_db.AbortTransaction();
    result.header = -1;
    return false;
}

bool CJobOrderTransfer::WriteAll(const JobOrder& order, const std::vector<ord>& records, qint64 existingHeader,
                                 JobOrderResult& result)
{
    result.header = existingHeader > 0 ? existingHeader : InsertHeader(order, result);
    if (result.header <= 0)
        return false;
    if (existingHeader > 0)
        result.number = order.number;
    for (const ord& record : records)
        if (!InsertRow(record, result.header, result))
            return false;
    return RunProcedures(result.header);
}

qint64 CJobOrderTransfer::InsertHeader(const JobOrder& order, JobOrderResult& result)
{
    result.number = order.number;
    if (order.numberFromDatabase) {
        DbQuery q;
        if (!m_db.OpenQuery(q, QStringLiteral("SELECT ovu_prossima_commessa(?)"), {order.year}) || q.IsEOF())
            return -1;
        result.number = q.GetInt(1);
    }
    return m_db.InsertAndGetMaxId(
        QStringLiteral("INSERT INTO dbo_comtesta (anno, commessa, cliente, compilatoil, compilatoda, rifcliente, "
                       "idagenzia, lavora) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {order.year, result.number, NotNullText(order.customer.left(kCustomerLength)), QDateTime::currentDateTime(),
         NotNullText(order.user), NotNullText(order.customerReference), 0, -1},
        QStringLiteral("idcommessa"));
}

bool CJobOrderTransfer::InsertRow(const ord& record, qint64 header, JobOrderResult& result)
{
    const qint64 row = m_db.InsertAndGetMaxId(
        QStringLiteral("INSERT INTO dbo_comrighe (qta, riferimento, modello, idcommessa, val, datains, commessariga, "
                       "attivaf, terzista) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {record.Qta, NotNullText(record.Riferimento), NotNullText(record.Modello), header,
         CurrencyToDouble(record.Prezzo), QDateTime::currentDateTime(), NotNullText(record.NComm), kActiveRow,
         record.IDTerzista},
        QStringLiteral("idcomm23"));
    if (row <= 0)
        return false;
    for (const infoCompStrut& component : record.Componenti)
        if (component.Qta > 0.0 && !InsertComponent(component, row, header, result))
            return false;
    for (const elemdistbase& line : record.Righe)
        if (line.Qta != 0.0 && !InsertLine(line, row, header, result))
            return false;
    return true;
}

bool CJobOrderTransfer::InsertComponent(const infoCompStrut& component, qint64 row, qint64 header,
                                        JobOrderResult& result)
{
    int category = 0;
    const qint64 article = ArticleForComponent(component, category, result);
    return article > 0 &&
           m_db.InsertAndGetMaxId(
               QStringLiteral("INSERT INTO dbo_dbase (componentestd, idcategoria, idarticolo, qtarichiesta, idcomm23, "
                              "idcommessa, consegnarichiesta, consegnaconcordata, prezzocompnostd) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {kStructureComponent, category, article, component.Qta, row, header, DeliveryDate(), DeliveryDate(),
                CurrencyToDouble(component.Prezzo)},
               QStringLiteral("indice")) > 0;
}

bool CJobOrderTransfer::InsertLine(const elemdistbase& line, qint64 row, qint64 header, JobOrderResult& result)
{
    int category = 0;
    const qint64 article = ArticleForLine(line, category, result);
    if (article <= 0)
        return false;
    const int standard = category == 0 ? kStandardMaterial : CategoryStandard(category);
    return standard >= 0 &&
           m_db.InsertAndGetMaxId(
               QStringLiteral("INSERT INTO dbo_dbase (componentestd, idcategoria, idarticolo, qtarichiesta, idcomm23, "
                              "idcommessa, daordinare, prezzocompnostd, consegnarichiesta, consegnaconcordata) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {standard, category, article, line.Qta, row, header,
                category != 0 && standard == kOrderedMaterial ? kToOrder : 0, CurrencyToDouble(line.Prezzo),
                DeliveryDate(), DeliveryDate()},
               QStringLiteral("indice")) > 0;
}

// A structure component carries no unit of measure and no category: a new article gets neither.
qint64 CJobOrderTransfer::ArticleForComponent(const infoCompStrut& component, int& category, JobOrderResult& result)
{
    const QString code = WithoutTrailingBlanks(component.Codice);
    DbQuery q;
    if (!m_db.OpenQuery(q, QStringLiteral("SELECT idarticolo, idcategoria FROM dbo_articolo WHERE codiceint = ?"), {code}))
        return -1;
    if (!q.IsEOF() && !code.isEmpty() && !component.Flag) {
        category = q.GetInt(2);
        return q.GetInt64(1);
    }
    ++result.newArticles;
    category = 0;
    return InsertArticle(code, component.Descr, 0, QString(), CurrencyToDouble(component.Prezzo), QString());
}

qint64 CJobOrderTransfer::ArticleForLine(const elemdistbase& line, int& category, JobOrderResult& result)
{
    QString description;
    QString note;
    const QString text = WithoutTrailingBlanks(line.Descr);
    SplitDescription(text, description, note);
    const QString code = WithoutTrailingBlanks(line.CodArt);
    DbQuery q;
    const bool byCode = !code.isEmpty();
    if (!m_db.OpenQuery(q,
                        byCode ? QStringLiteral("SELECT codiceint, idarticolo, idcategoria FROM dbo_articolo WHERE codiceint = ?")
                               : QStringLiteral("SELECT codiceint, idarticolo, idcategoria FROM dbo_articolo WHERE descr = ?"),
                        {byCode ? code : LookupDescription(text)}))
        return -1;
    if (!q.IsEOF()) {
        const qint64 article = q.GetInt64(2);
        category = q.GetInt(3);
        if (q.GetString(1).isEmpty())
            ++result.articlesWithoutCode;
        if (!m_db.ExecuteSQL(QStringLiteral("UPDATE dbo_articolo SET note = ? WHERE idarticolo = ?"),
                             {NotNullText(note), article}))
            return -1;
        return article;
    }
    ++result.newArticles;
    category = 0;
    if (line.CodCategoria.isEmpty() || !FindCategory(line.CodCategoria, category)) {
        if (!m_error.isEmpty())
            return -1;
        ++result.articlesWithoutCategory;
    }
    return InsertArticle(code, description, category, line.UM, CurrencyToDouble(line.Prezzo), note);
}

qint64 CJobOrderTransfer::InsertArticle(const QString& code, const QString& description, int category,
                                        const QString& unit, double price, const QString& note)
{
    return m_db.InsertAndGetMaxId(
        QStringLiteral("INSERT INTO dbo_articolo (codiceint, descr, idcategoria, idcategoria2, qtascorta, unitaprezzo, "
                       "codforstd, inseritogest, prezzo, note) VALUES (?, ?, ?, 0, 0, ?, 0, 0, ?, ?)"),
        {NotNullText(code), NotNullText(description), category, PriceUnitCode(unit), price, NotNullText(note)},
        QStringLiteral("idarticolo"));
}

bool CJobOrderTransfer::FindCategory(const QString& code, int& category)
{
    DbQuery q;
    if (!m_db.OpenQuery(q, QStringLiteral("SELECT idcategoria FROM dbo_categoria WHERE codcat = ?"), {code})) {
        m_error = m_db.LastError();
        return false;
    }
    if (q.IsEOF())
        return false;
    category = q.GetInt(1);
    return true;
}

int CJobOrderTransfer::CategoryStandard(int category)
{
    DbQuery q;
    if (!m_db.OpenQuery(q, QStringLiteral("SELECT standard FROM dbo_categoria WHERE idcategoria = ?"), {category})) {
        m_error = m_db.LastError();
        return -1;
    }
    return q.IsEOF() ? kStandardMaterial : q.GetInt(1);
}

bool CJobOrderTransfer::RunProcedures(qint64 header)
{
    for (const char* procedure : {"aggiornarigadbase", "sommaqtamateriali"}) {
        DbQuery q;
        if (!m_db.OpenQuery(q, QStringLiteral("SELECT %1(?)").arg(QLatin1String(procedure)), {header})) {
            m_error = QStringLiteral("The procedure %1 failed: %2").arg(QLatin1String(procedure), m_db.LastError());
            return false;
        }
    }
    return true;
}
