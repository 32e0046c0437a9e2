#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{

/// A component that takes host answers by method name. The host service hands every answer addressed to an
/// object to each receiver on it.
class HostAnswerReceiver
{
public:
    virtual ~HostAnswerReceiver() = default;
    /// Runs the answer method of that name with its text; false when this receiver has no such method.
    virtual bool ReceiveHostAnswer(std::string_view method, const std::string& text) = 0;
};

/// The answer methods of one receiver class by name, so a receiver's ReceiveHostAnswer is one lookup.
template <class T> class HostMethodTable
{
public:
    /// An answer method: takes the answer's text.
    using Method = void (T::*)(const std::string&);

    /// The table from name/method pairs.
    HostMethodTable(std::initializer_list<std::pair<std::string_view, Method>> entries) : entries(entries) {}

    /// Calls the method of that name on target; false when the table has none.
    bool Invoke(T& target, std::string_view method, const std::string& text) const
    {
        for (const auto& [name, call] : entries)
        {
            if (name == method)
            {
                (target.*call)(text);
                return true;
            }
        }
        return false;
    }

    /// Whether the table has a method of that name.
    bool Has(std::string_view method) const
    {
        for (const auto& entry : entries)
            if (entry.first == method) return true;
        return false;
    }

private:
    std::vector<std::pair<std::string_view, Method>> entries;
};

} // namespace engine
