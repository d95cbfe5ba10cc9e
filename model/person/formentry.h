#pragma once
#include <memory>

class CMultiProvsTaxMgr;
class CTaxData_Form;
class TaxData_TaxNote;

// Deletes a form or wizard-record object: an object a provincial plug-in made goes
// back to it through the person's province manager while the plug-in's manager is
// loaded; otherwise (and with no manager) a plain delete. An object may outlive the
// plug-in's manager (a form of no province kept across a change of province): its
// code stays, as a plug-in library once loaded stays loaded for the whole process.
struct FormObjectDeleter
{
    CMultiProvsTaxMgr *provinces = nullptr;
    void operator()(CTaxData_Form *object) const;
};
using FormObjectPtr = std::unique_ptr<CTaxData_Form, FormObjectDeleter>;

// The records of a person's four entry lists. Each record is allocated on its
// own and owned by the list that holds it; each record owns its object, which
// nothing else deletes (the plug-ins keep no forms of their own). Type and
// object are fixed once the record is in a list (the lists index them); id and
// linkedId may change.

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
    std::unique_ptr<TaxData_TaxNote> note;
};

// A tax-wizard data record: type WizardRecord::General to WizardRecord::Provincial.
struct WizardEntry
{
    int type = 0;
    FormObjectPtr object;
};
