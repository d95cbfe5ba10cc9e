#pragma once
#include <QtGlobal>

// Largest reply of a web service that is read (the CRA's filing, Auto-fill
// and notice services, the maker's services): 16 MB. A longer reply is
// refused whole, and the refusal names this limit.
constexpr qint64 MaxServiceReplyBytes = 16 * 1024 * 1024;
