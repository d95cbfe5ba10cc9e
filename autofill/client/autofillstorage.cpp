/*
 * Defines the store interface's virtual destructor out of line.
 */
#include "autofillstorage.h"

AutoFillStorage::~AutoFillStorage() = default;
