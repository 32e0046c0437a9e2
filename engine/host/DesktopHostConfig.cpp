/*
 * Turns settings text into a DesktopHostConfig; loading reads the whole file and hands it to the
 * parser, and an unreadable file or malformed JSON throws ContentError carrying the file name.
 */
#include "engine/host/DesktopHostConfig.h"

#include "engine/fields/Fields.h"
#include "engine/json/Json.h"

#include <fstream>
#include <sstream>

namespace engine
{

DesktopHostConfig ParseDesktopHostConfig(const std::string& text, const std::string& file)
{
    Json json;
    std::string error;
    if (!ParseJson(text, json, &error)) throw ContentError(file, "", error);
    DesktopHostConfig config;
    ReadContext context;
    context.file = file;
    // Refusing undeclared keys makes a misspelt setting an error instead of a silent default.
    context.rejectUnknownKeys = true;
    ReadRecord(json, config, context);
    return config;
}

DesktopHostConfig LoadDesktopHostConfig(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string(), "", "cannot read the host settings");
    std::stringstream text;
    text << in.rdbuf();
    return ParseDesktopHostConfig(text.str(), file.string());
}

} // namespace engine
