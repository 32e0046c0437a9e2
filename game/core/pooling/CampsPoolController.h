#pragma once

#include "game/core/pooling/ICampPoolItem.h"
#include "game/core/pooling/PoolController.h"

namespace PoolingSystem
{

/// The camp pools: a camp is asked for by camp type, variant and whether it must be a notified camp, and
/// given back to the first pool of its type and variant, whichever kind of camp that pool's template is.
class CampsPoolController : public PoolController
{
    SILK_TYPE(CampsPoolController)

    using PoolController::GetItem;
    using PoolController::Return;

    /// An active camp from the first pool whose template matches (see CheckCampConfiguration), or null.
    PoolableObject* GetItem(int campType, int campVariant, bool isNotified);
    /// The same, with the camp's own enums, as class TCamp.
    template <class TCamp, class TType, class TVariant>
    TCamp* GetItem(TType campType, TVariant campVariant, bool isNotified)
    {
        return dynamic_cast<TCamp*>(
            GetItem(static_cast<int>(campType), static_cast<int>(campVariant), isNotified));
    }
    /// Gives a camp back to the first pool of its type and variant (the notified condition left out).
    void Return(PoolableObject& item, std::type_index itemClass) override;

    /// Whether a pool's template is a camp of this type and variant and, when isNotified is asked for,
    /// a notified camp; without it plain and notified camps both match.
    static bool CheckCampConfiguration(const Pool<>& pool, int campType, int campVariant, bool isNotified);
};

} // namespace PoolingSystem
