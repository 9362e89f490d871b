/*
 * Reads the data fields of one model in one language from the SQLite catalog, using a single query
 * with bound ids and ordered by field name. It then answers lookups by id or by sequence.
 * LoadCatalog opens the database, runs Query, which replaces the records, and closes the database
 * again. A load stored with DeferLoad runs before any read, and any load or Query drops it first.
 */
#include "catalog/fieldcatalog.h"

#include "catalog/catalogstate.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// Info and above are on by default, so the qCDebug messages here show only when logging rules
// enable this category.
Q_LOGGING_CATEGORY(lcFieldCatalog, "kx.catalog", QtInfoMsg)

namespace {
// The language and model ids are bound, never written into the text.
const char *const catalogQuery =
    "SELECT coalesce(LanguageStrings.String,BaseStrings.String) as FieldName,BaseStrings.stringID,Sequence,"
    " FromVersion, ToVersion, BaseStrings.Id,BaseStrings.DataType,"
    "coalesce(LanguageStrings.Description,BaseStrings.Description),NoLargeFont,CanBeDial,MinRange,MaxRange"
    " FROM ModelStrings, BaseStrings LEFT OUTER JOIN  LanguageStrings  on LanguageStrings.BaseId=BaseStrings.Id"
    " and languageid=? where BaseStrings.id=ModelStrings.BaseId and BaseStrings.DataField='true'  and modelid=?"
    " ORDER BY FieldName";
}

bool FieldCatalog::toCatalogBool(const QVariant &value)
{
    if (value.isNull())
        return false;
    // Numbers count as true when they are non-zero. Anything else is judged by its text: "FALSE"
    // and "0" give false, while "true", "1" and "no" give true.
    switch (static_cast<QMetaType::Type>(value.type())) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toLongLong() != 0;
    case QMetaType::Double:
        return value.toDouble() != 0.0;
    default: {
        const QString text = value.toString();
        return !(text.isEmpty() || text == QLatin1String("0")
                 || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
    }
    }
}

CatalogLoad FieldCatalog::LoadCatalog(QSqlDatabase *db)
{
    // Uses the process-wide ids as they are at the moment of the call.
    return LoadCatalog(db, targetModelId, languageId);
}

CatalogLoad FieldCatalog::LoadCatalog(QSqlDatabase *db, int iModelId, int iLanguageId)
{
    // A load asked for now supersedes one put off.
    deferredLoad = nullptr;
    if (!db)
        return CatalogLoad::CannotOpen;
    // Returns before Query, so the previous records stay, but the deferred load is already gone.
    if (!db->open()) {
        qCDebug(lcFieldCatalog) << "catalog open failed:" << db->databaseName() << db->lastError().text();
        return CatalogLoad::CannotOpen;
    }
    QString failure;
    const bool ok = Query(db, iModelId, iLanguageId, &failure);
    if (!ok)
        qCDebug(lcFieldCatalog) << "catalog query failed:" << failure;
    // Closed whether the query succeeded or not.
    db->close();
    return ok ? CatalogLoad::Loaded : CatalogLoad::QueryFailed;
}

bool FieldCatalog::Query(QSqlDatabase *db, int iModelId, int iLanguageId, QString *failure)
{
    deferredLoad = nullptr;
    // Cleared first, so a failed prepare or exec leaves the catalog empty.
    fields.clear();
    bool ok = false;
    {
        QSqlQuery query(*db);
        query.setForwardOnly(true);
        const bool prepared = query.prepare(QString::fromLatin1(catalogQuery));
        if (prepared) {
            // Bound in placeholder order: the language id for the join, then the model id.
            query.addBindValue(iLanguageId);
            query.addBindValue(iModelId);
        }
        if (!prepared || !query.exec()) {
            if (failure)
                *failure = query.lastError().text();
        } else {
            ok = true;
            while (query.next()) {
                FieldRecord record;
                // Columns 1, 3 and 4 (stringID, FromVersion, ToVersion) are not kept.
                record.FieldName = query.value(0).toString();
                record.Sequence = query.value(2).toInt();
                record.Id = query.value(5).toInt();
                record.DataType = query.value(6).toInt();
                record.Description = query.value(7).toString();
                record.NoLargeFont = toCatalogBool(query.value(8));
                record.CanBeDial = toCatalogBool(query.value(9));
                record.MinRange = query.value(10).toFloat();
                record.MaxRange = query.value(11).toFloat();
                fields.append(record);
            }
        }
    }
    return ok;
}

void FieldCatalog::RunDeferredLoad() const
{
    if (!deferredLoad)
        return;
    // Taken out first: the load itself reads the catalog.
    const std::function<void()> load = std::move(deferredLoad);
    deferredLoad = nullptr;
    load();
}

const FieldRecord *FieldCatalog::FindById(int id) const
{
    RunDeferredLoad();
    // Linear scan that returns the first match. The pointer stays valid only until the records are
    // replaced or cleared.
    for (const FieldRecord &record : fields)
        if (record.Id == id)
            return &record;
    return nullptr;
}

int FieldCatalog::IdForSequence(int sequence) const
{
    RunDeferredLoad();
    for (const FieldRecord &record : fields)
        if (record.Sequence == sequence)
            return record.Id;
    // Returns -1 when no record has that sequence.
    return -1;
}
