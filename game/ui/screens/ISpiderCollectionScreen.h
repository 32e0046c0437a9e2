#pragma once

#include "game/core/saves/SpiderType.h"

namespace UI::Screens
{

class BaseScreen;

/// The spider collection screen as other panels open it (the screen provides it in the world's single
/// instances).
class ISpiderCollectionScreen
{
public:
    virtual ~ISpiderCollectionScreen() = default;
    /// Makes the collection current, scrolled to the kind once it has shown.
    virtual void Open(Spiders::Data::SpiderType scrollTo) = 0;
    /// The screen itself, to recognise it when it is left.
    virtual BaseScreen* Screen() = 0;
};

} // namespace UI::Screens
