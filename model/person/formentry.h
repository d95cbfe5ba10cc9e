#pragma once
#include <memory>

class CMultiProvsTaxMgr;
class CTaxData_Form;
class TaxData_TaxNote;

// Deletes a form object: a provincial form goes back to the plug-in that made
// it through the person's province manager; with no manager, a plain delete.
struct FormObjectDeleter
{
    CMultiProvsTaxMgr *provinces = nullptr;
    void operator()(CTaxData_Form *object) const;
};
using FormObjectPtr = std::unique_ptr<CTaxData_Form, FormObjectDeleter>;

// The records of a person's four entry lists. Each record is allocated on its
// own and owned by the list that holds it; a form record owns its object, the
// person deletes the other records' objects with them. Type and object are
// fixed once the record is in a list (the lists index them); id and linkedId
// may change.

// A form or a slip.
struct FormEntry
{
    int type = 0;                      // form type, or slip type in the slip list
    int id = 0;                        // unique within the person, at least 1
    int linkedId = 0;                  // id of the partner's copy of a shared item; 0 when not shared
    FormObjectPtr object;
};

// A tax note.
struct NoteEntry
{
    int id = 0;
    TaxData_TaxNote *note = nullptr;
};

// A tax-wizard data record: type WizardRecord::General to WizardRecord::Provincial.
struct WizardEntry
{
    int type = 0;
    CTaxData_Form *object = nullptr;
};
