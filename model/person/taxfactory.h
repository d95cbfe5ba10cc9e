#pragma once
#include "ctaxdata_form.h"
#include <memory>

class TaxData_TaxNote;

// Type number to a new calculator object; null for a type without a class.
std::unique_ptr<CTaxData_Form> createForm(unsigned int type);
std::unique_ptr<CTaxData_Form> createSlip(unsigned int type);
// The caller owns the note.
TaxData_TaxNote *createTaxNote();
