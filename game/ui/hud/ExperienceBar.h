#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/IExperienceTarget.h"

#include <string>

class IExperienceView;
class UIManager;

/// The game screen's experience bar: the level, the progress within it as a slider and a counter, and
/// the spider icon of the current mutation branch. The first bar made wins; a later one destroys itself.
class ExperienceBar : public engine::Component, public IExperienceTarget
{
    SILK_TYPE(ExperienceBar)

    /// The bar, or null.
    static ExperienceBar* Instance();

    /// The level text.
    engine::Handle<engine::Text> experienceHeader;
    /// The progress.
    engine::Handle<engine::Slider> experienceBar;
    /// The icon that pops on each gain; flying experience aims at it.
    engine::Handle<engine::RectTransform> experienceIcon;
    /// The branch's spider icon.
    engine::Handle<engine::Image> spiderIcon;
    /// "gained/span" of the level.
    engine::Handle<engine::Text> counter;
    /// The interface manager (number texts, canvas-to-world).
    engine::Handle<UIManager> _uiManager;

    template <class V> void Fields(V& v)
    {
        v("experienceHeader", experienceHeader);
        v("experienceBar", experienceBar);
        v("experienceIcon", experienceIcon);
        v("spiderIcon", spiderIcon);
        v("counter", counter);
        v("_uiManager", _uiManager);
    }

    /// Shows the level and the progress at once.
    void UpdateExperienceBar(const IExperienceView& exp);
    /// Shows a gain: the slider fills toward it while the bar is shown (at once otherwise); the icon pops.
    void SetExperience(const IExperienceView& exp);
    /// The branch's spider icon.
    void SetIcon(const std::string& sprite);
    /// The world point of the progress icon.
    engine::Vector3 GetProgressWorldPosition() const override;

    /// Takes the instance slot, or destroys its object when another bar has it.
    void Awake() override;
    /// Leaves the slot.
    void OnDestroy() override;

private:
    engine::Routine Fill(const IExperienceView* exp, engine::Handle<engine::Component> owner, float target);
    void SetCounter(const IExperienceView& exp);

    bool isInstance = false;
    engine::RoutineHandle fillRoutine;
};
