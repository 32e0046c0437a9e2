/*
 * Turns JSON settings text into a DesktopHostConfig, with the file loader reading everything into
 * memory and handing it to the parser.
 */
#include "game/services/sdk/DesktopHostConfig.h"

#include "engine/fields/Fields.h"
#include "engine/json/Json.h"

#include <fstream>
#include <sstream>

namespace Oru
{

DesktopHostConfig ParseDesktopHostConfig(const std::string& text, const std::string& file)
{
    engine::Json json;
    std::string error;
    if (!engine::ParseJson(text, json, &error)) throw engine::ContentError(file, "", error);
    DesktopHostConfig config;
    engine::ReadContext context;
    context.file = file;
    // A misspelt key such as "chanel" then raises an error instead of quietly leaving channel at
    // "desktop".
    context.rejectUnknownKeys = true;
    engine::ReadRecord(json, config, context);
    return config;
}

DesktopHostConfig LoadDesktopHostConfig(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw engine::ContentError(file.string(), "", "cannot read the host settings");
    std::stringstream text;
    text << in.rdbuf();
    return ParseDesktopHostConfig(text.str(), file.string());
}

} // namespace Oru
