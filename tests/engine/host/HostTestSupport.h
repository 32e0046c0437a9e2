#pragma once

#include "engine/host/HostAnswerReceiver.h"
#include "engine/scene/GameObject.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace silk::test
{

/// One answer as a receiver saw it.
struct ReceivedAnswer
{
    std::string object;
    std::string method;
    std::string text;
    int64_t frame = 0;
    engine::FramePhase phase = engine::FramePhase::Idle;
};

/// A receiver that knows the methods "Ping" and "Throw" and writes what it got into a list owned by the test.
class AnswerInbox : public engine::Component, public engine::HostAnswerReceiver
{
    SILK_TYPE(AnswerInbox)

    /// Where received answers go (declared before the world by the test).
    std::vector<ReceivedAnswer>* received = nullptr;

    bool ReceiveHostAnswer(std::string_view method, const std::string& text) override
    {
        if (method == "Throw") throw std::runtime_error("bad answer");
        if (method != "Ping") return false;
        if (received)
            received->push_back(
                {Name(), std::string(method), text, GetWorld().GetTime().FrameCount(), GetWorld().Phase()});
        return true;
    }
};

} // namespace silk::test
