#pragma once
#include <QString>

class CReturnFile;

// Why the couple optimisation tries no pension split in the return, and what
// the preparer does about it; empty when it tries one.
QString pensionSplitNote(CReturnFile &rf);
