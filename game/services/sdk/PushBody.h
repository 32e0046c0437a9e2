#pragma once

#include "engine/fields/Fields.h"

#include <map>
#include <string>

namespace Oru
{

/// The visible part of a push message.
struct Msg
{
    /// Title.
    std::string title = "";
    /// Subtitle.
    std::string subtitle = "";
    /// Body.
    std::string body = "";
    /// Image address.
    std::string img = "";

    /// Declared fields.
    template <class V> void Fields(V& v)
    {
        v("title", title);
        v("subtitle", subtitle);
        v("body", body);
        v("img", img);
    }
};

/// A push message to subscribe to.
struct PushBody
{
    /// What it shows.
    Msg msg;
    /// Extra values.
    std::map<std::string, std::string> extra;

    /// Declared fields.
    template <class V> void Fields(V& v)
    {
        v("msg", msg);
        v("extra", extra);
    }
};

/// When a push message is sent.
struct PushPolicy
{
    /// Start time, as text.
    std::string start_time = "";

    /// Declared fields.
    template <class V> void Fields(V& v) { v("start_time", start_time); }
};

} // namespace Oru
