#pragma once
#include "serviceresult.h"

// What a read or a write of a return file came to, under the numbers the user
// and the logs see. A result made by default (NotDone) is no success.
enum class ReturnFileCode {
    NotDone = 0,           // nothing read or written yet
    Ok = 1,                // read or written whole (the number 0 of the older int form)
    NotOpened = 107,       // not opened (not a regular file, no access, a name taken)
    VersionRefused = 111,  // a person block of a version outside the range read
    PasswordRefused = 112, // the password dialog was cancelled or the password is wrong
    ProvinceRefused = 119, // a province above 13: not a file of this version
    SaveDeclined = 120,    // the user left a file another program changed as it is: nothing written
    NoteNotMade = 251,
    SlipNotMade = 252,
    FormNotMade = 253,
    Damaged = 255,         // no province after self's block, or a write that failed
};
using ReturnFileResult = ServiceResult<ReturnFileCode>;

// The older int form of a result: 0 for Ok, else the code's number; a result
// of nothing done is 107, as a read begins.
inline int returnFileNumber(const ReturnFileResult &result)
{
    if (result.is(ReturnFileCode::NotDone))
        return int(ReturnFileCode::NotOpened);
    return result.ok() ? 0 : result.number();
}

// A result from an int code of the file routines (0: Ok).
inline ReturnFileResult returnFileResult(int code, const QString &reason = QString())
{
    return code == 0 ? ReturnFileResult(ReturnFileCode::Ok) : ReturnFileResult(ReturnFileCode(code), reason);
}
