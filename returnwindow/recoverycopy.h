#pragma once
#include "filestamp.h"
#include <QString>
#include <sys/types.h>

struct stat;
class CReturnFile;

// A return's recovery copy ("<return file>.recovered") is taken as the return's
// unsaved changes only when nobody else can have put it there or changed it, and
// it was written after the return's last write; any other is set aside unread.
namespace recoverycopy {

// Why the file that copy describes may not be taken as the unsaved changes of
// the return file stamped returnFile (unknown: the return file is missing), for
// the user user; empty when it may.
QString distrust(const struct stat &copy, const FileStamp &returnFile, uid_t user);

struct Examined
{
    bool present = false; // something has the copy's name
    QString distrust;     // why it may not be offered (empty: it may)
    FileStamp stamp;      // the copy as examined, its link not followed
};
// The copy at copyPath, examined without following a link or opening it.
Examined examine(const QString &copyPath, const FileStamp &returnFile);

// Renames the copy out of the way, to "<copy>.set-aside" (or "<copy>.set-aside-2",
// "-3" ... when that name is taken), never replacing a file and never deleting
// it; the new path, or empty with the reason in error.
QString setAside(const QString &copyPath, QString &error);

// Why the return file copy may not be taken as changes of returnFile: it holds
// other persons (self and, in a coupled return, the spouse, each compared by
// S.I.N., or by name where either S.I.N. is empty). Empty when the persons are
// the same. Names whose return it holds, a S.I.N. only by its last digits.
QString otherPersons(const CReturnFile &returnFile, const CReturnFile &copy);

// The persons of a return by name: "Avery Lindqvist", or for a couple
// "Avery Lindqvist and Sam Lindqvist".
QString personNames(const CReturnFile &file);

} // namespace recoverycopy
