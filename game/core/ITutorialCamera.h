#pragma once

namespace engine
{
class Transform;
}

/// The tutorial's camera flights, for the parts of the world that show the player something (a zone that
/// opens). The quest line serves it from the world's single instances; while the line has no tutorial the
/// request flies nothing.
class ITutorialCamera
{
public:
    virtual ~ITutorialCamera() = default;
    /// Flies the tutorial camera to `target` for `time` seconds of real time (0 or less: until another
    /// flight or its end), with the field of view `fov`. While a flight runs, a request without
    /// `ignoreRestrictions` is dropped. Returns whether the flight was taken.
    virtual bool EnableTutorialCamera(engine::Transform* target, float time, float fov, bool ignoreRestrictions) = 0;
};
