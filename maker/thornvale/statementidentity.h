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

// The captions of those fields on a statement's pages (C: the statement's class), on the
// page of section s.
#define STATEMENT_IDENTITY_CAPTIONS(C, s) \
    {C::F_IndustryCode, "Industry code (NAICS)", s, nullptr, 0}, \
    {C::F_BusinessNumber, "Business number", s, nullptr, 0}, \
    {C::F_TaxShelterId, "Tax shelter identification number", s, nullptr, 0}, \
    {C::F_PartnershipBN, "Partnership business number", s, nullptr, 0}, \
    {C::F_Partnership, "You are a partner of a partnership", s, nullptr, 0}, \
    {C::F_LastYear, "2024 was the last year of this activity", s, nullptr, 0},
#define STATEMENT_PARTNER_CAPTIONS(C, s) \
    {C::F_Partner1Name, "Partner 1: name", s, nullptr, 0}, \
    {C::F_Partner1Address, "Partner 1: address", s, nullptr, 0}, \
    {C::F_Partner1Share, "Partner 1: percentage of the partnership", s, nullptr, 0}, \
    {C::F_Partner2Name, "Partner 2: name", s, nullptr, 0}, \
    {C::F_Partner2Address, "Partner 2: address", s, nullptr, 0}, \
    {C::F_Partner2Share, "Partner 2: percentage of the partnership", s, nullptr, 0}, \
    {C::F_Partner3Name, "Partner 3: name", s, nullptr, 0}, \
    {C::F_Partner3Address, "Partner 3: address", s, nullptr, 0}, \
    {C::F_Partner3Share, "Partner 3: percentage of the partnership", s, nullptr, 0},
