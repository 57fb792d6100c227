// Building nodes as one nested expression that looks like the result.
//
//     Layout PopupRefill::Build() {
//         return Column({.spacing = 48},
//             Picture("icons/heart").Size(200, 200),
//             Label("Next life", style).Bind(txtWait),
//             Picture("kit/button").Named("Buy").AsButton().Bind(btnBuy));
//     }
//     Make<PopupRefill>().Spawn(parent);
//
// The nodes are outside the tree until Spawn, so no hook runs before the whole layout is there and bound.
#pragma once

#include <concepts>
#include <memory>

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"

namespace engine {

/// Places in a rectangle, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    bool operator==(const Insets&) const = default;
};

/// A subtree being built. Each call changes its top node.
class Layout {
public:
    explicit Layout(std::string name = {});
    Layout(Layout&&) noexcept;
    Layout& operator=(Layout&&) noexcept;
    ~Layout();

    Layout&& Named(std::string name);
    /// The anchored position.
    Layout&& At(float x, float y);
    Layout&& At(Vec2 position) { return At(position.x, position.y); }
    /// A length ends any stretching on its axis; 0 leaves a stretched axis as it is.
    Layout&& Size(float width, float height);
    Layout&& Size(Vec2 size) { return Size(size.x, size.y); }
    /// Anchors it to one place of its parent. The pivot stays where it is, and so does a stretch along that edge.
    Layout&& Anchor(Vec2 place);
    /// Where they are apart, its edges lie on them.
    Layout&& Anchors(Vec2 min, Vec2 max);
    Layout&& Pivot(Vec2 place);
    /// Anchor and pivot together: its own edge or corner at the parent's.
    Layout&& Dock(Vec2 place);
    /// Fills the parent.
    Layout&& Stretch(Insets insets = {});
    /// Fills the parent's width, or height, and keeps the rest.
    Layout&& StretchX(float left = 0, float right = 0);
    Layout&& StretchY(float top = 0, float bottom = 0);
    Layout&& Scale(float scale);
    Layout&& Scale(float x, float y);
    Layout&& Rotate(float degrees);
    Layout&& Alpha(float alpha);
    Layout&& Order(Layer layer, int order = 0);
    Layout&& OrderOffset(int offset);
    Layout&& Inactive();
    /// Not placed by the row, column or grid that it is in.
    Layout&& Floating();

    // For the top node's graphic.
    Layout&& Tint(Color color);
    Layout&& Additive();
    Layout&& KeepAspect();
    Layout&& Filled(Image::Fill fill, float amount = 1);

    /// Stops the pointer within its rectangle.
    Layout&& BlocksPointer();
    Layout&& AsButton();
    /// Clips its children to its rectangle, or to a sprite's shape.
    Layout&& Clip(Sprite shape = {});

    /// Adds layouts, or vectors of them.
    template <class... Parts>
    Layout&& Children(Parts&&... parts) {
        (Append(std::move(parts)), ...);
        return std::move(*this);
    }

    /// Adds a component.
    template <class T, class... Args>
    Layout&& With(Args&&... args) {
        m_Top->Add<T>(std::forward<Args>(args)...);
        return std::move(*this);
    }

    /// Hands the first T at or below the top node to a function, to set whatever has no call of its own here.
    template <class T, class Change>
    Layout&& Configure(Change change) {
        change(*First<T>());
        return std::move(*this);
    }

    /// Points a field at the top node (for a Ref<Node>), or at the first T at or below it. Throws if there is none.
    template <class T>
    Layout&& Bind(Ref<T>& field) {
        field = *First<T>();
        return std::move(*this);
    }
    /// The same, appending to a list. Function arguments are evaluated in no fixed order, so use it in a loop.
    template <class T>
    Layout&& Bind(std::vector<Ref<T>>& fields) {
        return Bind(fields.emplace_back());
    }

    Node& Top() const { return *m_Top; }
    /// Puts the subtree into the tree as the last child of `parent`, or of the active scene if that is empty.
    Node& Spawn(AnyNode parent = nullptr);
    std::unique_ptr<Node> Release() { return std::move(m_Top); }

private:
    template <class T>
    Ref<T> First() const {
        if constexpr (std::is_same_v<T, Node>) {
            return *m_Top;
        } else {
            return m_Top->GetInChildren<T>(Search::IncludeInactive);
        }
    }
    void Append(Layout child);
    void Append(std::vector<Layout> children);

    std::unique_ptr<Node> m_Top;
};

/// "PopupRefill" for Kavri::PopupRefill.
std::string ClassName(const std::type_info& type);

/// A T on the top node of what its `Layout Build()` returns, or on a bare node if it has none. The node is named after
/// the class.
template <std::derived_from<Component> T, class... Args>
Layout Make(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    Layout layout;
    if constexpr (requires { component->Build(); }) layout = component->Build();
    layout.Top().Attach(std::move(component));
    return layout.Named(ClassName(typeid(T)));
}

/// Makes a T and puts it into the tree.
template <std::derived_from<Component> T, class... Args>
T& Spawn(AnyNode parent, Args&&... args) {
    Ref<T> made;
    Make<T>(std::forward<Args>(args)...).Bind(made).Spawn(parent);
    return *made;
}

/// A node that only holds others.
template <class... Parts>
Layout Group(Parts&&... parts) {
    return Layout().Children(std::forward<Parts>(parts)...);
}

/// The layouts that `make` returns for 0 to count - 1, in that order.
template <class Maker>
std::vector<Layout> Times(int count, Maker make) {
    std::vector<Layout> layouts;
    for (int i = 0; i < count; ++i) layouts.push_back(make(i));
    return layouts;
}

/// An image at its sprite's own size, in canvas units.
Layout Picture(Sprite sprite);
/// The same in world units, for a node that is not under a canvas.
Layout WorldPicture(Sprite sprite);
/// A flat colour that fills its parent.
Layout Fill(Color color);
/// Without a size it is as large as its text.
Layout Label(std::string text, const TextStyle& style);
/// The top of a UI: in canvas units, and always as large as the picture.
Layout Canvas(Layer layer, int order = 0);
/// Fills its parent, less the screen's notches.
Layout SafeArea();

/// How a row, column or grid places its active children, each at its own size.
struct Flow {
    float spacing = 0;
    Insets padding;
    /// Where the children gather when there is room to spare.
    Vec2 align = anchor::kCentre;
    /// Whether the node takes the size of its contents, on the axes where it was given no size and is not stretched.
    bool fitContent = true;
    /// For a grid: the number of columns, the size of a cell (else the largest child's), and the gap between rows (else
    /// `spacing`).
    int columns = 0;
    Vec2 cell{0};
    float rowSpacing = 0;

    bool operator==(const Flow&) const = default;
};

enum class FlowKind { Row, Column, Grid };
Layout Flowing(FlowKind kind, const Flow& flow);

template <class... Parts>
Layout Row(const Flow& flow, Parts&&... parts) {
    return Flowing(FlowKind::Row, flow).Children(std::forward<Parts>(parts)...);
}

template <class... Parts>
Layout Column(const Flow& flow, Parts&&... parts) {
    return Flowing(FlowKind::Column, flow).Children(std::forward<Parts>(parts)...);
}

template <class... Parts>
Layout Grid(const Flow& flow, Parts&&... parts) {
    return Flowing(FlowKind::Grid, flow).Children(std::forward<Parts>(parts)...);
}

/// Lays the subtree out now, instead of at the frame's layout step.
void RebuildLayout(AnyNode node);

/// A recipe for a subtree. Two with one name are the same template, which is what pools go by.
struct Template {
    std::string name;
    std::function<Layout()> build;

    template <class T>
    static Template Of() {
        return {ClassName(typeid(T)), [] { return Make<T>(); }};
    }

    explicit operator bool() const { return build != nullptr; }
    Node& Instantiate(AnyNode parent = nullptr) const;
};

/// A copy of a live subtree as it now looks. One that came from a template is built anew, with its behaviour; of any
/// other, only the nodes, images, texts and masks are copied.
Node& Repeat(const Node& source, AnyNode parent);

}  // namespace engine
