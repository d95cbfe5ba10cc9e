#pragma once
#include "fieldtable.h"

// The identification of a business, professional, farming, fishing or rental
// statement (industry code, identifiers, indicators and up to three partners),
// which each statement's field list takes in this order after its own fields
// (its own later additions follow them).
constexpr int kStatementPartners = 3;
constexpr int kFieldsPerPartner = 3;
#define STATEMENT_IDENTITY_FIELDS(X, K) \
    X(IndustryCode, Text) \
    X(BusinessNumber, Text) \
    X(TaxShelterId, Text) \
    X(PartnershipBN, Text) \
    X(Partnership, Flag) \
    X(LastYear, Flag) \
    X(Partner1Name, Text) \
    X(Partner1Address, Text) \
    X(Partner1Share, Amount) \
    X(Partner2Name, Text) \
    X(Partner2Address, Text) \
    X(Partner2Share, Amount) \
    X(Partner3Name, Text) \
    X(Partner3Address, Text) \
    X(Partner3Share, Amount)
