#pragma once

namespace engine
{
class World;
}

namespace UI::Dialogs
{

/// The mutagen offer dialog as the other panels open it (the offer dialog provides it in the world's
/// single instances).
class IMutagenOffer
{
public:
    virtual ~IMutagenOffer() = default;
    /// Opens the offer of mutagen for a rewarded ad.
    virtual void OpenMutagenOffer() = 0;
};

/// How the panels tell the player that a purchase is short of meat or mutagen.
class ResourceShortage
{
public:
    /// The table and entry of the tip.
    static constexpr const char* LOCALIZATION_TABLE_NAME = "LocalizationTable";
    static constexpr const char* INSUFFICIENT_KEY = "Insufficient conditions";
    /// The rewarded ad that pays mutagen.
    static constexpr const char* MUTAGEN_AD = "dj_mfzs";

    /// Pops the localised "Insufficient conditions" tip.
    static void PopTip(engine::World& world);
    /// Too little mutagen: the mutagen offer when its ad is ready (and the offer exists), otherwise the tip.
    static void MutagenShort(engine::World& world);
};

} // namespace UI::Dialogs
