#pragma once
#include <QString>

class IndividualTaxData;

// Why the person's return cannot carry barcode data ("the S.I.N. starts with 0");
// empty when it can. The rules of the barcode block, the first failing one named:
// a T1, a S.I.N. given, not all zeros, valid, not starting with 0, and a person
// who neither emigrated nor immigrated in the tax year.
QString noBarcodeReason(const IndividualTaxData &person);
