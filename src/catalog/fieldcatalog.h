// The data fields that the target instrument model offers, in the chosen
// language, as read from the field catalog database "Kxstrings.sqlite".
#pragma once

#include <QList>
#include <QString>

#include <functional>

class QSqlDatabase;
class QVariant;

struct FieldRecord {
    QString FieldName;      // translated name, else the English one
    int Sequence = 0;       // the field's number within the model
    int Id = 0;             // BaseStrings.Id, the number stored in layouts
    int DataType = 0;       // kind of value; NULL reads as 0
    bool NoLargeFont = false;
    bool CanBeDial = false;
    QString Description;    // translated help text, else the English one
    float MinRange = 0;
    float MaxRange = 0;
};

// How a load of the catalog went; the caller decides what the pilot is told.
enum class CatalogLoad {
    Loaded,
    CannotOpen,    // no database, or it cannot be opened: the previous records stay
    QueryFailed    // opened, but the query failed: the catalog is empty
};

class FieldCatalog
{
public:
    // Reads the fields of targetModelId in languageId. A database that cannot be
    // opened keeps the previous records; a query that fails leaves the catalog empty.
    CatalogLoad LoadCatalog(QSqlDatabase *db);
    // The same with explicit ids, for callers that do not use the process-wide choice.
    CatalogLoad LoadCatalog(QSqlDatabase *db, int iModelId, int iLanguageId);
    // Runs the catalog query on an open database and keeps its rows (none when
    // it fails, and then failure says why). Leaves the database open.
    bool Query(QSqlDatabase *db, int iModelId, int iLanguageId, QString *failure = nullptr);

    // A load put off until the fields are first wanted: the editor shows its
    // window before it opens the database. Every read below runs it first, once;
    // a load or clear() before then makes it moot.
    void DeferLoad(std::function<void()> load) { deferredLoad = std::move(load); }
    bool HasDeferredLoad() const { return bool(deferredLoad); }
    void RunDeferredLoad() const;

    const FieldRecord *FindById(int id) const;
    int IdForSequence(int sequence) const;

    const QList<FieldRecord> &records() const { RunDeferredLoad(); return fields; }
    int count() const { RunDeferredLoad(); return fields.size(); }
    bool isEmpty() const { RunDeferredLoad(); return fields.isEmpty(); }
    void clear() { deferredLoad = nullptr; fields.clear(); }

    // The catalog's boolean columns: false for NULL, 0, and the texts "", "0", "false".
    static bool toCatalogBool(const QVariant &value);

private:
    QList<FieldRecord> fields;
    mutable std::function<void()> deferredLoad;
};
