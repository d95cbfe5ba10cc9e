#pragma once
#include <cctype>
#include <string>

// The digits of a S.I.N. ("046 454 286" gives "046454286"), as the return's
// T1 and the database keep it.
inline std::string sinDigits(const std::string &sin)
{
    std::string digits;
    for (char c : sin)
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
    return digits;
}
