#pragma once

/// The start-up loader of the hole's ad settings as the ad offers wait for it without depending on the
/// nest: the loader provides it in the world's single instances.
class IHoleAdSettingsSource
{
public:
    virtual ~IHoleAdSettingsSource() = default;
    /// Whether the settings have been read and may be used.
    virtual bool Initialized() const = 0;
};
