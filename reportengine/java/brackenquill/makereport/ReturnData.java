package brackenquill.makereport;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Paths;

// A saved return file: the person who owns it and, when the file has one, the spouse.
public class ReturnData
{
    public PersonData self;
    public PersonData spouse;

    public static ReturnData read(String path) throws IOException
    {
        StreamReader in = new StreamReader(Files.readAllBytes(Paths.get(path)));
        ReturnData r = new ReturnData();
        r.self = PersonData.read(in);
        if (r.self.province == 0)
            throw new IOException("the return file holds no province");
        r.spouse = PersonData.read(in);
        return r;
    }

    static final int T1 = 1;
    static final int PROVINCIAL_CREDITS = 161;

    // The person asked for; null for the spouse of a return without one (the
    // file always holds a spouse's block, empty for a single person's return).
    public PersonData person(boolean spouse)
    {
        if (!spouse)
            return self;
        return hasSpouse() ? this.spouse : null;
    }

    // A coupled return, as the program tells it: the spouse has a T1 when self has one,
    // else the spouse's provincial credits form.
    public boolean hasSpouse()
    {
        if (spouse == null)
            return false;
        int form = self.firstForm(T1) != null ? T1 : PROVINCIAL_CREDITS;
        return spouse.firstForm(form) != null;
    }
}
