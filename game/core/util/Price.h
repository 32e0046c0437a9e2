#pragma once

/// A price in meat and mutagen that grows one step at a time: each step multiplies the current price by its
/// modifier and adds its additive.
struct Price
{
    /// The starting meat price.
    int baseMeatPrice = 0;
    /// The starting mutagen price.
    int baseMutagenPrice = 0;
    /// Factor applied to the meat price per step.
    float meatModifier = 0.0f;
    /// Factor applied to the mutagen price per step.
    float mutagenModifier = 0.0f;
    /// Amount added to the meat price per step.
    float meatAdditive = 0.0f;
    /// Amount added to the mutagen price per step.
    float mutagenAdditive = 0.0f;
    /// The current meat price.
    int meat = 0;
    /// The current mutagen price.
    int mutagen = 0;

    /// The step after `prototype`: bases, modifiers and additives copied, each current price
    /// (int)(modifier × current + additive), truncated toward zero and held to the int range (NaN gives 0).
    static Price FromPrototype(const Price& prototype);
    /// Sets the current prices back to the base prices and returns a copy of the record.
    Price GetBasePrice();
    /// The step after this one; this record is left as it is.
    Price Clone() const { return FromPrototype(*this); }

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("baseMeatPrice", baseMeatPrice);
        v("baseMutagenPrice", baseMutagenPrice);
        v("meatModifier", meatModifier);
        v("mutagenModifier", mutagenModifier);
        v("meatAdditive", meatAdditive);
        v("mutagenAdditive", mutagenAdditive);
        v("meat", meat);
        v("mutagen", mutagen);
    }

    /// Field-wise equality.
    bool operator==(const Price&) const = default;
};
