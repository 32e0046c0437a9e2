#pragma once

namespace engine
{

/// Something that tells layouts how big it wants to be. Values below 0 mean "no opinion". Layout passes
/// call the calculate handlers children first, horizontal before vertical.
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;
    /// Works out the horizontal values (children are done already).
    virtual void CalculateLayoutInputHorizontal() {}
    /// Works out the vertical values (children are done already).
    virtual void CalculateLayoutInputVertical() {}
    /// The smallest width it accepts.
    virtual float MinWidth() const { return -1.0f; }
    /// The width it would like.
    virtual float PreferredWidth() const { return -1.0f; }
    /// Its share of width left over after preferred widths.
    virtual float FlexibleWidth() const { return -1.0f; }
    /// The smallest height it accepts.
    virtual float MinHeight() const { return -1.0f; }
    /// The height it would like.
    virtual float PreferredHeight() const { return -1.0f; }
    /// Its share of height left over after preferred heights.
    virtual float FlexibleHeight() const { return -1.0f; }
    /// Among several elements on one object, the highest priority with an opinion wins.
    virtual int LayoutPriority() const { return 0; }
};

/// Something that sets rectangles during a layout pass, parents before children.
class ILayoutController
{
public:
    virtual ~ILayoutController() = default;
    /// Sets widths and x positions.
    virtual void SetLayoutHorizontal() = 0;
    /// Sets heights and y positions.
    virtual void SetLayoutVertical() = 0;
};

/// A controller that places its children (layout groups).
class ILayoutGroup : public ILayoutController
{
};

/// A controller that sizes its own object (content size fitters); it runs before the groups on the object.
class ILayoutSelfController : public ILayoutController
{
};

/// Lets a child opt out of its parent's layout group.
class ILayoutIgnorer
{
public:
    virtual ~ILayoutIgnorer() = default;
    /// Whether layout groups leave this object alone.
    virtual bool IgnoreLayout() const = 0;
};

} // namespace engine
