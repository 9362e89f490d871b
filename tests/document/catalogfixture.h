// A tiny field catalog for tests of the document and its elements: three
// fields of model 1 written to a temporary SQLite file and loaded into
// fieldCatalog, so the tests do not depend on the generated catalog.
#pragma once

#include "app/appstate.h"
#include "catalog/fieldcatalog.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// Field ids, sequence numbers and names of the fixture.
namespace CatalogFixture {
constexpr int AltitudeId = 33;      // Sequence 12, DataType 1
constexpr int AltitudeSequence = 12;
constexpr int VarioId = 40;         // Sequence 5, DataType 3, no large font
constexpr int SpeedId = 99;         // Sequence 7, DataType 2

inline bool load(const QString &directory)
{
    const QString connection = QStringLiteral("catalogfixture");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(directory + QStringLiteral("/fixture.sqlite"));
        if (!db.open())
            return false;
        QSqlQuery q(db);
        const char *statements[] = {
            "CREATE TABLE BaseStrings (Id INTEGER PRIMARY KEY, String VARCHAR, stringID VARCHAR,"
            " DataField BOOL, DataType INTEGER, Description VARCHAR, NoLargeFont BOOL,"
            " CanBeDial BOOL, MinRange FLOAT, MaxRange FLOAT)",
            "CREATE TABLE ModelStrings (Id INTEGER PRIMARY KEY, BaseId INTEGER, Sequence INTEGER,"
            " FromVersion INTEGER, ToVersion INTEGER, ModelId INTEGER)",
            "CREATE TABLE LanguageStrings (Id INTEGER PRIMARY KEY, BaseId INTEGER, LanguageId INTEGER,"
            " String VARCHAR, Description VARCHAR)",
            "INSERT INTO BaseStrings VALUES (33,'Altitude','ALT','true',1,'Height','false','true',0,0)",
            "INSERT INTO BaseStrings VALUES (40,'Vario','VAR','true',3,'Climb','true','true',-5,5)",
            "INSERT INTO BaseStrings VALUES (99,'Speed','SPD','true',2,'Ground speed','false','false',0,0)",
            "INSERT INTO ModelStrings VALUES (1,33,12,0,0,1)",
            "INSERT INTO ModelStrings VALUES (2,40,5,0,0,1)",
            "INSERT INTO ModelStrings VALUES (3,99,7,0,0,1)",
        };
        for (const char *sql : statements)
            ok = q.exec(QString::fromLatin1(sql)) && ok;
        fieldCatalog.LoadCatalog(&db, 1, 1);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok && fieldCatalog.count() == 3;
}
}
