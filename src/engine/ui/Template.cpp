// Making a subtree again: from its template, or from how it looks.
#include "engine/scene/Mask.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

/// Marks the top node of an instance.
class MadeFrom : public Component {
public:
    explicit MadeFrom(Template origin) : origin(std::move(origin)) {}

    // A copy of the template, so that Twin can build the subtree again from the instance alone.
    Template origin;
};

Layout BuildMarked(const Template& origin) {
    return origin.build().With<MadeFrom>(origin);
}

/// A side that follows its contents is left to go on doing so.
Vec2 SizeToCopy(const Node& source, const Node& copy) {
    Vec2 size = source.SizeDelta();
    const Ref<Arranger> arranger = source.Get<Arranger>();
    for (const int axis : {0, 1}) {
        // Where the source's Arranger leaves the axis free and the copy has an Arranger too, the
        // size is 0. Without one on the copy, the source's present size is taken on both axes.
        if (arranger && arranger->IsFree(axis) && copy.Get<Arranger>()) size[axis] = 0;
    }
    return size;
}

void CopyNode(const Node& source, Node& copy) {
    copy.SetName(source.Name());
    copy.SetActive(source.IsActiveSelf());
    copy.SetAnchors(source.AnchorMin(), source.AnchorMax());
    copy.SetPivot(source.Pivot());
    copy.SetSizeDelta(SizeToCopy(source, copy));
    // Only the depth matters here. SetAnchoredPosition must follow, as it puts back the x and y
    // that this sets to 0.
    copy.SetLocalPosition(Vec3(0, 0, source.LocalPosition().z));
    copy.SetAnchoredPosition(source.AnchoredPosition());
    copy.SetScale(source.Scale());
    copy.SetRotation(source.Rotation());
    copy.alpha = source.alpha;
    copy.drawOrder = source.drawOrder;
    copy.orderOffset = source.orderOffset;
    copy.hidesBackFace = source.hidesBackFace;
}

void CopyGraphic(const Graphic& source, Graphic& copy) {
    copy.color = source.color;
    copy.blend = source.blend;
    copy.SetEnabled(source.IsEnabled());
}

// Carries over the node's own settings and its Image, Text and Mask, adding whichever the copy
// lacks. Other components are not copied, and ones that only the copy has stay.
void CopyLooks(const Node& source, Node& copy) {
    CopyNode(source, copy);
    if (const Ref<Image> image = source.Get<Image>()) {
        Image& twin = copy.GetOrAdd<Image>();
        CopyGraphic(*image, twin);
        twin.sprite = image->sprite;
        twin.mode = image->mode;
        twin.fill = image->fill;
        twin.fillAmount = image->fillAmount;
        twin.detailScale = image->detailScale;
        twin.greyscale = image->greyscale;
    }
    if (const Ref<Text> text = source.Get<Text>()) {
        Text& twin = copy.GetOrAdd<Text>();
        CopyGraphic(*text, twin);
        twin.SetStyle(text->Style());
        twin.SetText(text->GetText());
    }
    if (const Ref<Mask> mask = source.Get<Mask>()) copy.GetOrAdd<Mask>().shape = mask->shape;
}

// Twin and CopyTree call each other, once for each missing child.
Layout Twin(const Node& source);

/// Makes `copy` look as `source` does, going by the children's places, and adds the children that it lacks.
void CopyTree(const Node& source, Node& copy) {
    CopyLooks(source, copy);
    for (int i = 0; i < source.ChildCount(); ++i) {
        const Node& child = source.Child(i);
        if (i >= copy.ChildCount()) {
            // Twin rather than a bare copy, so that a child made from a template of its own is
            // built from that template again. With four children in the source and two in the
            // copy, places 0 and 1 are compared by name and 2 and 3 are added.
            copy.Adopt(Twin(child).Release());
        } else if (copy.Child(i).Name() == child.Name()) {
            // A child with another name at the same place is left as it was built.
            CopyTree(child, copy.Child(i));
        }
    }
}

Layout Twin(const Node& source) {
    const Ref<MadeFrom> mark = source.Get<MadeFrom>();
    // The template brings back components that CopyLooks does not know; CopyTree then lays the
    // source's present looks over them. An unmarked source starts from an empty node.
    Layout twin = mark ? BuildMarked(mark->origin) : Layout();
    CopyTree(source, twin.Top());
    return twin;
}

}  // namespace

Node& Template::Instantiate(AnyNode parent) const {
    return BuildMarked(*this).Spawn(parent);
}

Node& Repeat(const Node& source, AnyNode parent) {
    // Unlike Instantiate, this repeats the source as it looks now, changes since its making
    // included.
    return Twin(source).Spawn(parent);
}

}  // namespace engine
