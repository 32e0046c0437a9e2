#pragma once

namespace Oru
{

class SaveLoadData;

/// Static access to the template's save document.
class Pem
{
public:
    /// The save system's document (the system is made when there is none); null without a world.
    static SaveLoadData* Data();
};

} // namespace Oru
