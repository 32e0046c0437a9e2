#pragma once

#include "game/core/saves/SpiderType.h"

namespace Units
{

/// What the units registry reads of an army spider when it counts the army into the save document.
class IArmyUnit
{
public:
    virtual ~IArmyUnit() = default;
    /// The spider's most specific kind; Child for a baby.
    virtual Spiders::Data::SpiderType ArmyKind() const = 0;
    /// For a baby, the adult kind it grows into (its configuration's type).
    virtual Spiders::Data::SpiderType ConfigType() const = 0;
    /// Whether the spider came from a cage.
    virtual bool IsFromCage() const = 0;
    /// Shows the spider's level marks as its breed's level stands now (after a restore set the levels).
    virtual void RefreshLevel() {}
};

} // namespace Units
