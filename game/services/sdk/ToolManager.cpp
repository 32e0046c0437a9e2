#include "game/services/sdk/ToolManager.h"

#include "engine/json/Json.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Oru
{

SILK_REGISTER_COMPONENT(ToolManager);

void ToolManager::init()
{
    if (mInterface) return;
    mInterface = std::make_unique<ToolAndroid>(*this);
    mInterface->init();
}

void ToolManager::Update()
{
    if (http) http->Poll();
}

void ToolManager::OnDestroy()
{
    http.reset();
    MonoSingleton::OnDestroy();
}

engine::HttpClient& ToolManager::Http()
{
    if (!http) http = std::make_unique<engine::HttpClient>();
    return *http;
}

void ToolManager::ShockPhone()
{
    Interface().ShockPhone();
}

void ToolManager::ShockPhoneTime(int64_t millseconds)
{
    Interface().ShockPhoneTime(millseconds);
}

void ToolManager::ApplicationExit()
{
    Interface().ApplicationExit();
}

void ToolManager::SetKeyEnable()
{
    Interface().SetKeyEnable();
}

void ToolManager::ShowToast(const std::string& str)
{
    Interface().ShowToast(str);
}

void ToolManager::HttpRequest(const std::string& url, const std::string& requestParams, HttpTextCallback onSuccess,
                              HttpTextCallback onError)
{
    engine::Routine routine = Request(url, requestParams, std::move(onSuccess), std::move(onError));
    if (routine) StartRoutine(std::move(routine));
}

engine::Routine ToolManager::Request(const std::string& url, const std::string& requestParams,
                                     HttpTextCallback onSuccess, HttpTextCallback onError)
{
    return Interface().Request(url, requestParams, std::move(onSuccess), std::move(onError));
}

void ToolManager::HttpStreamRequest(const std::string& url, const std::string& value, const std::string& tag,
                                    HttpTextCallback onSuccess, HttpTextCallback onError)
{
    engine::Routine routine = StreamRequest(url, value, tag, std::move(onSuccess), std::move(onError));
    if (routine) StartRoutine(std::move(routine));
}

engine::Routine ToolManager::StreamRequest(const std::string& url, const std::string& value, const std::string& tag,
                                           HttpTextCallback onSuccess, HttpTextCallback onError)
{
    return Interface().StreamRequest(url, value, tag, std::move(onSuccess), std::move(onError));
}

std::string ToolManager::HexUnicodeToStr(const std::string& text)
{
    return Interface().HexUnicodeToStr(text);
}

bool ToolManager::IsJson(const std::string& jsonString)
{
    engine::Json parsed;
    return engine::ParseJson(jsonString, parsed, nullptr) && parsed.is_object();
}

std::string ToolManager::DictionaryToJson(const engine::HostMap& dic)
{
    engine::Json object = engine::Json::object();
    for (const auto& [key, value] : dic) object[key] = value;
    return engine::DumpCompact(object);
}

std::string ToolManager::GetRandomString(int length)
{
    static constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    if (length <= 0) return "";
    // From the game's shared generator, so that a seeded run draws the same letters each time.
    engine::Random& random = engine::Random::Shared();
    std::string text(static_cast<size_t>(length), ' ');
    for (char& letter : text) letter = LETTERS[random.Index(LETTERS.size())];
    return text;
}

std::string ToolManager::DicToString(const engine::HostMap& dic)
{
    std::string text;
    for (const auto& [key, value] : dic)
    {
        if (!text.empty()) text += '&';
        text += key + "=" + value;
    }
    return text;
}

engine::HostMap ToolManager::StringToDic(const std::string& str)
{
    engine::HostMap map;
    size_t start = 0;
    while (start <= str.size())
    {
        size_t end = str.find('&', start);
        if (end == std::string::npos) end = str.size();
        const std::string piece = str.substr(start, end - start);
        if (const size_t equals = piece.find('='); equals != std::string::npos)
            map[piece.substr(0, equals)] = piece.substr(equals + 1);
        start = end + 1;
    }
    return map;
}

std::string ToolManager::GenSign(const std::string& appKey, const engine::HostMap& dic)
{
    // The host map is sorted by key already.
    return Md5(DicToString(dic) + "&key=" + appKey);
}

std::string ToolManager::Base64Encode(const std::string& plainText)
{
    static constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((plainText.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < plainText.size(); i += 3)
    {
        const uint32_t triple = (static_cast<uint8_t>(plainText[i]) << 16) |
                                (static_cast<uint8_t>(plainText[i + 1]) << 8) | static_cast<uint8_t>(plainText[i + 2]);
        out += ALPHABET[(triple >> 18) & 63];
        out += ALPHABET[(triple >> 12) & 63];
        out += ALPHABET[(triple >> 6) & 63];
        out += ALPHABET[triple & 63];
    }
    const size_t rest = plainText.size() - i;
    if (rest > 0)
    {
        uint32_t triple = static_cast<uint32_t>(static_cast<uint8_t>(plainText[i])) << 16;
        if (rest == 2) triple |= static_cast<uint32_t>(static_cast<uint8_t>(plainText[i + 1])) << 8;
        out += ALPHABET[(triple >> 18) & 63];
        out += ALPHABET[(triple >> 12) & 63];
        out += rest == 2 ? ALPHABET[(triple >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string ToolManager::Md5(const std::string& str)
{
    static constexpr std::array<uint32_t, 64> K = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
    static constexpr std::array<uint32_t, 64> SHIFT = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                                       5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                                       4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                                       6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    std::string message = str;
    const uint64_t bits = static_cast<uint64_t>(str.size()) * 8u;
    message += static_cast<char>(0x80);
    while (message.size() % 64 != 56) message += '\0';
    for (int b = 0; b < 8; ++b) message += static_cast<char>((bits >> (8 * b)) & 0xff);

    uint32_t a0 = 0x67452301, b0 = 0xefcdab89, c0 = 0x98badcfe, d0 = 0x10325476;
    for (size_t chunk = 0; chunk < message.size(); chunk += 64)
    {
        uint32_t M[16];
        for (int w = 0; w < 16; ++w)
        {
            const auto* p = reinterpret_cast<const uint8_t*>(message.data() + chunk + 4 * w);
            M[w] = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
        }
        uint32_t A = a0, B = b0, C = c0, D = d0;
        for (uint32_t i = 0; i < 64; ++i)
        {
            uint32_t F;
            uint32_t g;
            if (i < 16)
            {
                F = (B & C) | (~B & D);
                g = i;
            }
            else if (i < 32)
            {
                F = (D & B) | (~D & C);
                g = (5 * i + 1) % 16;
            }
            else if (i < 48)
            {
                F = B ^ C ^ D;
                g = (3 * i + 5) % 16;
            }
            else
            {
                F = C ^ (B | ~D);
                g = (7 * i) % 16;
            }
            F = F + A + K[i] + M[g];
            A = D;
            D = C;
            C = B;
            B = B + ((F << SHIFT[i]) | (F >> (32 - SHIFT[i])));
        }
        a0 += A;
        b0 += B;
        c0 += C;
        d0 += D;
    }
    static constexpr std::string_view HEX = "0123456789abcdef";
    std::string out;
    for (uint32_t word : {a0, b0, c0, d0})
        for (int b = 0; b < 4; ++b)
        {
            const uint8_t byte = (word >> (8 * b)) & 0xff;
            out += HEX[byte >> 4];
            out += HEX[byte & 15];
        }
    return out;
}

std::vector<uint8_t> ToolManager::StreamRequestByte(const std::string& value, const std::string& tag)
{
    std::vector<uint8_t> bytes(tag.begin(), tag.end());
    bytes.push_back(0);
    bytes.insert(bytes.end(), value.begin(), value.end());
    return bytes;
}

std::string ToolManager::StreamResponseString(const std::string& tag, const std::vector<uint8_t>& data)
{
    if (data.size() <= tag.size() || !std::equal(tag.begin(), tag.end(), data.begin()) || data[tag.size()] != 0)
        return "";
    return std::string(data.begin() + static_cast<std::ptrdiff_t>(tag.size()) + 1, data.end());
}

} // namespace Oru
