/*
 * Reads fixed-position UTC timestamps, rejecting a wrong shape before any field is converted.
 */
#if SILK_DEVELOPER_BUILD

#include "game/services/cloud/CloudData.h"

#include <charconv>

namespace Tessarin::Cloud
{

namespace
{
// The whole number of `count` digits at text[at], or -1.
int Digits(std::string_view text, size_t at, size_t count)
{
    if (at + count > text.size()) return -1;
    int value = 0;
    const char* begin = text.data() + at;
    auto [end, error] = std::from_chars(begin, begin + count, value);
    // Requiring the whole span rejects "1a", where reading stops early; the sign test rejects
    // "-5", which from_chars accepts.
    return error == std::errc() && end == begin + count && value >= 0 ? value : -1;
}
} // namespace

bool TryParseBackendDate(std::string_view text, engine::DateTime& out)
{
    // yyyy-MM-ddTHH:mm:ss, then optionally .fff, then Z.
    if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text.back() != 'Z')
        return false;
    int millisecond = 0;
    if (text.size() != 20)
    {
        // The fraction adds exactly a dot and three digits, 20 + 4 = 24 characters, so ".038"
        // gives 38 and ".38" is refused.
        if (text.size() != 24 || text[19] != '.') return false;
        millisecond = Digits(text, 20, 3);
    }
    // A fraction that is not three digits came back as -1 and fails here.
    return millisecond >= 0 &&
           engine::DateTime::TryCreate(Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2),
                                       Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2),
                                       millisecond, engine::DateTimeKind::Utc, out);
}

} // namespace Tessarin::Cloud

#endif
