#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The private MariaDB of the test run (started by tests/mariadb.sh).
namespace testdb {
// false (with a reason) when the server is not running for this test
bool available(QString *why = nullptr);
// points the client's settings at it: host 127.0.0.1, its port and password
void useForClient();
// a direct connection on the test thread, for preparing and checking tables
QSqlDatabase open(const QString &connectionName = QStringLiteral("testdb"));
void exec(QSqlDatabase &db, const QString &sql);
QStringList tables(QSqlDatabase &db);
void dropAllTables(QSqlDatabase &db);
// each table made anew with the columns a month count reads: NO_BUKTI, TGL
// and FLAG (the kind of a row where kinds share a table)
void recreateDatedTables(QSqlDatabase &db, const QStringList &tables);
// n rows of the table dated in the month ("yyyy-MM"), of one flag (empty:
// none); the error text, or empty
QString addDatedRows(QSqlDatabase &db, const QString &table, const QString &month, int n,
                     const QString &flag = QString());
} // namespace testdb

#define REQUIRE_MARIADB()                                                                                    \
    do {                                                                                                     \
        QString why_;                                                                                        \
        if (!testdb::available(&why_))                                                                       \
            QFAIL(qPrintable(why_));                                                                         \
    } while (0)

// the private MariaDB's connection on the test thread into db, or the test fails
#define OPEN_TESTDB(db)                                                                                      \
    do {                                                                                                     \
        REQUIRE_MARIADB();                                                                                   \
        db = testdb::open();                                                                                 \
        QVERIFY(db.isOpen());                                                                                \
    } while (0)
