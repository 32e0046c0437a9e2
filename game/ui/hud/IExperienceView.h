#pragma once

class HealthHandler;

/// What the experience bar shows of the player's experience.
class IExperienceView
{
public:
    virtual ~IExperienceView() = default;
    /// The player's level.
    virtual int ExperienceLevel() const = 0;
    /// The experience at which the current level starts.
    virtual int MinLevelExperience() const = 0;
    /// The experience at which the current level ends.
    virtual int MaxLevelExperience() const = 0;
    /// The experience so far.
    virtual int CurrentExperience() const = 0;
    /// Whether the player's spider is dead (the bar stops filling).
    virtual bool IsPlayerDead() const = 0;
};
