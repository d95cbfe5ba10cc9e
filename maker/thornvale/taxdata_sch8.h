#pragma once
#include "ctaxdata_form.h"

// Schedule 8 in its former layout (type 8): kept only as older returns hold it, with no 2024
// arithmetic and nothing that reaches the return; the 2024 contributions are worked on
// Schedule 8 (type 150) or form RC381. The import of a prior year drops it.
class TaxData_Sch8 : public CTaxData_Form
{
public:
#define TAXDATA_SCH8_FIELDS(X, K) \
        X(PensionableEarnings, Amount.code(50339)) \
        X(Contributions, Amount.code(50340)) \
        X(SelfEmployedEarnings, Amount.code(50373)) \
        X(Months, Int.defaultValue(12)) \
        X(Result, Amount.code(22200))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_SCH8_FIELDS) F_Count };

    TaxData_Sch8();

    void Calculate01() override;
    // Amounts typed on it reach no line: named before filing.
    void collectWarnings(QList<CString> &warnings) const override;
    // Writes no records: none of its lines is filed for 2024.
    int ConvertToNetfile(int mode, NetfileGenObjParamStru &context) override;
};
