// The glass of a tube around its liquid, drawn from its shape: the back, the walls with their light, and the cork.
#pragma once

#include "core/Kavri.h"
#include "engine/render/DrawList.h"
#include "engine/skeleton/Skeleton.h"

namespace Kavri {

struct TubeShape;

namespace glass {

/// Which side the light falls on is the screen's left, whatever mirrors the tube.
void DrawBack(DrawList& list, const TubeShape& shape, const Affine& place);
void DrawFront(DrawList& list, const TubeShape& shape, const Affine& place, bool isMirrored);
/// The tap under a tube's foot, its handle turned `open` of the way from shut.
void DrawTap(DrawList& list, float open);
/// The glow around a lifted tube.
void DrawOutline(DrawList& list, const TubeShape& shape, const Affine& place);
/// `seated` runs from 0, above the mouth and unseen, to 1, pushed home. The newer look is a cap in `capColor`.
void DrawCork(DrawList& list, const TubeShape& shape, const Affine& place, float seated, bool isCap, Color capColor);

}  // namespace glass

/// One layer of a tube's glass, following the tilt of the skeleton beside it when there is one.
class TubeGlass : public Graphic {
public:
    enum class Part { Back, Front, Cork, Outline };

    TubeGlass(const TubeShape& shape, Part part) : m_Shape(shape), m_Part(part) {}

    void Draw(DrawList& list) const override;

    /// The body whose bone "tube" it follows.
    Ref<Skeleton> skeleton;
    /// The cork's look, for the front.
    bool isCap = false;
    Color capColor;
    /// Keeps the cork in when no clip keys it.
    bool isCorked = false;

private:
    const TubeShape& m_Shape;
    Part m_Part;
    /// A standing tube's glass is the same from frame to frame.
    mutable DrawList::Recording m_Recording;
};

/// From a skeleton's bone "tube" into the space of `node`, which need not be the skeleton's own.
Affine TubePlace(const Node& node, const Skeleton* skeleton);

}  // namespace Kavri
