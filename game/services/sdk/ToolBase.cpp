#include "game/services/sdk/ToolBase.h"

#include "engine/net/HttpRequest.h"
#include "engine/net/UrlEncoding.h"
#include "game/services/sdk/AndroidBridge.h"
#include "game/services/sdk/CoreManager.h"
#include "game/services/sdk/ToolManager.h"

#include <memory>

namespace Oru
{

namespace
{
void HttpLog(const std::string& message)
{
    if (CoreManager* core = CoreManager::Instance()) core->Log("HttpRequest", message);
}

void Report(const HttpTextCallback& callback, const std::string& text)
{
    if (callback) callback(text);
}

std::string Bytes(size_t count)
{
    return "(" + std::to_string(count) + " bytes)";
}

// The routine owns copies of its arguments: a stepped routine outlives the caller's references.
engine::Routine PostRoutine(engine::Handle<ToolManager> owner, std::string url, std::string requestParams,
                            HttpTextCallback onSuccess, HttpTextCallback onError)
{
    // Addresses may carry keys in their query and bodies may carry tokens: neither goes to the log.
    HttpLog("HttpRequest url = " + engine::StripQuery(url) + "     requestParams = " + Bytes(requestParams.size()));
    struct Outcome
    {
        bool done = false;
        engine::HttpResponse response;
    };
    auto outcome = std::make_shared<Outcome>();
    ToolManager* tools = owner.Get();
    if (!tools)
    {
        // The routine was kept past the facade that sends it.
        Report(onError, "no tools facade");
        co_return;
    }
    tools->Http().Send(engine::MakeGamePost(url, requestParams),
                       [outcome](const engine::HttpResponse& response)
                       {
                           outcome->response = response;
                           outcome->done = true;
                       });
    // The wait captures a plain pointer: this compiler destroys a co_yield operand's temporaries twice, which
    // is harmless only for captures without a destructor. The routine's own copy keeps the outcome alive.
    const Outcome* answered = outcome.get();
    co_yield engine::WaitUntil{[answered] { return answered->done; }};

    const engine::HttpResponse& response = outcome->response;
    if (response.networkError || response.IsHttpError())
    {
        HttpLog("HttpRequest NetworkError response: " + response.error +
                ", isHttpError: " + (response.IsHttpError() ? "True" : "False"));
        Report(onError, response.error);
        co_return;
    }
    HttpLog("HttpRequest responseCode:" + std::to_string(response.status) + "   response: " +
            Bytes(response.body.size()));
    if (response.status == 200 && !response.body.empty())
        Report(onSuccess, response.body);
    else
        Report(onError, response.body);
}
} // namespace

void ToolAndroid::ShockPhone()
{
    AndroidBridge::Instance().CallFun("shockPhone");
}

void ToolAndroid::ShockPhoneTime(int64_t millseconds)
{
    AndroidBridge::Instance().CallFun("shockPhoneTime", {engine::HostValue(millseconds)});
}

void ToolAndroid::ApplicationExit()
{
    AndroidBridge::Instance().CallFun("applicationExit");
}

void ToolAndroid::SetKeyEnable()
{
    AndroidBridge::Instance().CallFun("setKeyEnable");
}

void ToolAndroid::ShowToast(const std::string& str)
{
    AndroidBridge::Instance().CallFun("showToast", {engine::HostValue(str)});
}

engine::Routine ToolAndroid::Request(const std::string& url, const std::string& requestParams,
                                     HttpTextCallback onSuccess, HttpTextCallback onError)
{
    return PostRoutine(engine::Handle<ToolManager>(&owner), url, requestParams, std::move(onSuccess), std::move(onError));
}

} // namespace Oru
