/*
 * Keeps taxpayers and their events in tb_taxpayers and tb_history through the manager's
 * connection. saveTaxpayer finds the newest row for a S.I.N. and updates it, or else inserts a new
 * one; it returns the id that addHistoryEvent takes as uid. addHistoryEvent can first delete the
 * earlier events of the same kind for that taxpayer, inside one transaction with the insert. Both
 * functions return 0 on failure, and both catch any exception.
 */
#include "taxpayerhistory.h"
#include "csqlitedbmanager.h"
#include <QDebug>
#include <QSqlQuery>
#include <QVariant>

int saveTaxpayer(CSqliteDBManager &manager, const QString &sin, const QString &name, const QString &phone,
                 const QString &email)
{
    QSqlDatabase &db = manager.connection();
    try {
        int found = 0;
        {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("select id from tb_taxpayers where sin=:sin order by id desc"));
            q.bindValue(QStringLiteral(":sin"), sin);
            // A failed lookup leaves found at 0, the same as no row, and leads to an insert.
            if (q.exec() && q.next())
                found = q.value(0).toInt();
            // Releases the select's result before the second query runs on the same connection.
            q.finish();
        }
        QSqlQuery q(db);
        if (found > 0) {
            q.prepare(QStringLiteral("update tb_taxpayers set name=:name, phone=:phone, email=:email where id=:retid"));
            q.bindValue(QStringLiteral(":name"), name);
            q.bindValue(QStringLiteral(":phone"), phone);
            q.bindValue(QStringLiteral(":email"), email);
            q.bindValue(QStringLiteral(":retid"), found);
            // The update's result is not checked; the found id is returned even when the update
            // fails.
            q.exec();
            return found;
        }
        q.prepare(QStringLiteral("insert into tb_taxpayers (name, sin, phone, email) values (:name, :sin, :phone, :email)"));
        q.bindValue(QStringLiteral(":name"), name);
        q.bindValue(QStringLiteral(":sin"), sin);
        q.bindValue(QStringLiteral(":phone"), phone);
        q.bindValue(QStringLiteral(":email"), email);
        if (!q.exec())
            return 0;
        return q.lastInsertId().toInt();
    } catch (...) {
        qInfo().noquote() << "exception in db insert " + name;
        return 0;
    }
}

int addHistoryEvent(CSqliteDBManager &manager, int uid, int eventId, const QString &msg, bool withTime, bool replace)
{
    QSqlDatabase &db = manager.connection();
    bool inTransaction = false;
    try {
        // A uid of 0 never deletes anything, even with replace set.
        const bool deleting = replace && uid != 0;
        // The delete and the insert stand or fall together: a failed insert
        // never leaves the kind without its row.
        if (deleting)
            inTransaction = db.transaction();
        if (deleting) {
            QSqlQuery del(db);
            del.prepare(QStringLiteral("delete from tb_history where eventid=:evid and uid=:uid"));
            del.bindValue(QStringLiteral(":evid"), eventId);
            del.bindValue(QStringLiteral(":uid"), uid);
            const bool deleted = del.exec();
            del.finish();
            if (!deleted) {
                if (inTransaction)
                    db.rollback();
                return 0;
            }
        }
        QString sql = QStringLiteral("insert into tb_history (uid, eventid, msg, event_time) values (:uid, :evid, :msg, ");
        // Without withTime, event_time is stored as NULL.
        sql += withTime ? QStringLiteral("datetime('now','localtime'))") : QStringLiteral("NULL)");
        QSqlQuery q(db);
        q.prepare(sql);
        q.bindValue(QStringLiteral(":uid"), uid);
        q.bindValue(QStringLiteral(":evid"), eventId);
        q.bindValue(QStringLiteral(":msg"), msg);
        if (!q.exec()) {
            if (inTransaction)
                db.rollback();
            return 0;
        }
        const int id = q.lastInsertId().toInt();
        q.finish();
        // A failed commit rolls back and returns 0, even though the insert itself ran.
        if (inTransaction && !db.commit()) {
            db.rollback();
            return 0;
        }
        return id;
    } catch (...) {
        if (inTransaction)
            db.rollback();
        qInfo().noquote() << QStringLiteral("ex: %1:%2:%3").arg(uid).arg(eventId).arg(msg);
        return 0;
    }
}
