package brackenquill.makereport;

// Why a person's return carries no barcode data, read from its T1 by the rules
// the program writes the barcode block by: a T1 with a valid S.I.N. that does not
// start with 0, of a person who neither emigrated nor immigrated in the tax year.
public class NoBarcodeReason
{
    static final int TAX_YEAR = 2024;

    // The reason, or an empty text when the T1 allows barcode data.
    static String of(PersonData person)
    {
        ReturnEntry t1 = person == null ? null : person.firstForm(1);
        FieldLayout layout = FieldLayout.form(1);
        if (t1 == null || layout == null)
            return "the return has no T1";
        String sin = text(t1, layout, "SIN").replace(" ", "");
        if (sin.isEmpty())
            return "no social insurance number (S.I.N.) is given";
        if (sin.equalsIgnoreCase("000000000"))
            return "the S.I.N. is 000 000 000";
        if (!validSin(sin))
            return "the S.I.N. is not a valid number";
        if (sin.startsWith("0"))
            return "the S.I.N. starts with 0";
        if (inTaxYear(text(t1, layout, "DepartureDate")))
            return "the taxpayer emigrated from Canada in " + TAX_YEAR;
        if (inTaxYear(text(t1, layout, "EntryDate")))
            return "the taxpayer immigrated to Canada in " + TAX_YEAR;
        return "";
    }

    // Nine digits whose check digit (the Luhn rule) is right.
    static boolean validSin(String sin)
    {
        if (!sin.matches("\\d{9}"))
            return false;
        int sum = 0;
        for (int i = 0; i < 9; ++i) {
            int d = sin.charAt(i) - '0';
            if (i % 2 == 1) {
                d *= 2;
                if (d > 9)
                    d -= 9;
            }
            sum += d;
        }
        return sum % 10 == 0;
    }

    private static boolean inTaxYear(String isoDate)
    {
        return isoDate.matches("\\d{4}-\\d{2}-\\d{2}") && Integer.parseInt(isoDate.substring(0, 4)) == TAX_YEAR;
    }

    private static String text(ReturnEntry e, FieldLayout layout, String key)
    {
        int i = layout.indexOf(key);
        return i < 0 ? "" : e.fields.text(i).trim();
    }
}
