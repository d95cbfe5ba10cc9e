#pragma once
#include <memory>

class CProvincialTaxManager;
class CTaxData_Form;
class TaxData_TaxNote;

// Deletes a form or wizard-record object the way it was made. An object of the
// program's own factory dies by its destructor. An object a provincial plug-in made
// goes back to the plug-in's manager that made it (releaseForm), which the object
// keeps alive: the manager may have left the person's slots (a form of no province
// kept across a change of province), and its library stays loaded for the whole
// process. A manager that keeps the base class's releaseForm leaves its objects to
// their owner, as the plug-in interface says.
struct FormObjectDeleter
{
    FormObjectDeleter() = default;
    // an object of the program's own factory
    FormObjectDeleter(std::default_delete<CTaxData_Form>) {}
    explicit FormObjectDeleter(std::shared_ptr<CProvincialTaxManager> madeBy) : maker(std::move(madeBy)) {}
    void operator()(CTaxData_Form *object) const;

    std::shared_ptr<CProvincialTaxManager> maker;   // null: the program's own factory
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
