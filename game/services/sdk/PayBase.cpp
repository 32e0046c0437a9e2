/*
 * Turns each store call into one named call on the shared Android bridge and keeps no state. The
 * two questions wait for a bool answer, and only the market call passes an argument, the package
 * name.
 */
#include "game/services/sdk/PayBase.h"

#include "game/services/sdk/AndroidBridge.h"

namespace Oru
{

bool PayAndroid::IsSupportExit()
{
    return AndroidBridge::Instance().CallFun<bool>("isSupportExit");
}

void PayAndroid::OpenExitGame()
{
    AndroidBridge::Instance().CallFun("openExitGame");
}

bool PayAndroid::IsMoreGameBtn()
{
    return AndroidBridge::Instance().CallFun<bool>("isMoreGameBtn");
}

void PayAndroid::OpenMoreGame()
{
    AndroidBridge::Instance().CallFun("openMoreGame");
}

void PayAndroid::OpenMarket(const std::string& packageName)
{
    AndroidBridge::Instance().CallFun("openMarket", {engine::HostValue(packageName)});
}

void PayAndroid::OpenAppraise()
{
    AndroidBridge::Instance().CallFun("openAppraise");
}

} // namespace Oru
