#pragma once

#include <string>

/// The message line that fades a short message in and out over the game, as the world's zones reach it
/// without depending on the interface.
class IEventPopUpText
{
public:
    virtual ~IEventPopUpText() = default;
    /// Shows the message for `showTime` seconds between its fades.
    virtual void ShowText(const std::string& message, float showTime) = 0;
};
