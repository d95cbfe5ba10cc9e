/*
 * Returns the single process-wide PrintChoices record, made on first use.
 */
#include "printchoices.h"

PrintChoices &PrintChoices::current()
{
    static PrintChoices choices;
    return choices;
}
