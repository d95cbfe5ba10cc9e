// The hostile answers of the Auto-fill and NOA stand-in: a redirect, a reply
// with undeclared entities, data ready without data, a long fault with markup,
// two items for one person.
#include "tddservicesfake.h"

namespace bqfakes {

namespace {
FakeResponse soapEnvelope(const QByteArray &inner, int status = 200)
{
    FakeResponse r = FakeResponse::text("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                        "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                        "<soapenv:Body>"
                                            + inner + "</soapenv:Body></soapenv:Envelope>",
                                        status);
    r.contentType = "text/xml; charset=UTF-8";
    return r;
}
} // namespace

FakeResponse TddServicesFake::hostileAnswer(bool noa) const
{
    switch (m_options.answer) {
    case Answer::Redirect: {
        FakeResponse r = FakeResponse::text("moved", m_options.redirectStatus);
        r.headers << qMakePair(QByteArray("Location"), m_options.redirectTo);
        return r;
    }
    case Answer::Entities: {
        // well-formed but for the two entities, which no declaration names
        FakeResponse r = dataAnswer(noa);
        if (noa)
            r.body.replace("Assessed as filed ", "Assessed as filed &ext;&file;");
        else
            r.body.replace(":InstalmentAmount>1", ":InstalmentAmount>&ext;&file;1");
        return r;
    }
    case Answer::NoData:
        if (noa)
            return soapEnvelope("<GetNOAResponse xmlns=\"http://www.cra-arc.gc.ca/xmlns/tdd/noa/1-2-0\">"
                                "<ReturnCode>20</ReturnCode></GetNOAResponse>");
        return soapEnvelope("<ns2:GetTDDEFileResponse xmlns:ns2=\"http://www.cra-arc.gc.ca/xmlns/tdd/2-9-2\">"
                            "<ns2:ReturnCode>20</ns2:ReturnCode></ns2:GetTDDEFileResponse>");
    case Answer::LongFault: {
        QByteArray text = LongFaultText;
        for (int i = 0; i < LongFaultRepeat; ++i)
            text += " unavailable";
        return soapEnvelope("<soapenv:Fault><faultcode>soapenv:Server</faultcode><faultstring><![CDATA[" + text
                                + "]]></faultstring></soapenv:Fault>",
                            500);
    }
    case Answer::Twice: {
        // the first item again, with another amount, at the end of the items
        FakeResponse r = dataAnswer(noa);
        const QByteArray item = noa ? "NoticeOfAssessmentItem" : m_options.itemPrefix + ":EFileIndividualIncomeTaxDataItem";
        const int start = r.body.indexOf("<" + item + ">");
        const QByteArray close = "</" + item + ">";
        const int end = r.body.indexOf(close, start) + close.size();
        QByteArray again = r.body.mid(start, end - start);
        again.replace(">100.00<", ">999.00<");
        r.body.insert(r.body.lastIndexOf(close) + close.size(), again);
        return r;
    }
    default:
        return dataAnswer(noa);
    }
}

} // namespace bqfakes
