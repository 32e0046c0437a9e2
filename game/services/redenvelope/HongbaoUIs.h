#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "game/services/redenvelope/HongbaoUI.h"

#include <vector>

namespace HongbaoStarter
{

/// The red-envelope windows' canvas, drawn above every other canvas. Made from its template on first use
/// (inst); the first one is the instance and later copies destroy themselves.
class HongbaoUIs : public engine::Component
{
    SILK_TYPE(HongbaoUIs)

    /// The template the canvas is made from.
    static constexpr const char* PREFAB = "HongbaoStarterCanvas";
    /// The lowest and highest sorting orders it takes.
    static constexpr int MIN_SORTING_ORDER = 1001;
    static constexpr int MAX_SORTING_ORDER = 32766;

    /// The windows.
    std::vector<engine::Handle<HongbaoUI>> uis;
    /// Its canvas.
    engine::Handle<engine::Canvas> canvas;

    template <class V> void Fields(V& v)
    {
        v("uis", uis);
        v("canvas", canvas);
    }

    /// The world's instance, made from the template when there is none; null without the template.
    static HongbaoUIs* inst(engine::World& world);
    /// One above the highest sorting order of the world's other canvases, at least `atLeast`, at most
    /// MAX_SORTING_ORDER.
    static int SortingOrderAbove(engine::World& world, int atLeast, const engine::Canvas* except);
    /// The sorting order the template asks for (not used).
    int sortingOrder() const { return 1000; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Once: takes the canvas and hides every window (with their back handlers).
    void Init();
    /// Shows the first window of type T.
    template <class T> void Show(Action handlerBack)
    {
        Init();
        if (T* window = First<T>())
            window->Show(std::move(handlerBack));
        else if (handlerBack)
            handlerBack();
    }
    /// Hides the first window of type T, without its back handler.
    template <class T> void Hide()
    {
        if (T* window = First<T>()) window->Hide(false);
    }
    /// Whether the first window of type T is on.
    template <class T> bool isShowing() const
    {
        const T* window = First<T>();
        return window && window->GetGameObject().ActiveSelf();
    }
    /// Hides every window that is on, with its back handler.
    void HideAll();
    /// Whether any window is on in the hierarchy.
    bool isShowingAny() const;
    /// Switches the canvas on or off.
    void SetVisible(bool visible);

private:
    template <class T> T* First() const
    {
        for (const engine::Handle<HongbaoUI>& ui : uis)
            if (T* window = dynamic_cast<T*>(ui.Get())) return window;
        return nullptr;
    }

    bool inited = false;
    bool isInstance = false;
};

} // namespace HongbaoStarter
