#pragma once
#include "ctaxdata_form.h"

// T5013 schedule: partnership income summary, one row per partnership.
// A row's kind: 0 business, 1 professional, 2 commission, 3 farming, 4 fishing, 5 rental.
class CTaxData_T5013 : public CTaxData_Form
{
public:
#define CTAXDATA_T5013_FIELDS(X, K) \
        X(TotalNonLossNetIncome, Amount)
    enum Field { BQ_FIELD_ENUMS(CTAXDATA_T5013_FIELDS) F_Count };
    // Columns of a partnership row.
#define CTAXDATA_T5013_COLUMNS(X, K) \
        X(Partnership, Text) \
        X(Filer, Text) \
        X(Kind, Int) \
        X(IsSFD, Flag) \
        X(NetIncome, Amount) \
        X(Share, Amount.defaultValue(100)) \
        /* the partnership's statement identification */ \
        X(IndustryCode, Text) \
        X(Postcode, Text) \
        X(FiscalStart, Date) \
        X(FiscalEnd, Date) \
        X(LimitedPartner, Flag) \
        X(BusinessNumber, Text) \
        X(TaxShelterId, Text) \
        X(LastYear, Flag) \
        X(PartnershipBN, Text)
    enum Column { BQ_COLUMN_ENUMS(CTAXDATA_T5013_COLUMNS) C_ColumnCount };

    CTaxData_T5013();

    enum IncomeKind { Business, Professional, Commission, Farming, Fishing, Rental };

    void Calculate01() override;
    // Counts of partnership rows of each kind.
    int HaveRentalIncome() const { return countKind(Rental); }
    int HaveBusinessIncome() const { return countKind(Business); }
    int HaveFishIncome() const { return countKind(Fishing); }
    int HaveFarmIncome() const { return countKind(Farming); }
    int HaveCommissionIncome() const { return countKind(Commission); }
    int HaveProfessionalIncome() const { return countKind(Professional); }
    // Rows that make a statement of their own, whatever their kind (both modes).
    int GetCountOfSFDForms(int mode) const;
    int GetCountOfBarcodeSFDForms() const;
    bool IsThisSFD(int row) const;
    // The selected financial data of one partnership row (slot): its net income and
    // its share; gives the number of records written.
    using CTaxData_Form::ConvertToNetfile;
    int ConvertToNetfile(int mode, int slot, NetfileGenObjParamStru &context);
    // The line entries of one row's barcode block (the same records as its SFD).
    int WriteFreeData(int mode, int row, NetfileGenObjParamStru &context);
    double GetTotalNonLossNetIncome() const;

private:
    int countKind(int kind) const;
};
