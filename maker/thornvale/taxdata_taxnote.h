/*
 * A tax note record with two text fields, a title and free text.
 */
#pragma once
#include "ctaxdata_form.h"

// A tax note of the return: a title and free text.
class TaxData_TaxNote : public CTaxData_Form
{
public:
// Each X entry yields one F_ enumerator, in this order, and one spec in the .cpp's field table.
#define TAXDATA_TAXNOTE_FIELDS(X, K) \
        X(Title, Text) \
        X(Text, Text)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_TAXNOTE_FIELDS) F_Count };

    TaxData_TaxNote();

    // These accessors read and write the base form's text storage.
    QString title() const { return text(F_Title); }
    void setTitle(const QString &v) { CTaxData_Form::setText(F_Title, v); }
    QString noteText() const { return text(F_Text); }
    void setNoteText(const QString &v) { CTaxData_Form::setText(F_Text, v); }
    void getDescription(CString &out) const override;
};
