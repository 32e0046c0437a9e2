#include "game/core/util/Price.h"

#include "engine/math/Mathf.h"

namespace
{

/// One step of one currency, in float as the prices are tuned.
int Step(int current, float modifier, float additive)
{
    const float next = modifier * static_cast<float>(current) + additive;
    return engine::Mathf::ClampToInt(next);
}

} // namespace

Price Price::FromPrototype(const Price& prototype)
{
    Price next = prototype;
    next.meat = Step(prototype.meat, prototype.meatModifier, prototype.meatAdditive);
    next.mutagen = Step(prototype.mutagen, prototype.mutagenModifier, prototype.mutagenAdditive);
    return next;
}

Price Price::GetBasePrice()
{
    meat = baseMeatPrice;
    mutagen = baseMutagenPrice;
    return *this;
}
