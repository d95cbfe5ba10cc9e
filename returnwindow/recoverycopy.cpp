/*
 * Decides whether a recovery copy of a return can be believed, and moves aside one that cannot.
 * examine uses lstat on the copy without following links, and records its stamp and any reason to
 * distrust it. setAside renames the copy to a free name. otherPersons checks that the copy holds
 * the same people as the return file. People are matched by the digits of their S.I.N., or by name
 * when either S.I.N. is empty.
 */
#include "recoverycopy.h"
#include "creturnfile.h"
#include "individualtaxdata.h"
#include "privatefile.h"
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Person
{
    QString sin;  // digits only
    QString name; // first and last, blanks simplified
};

// Self is always added, and the spouse only in a coupled file. Only the digits of the S.I.N. are
// kept, so "123 456 789" and "123-456-789" match.
QList<Person> personsOf(const CReturnFile &file)
{
    QList<Person> persons;
    const auto add = [&persons](const IndividualTaxData *p) {
        QString digits;
        for (const QChar c : p->sin())
            if (c.isDigit())
                digits += c;
        persons.append({digits, (p->firstName() + QLatin1Char(' ') + p->lastName()).simplified()});
    };
    add(file.self());
    if (file.isCoupled())
        add(file.spouse());
    return persons;
}

// When both people have a S.I.N., it alone decides, so the same name with a different S.I.N. is a
// different person.
bool samePerson(const Person &a, const Person &b)
{
    if (!a.sin.isEmpty() && !b.sin.isEmpty())
        return a.sin == b.sin;
    return a.name.compare(b.name, Qt::CaseInsensitive) == 0;
}

QString nameOf(const Person &p)
{
    return p.name.isEmpty() ? QStringLiteral("a person without a name") : p.name;
}

// The text goes to the log: never the whole S.I.N.
QString described(const QList<Person> &persons)
{
    QStringList parts;
    for (const Person &p : persons)
        parts << (p.sin.isEmpty() ? QStringLiteral("%1 (no S.I.N.)").arg(nameOf(p))
                                  : QStringLiteral("%1 (S.I.N. ending in %2)").arg(nameOf(p), p.sin.right(3)));
    return parts.join(QStringLiteral(" and "));
}

} // namespace

namespace recoverycopy {

// The checks run in order and the first one that fails gives the reason; an empty string means no
// reason was found. Because the stat comes from lstat, a link is reported as a link and is not
// followed.
QString distrust(const struct stat &copy, const FileStamp &returnFile, uid_t user)
{
    if (S_ISLNK(copy.st_mode))
        return QStringLiteral("it is a symbolic link");
    if (!S_ISREG(copy.st_mode))
        return QStringLiteral("it is not a regular file");
    if (copy.st_uid != user)
        return QStringLiteral("it belongs to another user");
    // Any group or other permission bit fails this check; for example, mode 0640 is refused.
    if (copy.st_mode & (S_IRWXG | S_IRWXO))
        return QStringLiteral("other users may read or change it");
    if (copy.st_nlink != 1)
        return QStringLiteral("it has another name as well (a hard link)");
    // This runs only when the return file's stamp is known: the copy must have changed after the
    // return file.
    if (returnFile.known && !FileStamp::ofStat(copy).changedAfter(returnFile))
        return QStringLiteral("it is not newer than the return file, which was written after it");
    return QString();
}

Examined examine(const QString &copyPath, const FileStamp &returnFile)
{
    Examined found;
    struct stat st{};
    // A copy that cannot be stat'ed is reported as not present, with no stamp and no reason.
    if (::lstat(QFile::encodeName(copyPath).constData(), &st) != 0)
        return found;
    found.present = true;
    found.stamp = FileStamp::ofStat(st);
    found.distrust = distrust(st, returnFile, ::getuid());
    return found;
}

// Tries "<copy>.set-aside", then "<copy>.set-aside-2", and so on up to "-100". After a failed
// rename, EEXIST moves on to the next name and any other errno stops the loop. On failure the
// result is empty and error gets the errno text.
QString setAside(const QString &copyPath, QString &error)
{
    constexpr int kNames = 100;
    for (int n = 1; n <= kNames; ++n) {
        const QString aside = copyPath + QStringLiteral(".set-aside") + (n > 1 ? QStringLiteral("-%1").arg(n) : QString());
        if (renameWithoutReplacing(copyPath, aside))
            return aside;
        if (errno != EEXIST)
            break;
    }
    error = QString::fromLocal8Bit(std::strerror(errno));
    return QString();
}

QString otherPersons(const CReturnFile &returnFile, const CReturnFile &copy)
{
    const QList<Person> theReturns = personsOf(returnFile);
    const QList<Person> theCopys = personsOf(copy);
    // People are compared by position, self with self and spouse with spouse, so a different head
    // count means different people.
    bool same = theReturns.size() == theCopys.size();
    for (int i = 0; same && i < theReturns.size(); ++i)
        same = samePerson(theReturns.at(i), theCopys.at(i));
    if (same)
        return QString();
    // The copy's people are named first and the return's second; described shows only the last
    // three S.I.N. digits.
    return QStringLiteral("it holds the return of %1, not of %2").arg(described(theCopys), described(theReturns));
}

QString personNames(const CReturnFile &file)
{
    QStringList names;
    for (const Person &p : personsOf(file))
        names << nameOf(p);
    return names.join(QStringLiteral(" and "));
}

} // namespace recoverycopy
