#pragma once
// Builds a return file from a JSON description and reports its calculated
// lines; shared by the developer tool and the tests.
//
// A description:
//   { "persons": [ { "firstName", "lastName", "sin", "birthDate": "1980-01-31",
//                    "province": 9, "maritalStatus": 5,
//                    "t1": { "<T1 field key>": value, ... },
//                    "t1Rows": [ { "<T1 medical row key>": value, ... } ],
//                    "slips": [ { "type": 1, "fields": { "Box14": 60000, ... } } ],
//                    "forms": [ { "type": 9, "fields": { ... },
//                                 "rows": [ { "<row field key>": value, ... } ] } ],
//                      (a form's values go into the person's form of that type, the one the
//                       program made or a new one; a second form of a type, such as a second
//                       T2125, needs "new": true: { "type": 125, "new": true, "fields": { ... } },
//                       and without it the description is refused)
//                      (the rows of the form's first table: the T778's (form 13) payments,
//                       { "Child": "Zoe", "Amount": 800, "Payee", "PayeeSIN", "Weeks": 2 };
//                       its Part C and D weeks and months are fields: "PartCWeeks", ...)
//                    "wizard": [ { "type": 1 to 6, "fields": { ... }, "rows": [ { ... } ] } ] },
//                      (Express Wizard records: 1 General Information, 2 Last Year's Amounts,
//                       3 Dependants (rows: the 12 slots), 4 Medical Expenses (rows: one per
//                       dependant slot), 5 RRSP Contributions, 6 Provincial Information; each is
//                       applied as an edit of its page, the dependants first)
//                  { the spouse of a coupled return, same shape } ],
//   "dependants": [ { "firstName", "lastName", "birthDate": "2019-04-30", "relation": "child" (when left out)
//                     or "other", "sin", "infirm": true, "netIncome": 0 } ] }      (optional; shared by both persons, at most 12)
// A field is named by its key, or by its line or box code written as a number
// ("20" for box 20). Province numbers and slip and form types are those of the form tables
// (province 9 Ontario, slip 1 T4, form 9 Schedule 9, ...).
#include <QJsonObject>
#include <QString>

class CReturnFile;
class CTaxData_Form;
class IndividualTaxData;

namespace returnbuilder {

// A new return file made from the description; null (and the reason in error)
// when the description cannot be applied; the caller owns it. The return is not
// yet recalculated.
CReturnFile *build(const QJsonObject &description, QString *error = nullptr);

// Types an entry's "fields" into a form or slip as its page does (its "rows", when
// given, replace the first row list); false, and the reason in error, for a field
// unknown or a value unfit. Nothing is recalculated.
bool typeInto(CTaxData_Form &object, const QJsonObject &entry, QString *error = nullptr);

// Types an Express Wizard record {"type", "fields", "rows"} into the person's record of
// the type (made when missing), its rows set in place from the first; the record, or
// null (and the reason in error). Nothing is applied or recalculated.
CTaxData_Form *typeWizardRecord(IndividualTaxData &person, const QJsonObject &record, QString *error = nullptr);

// Recalculates the return file as the program does after an edit.
void recalculate(CReturnFile &file);

// The amounts of the person's T1 by line code ("15000": 60000.0), rounded to the cent.
QJsonObject t1Lines(const IndividualTaxData &person);

// The Result page's benefit estimates ("GSTCreditEstimate", "CCBEstimate", "CAIEstimate",
// "ProvincialBenefitEstimate"), rounded to the cent; empty without a summary form.
QJsonObject benefitEstimates(const IndividualTaxData &person);

// Every person of the file: { "self": {lines}, "spouse": {lines} } (spouse only when coupled);
// each person's lines with the benefit estimates under their own keys.
QJsonObject calculatedLines(const CReturnFile &file);

} // namespace returnbuilder
