/*
 * Renders small scenes off screen and compares single pixels of the captured picture with values
 * worked out from the geometry. The Pixels fixture owns window, renderer and world; its Draw
 * renders the world and stores the capture that At, IsLit and CountPartlyLit read. A change to the
 * scene is therefore visible to them only after another Draw. Trails and debug windows also need
 * world steps before drawing, since they build up over frames. The last two tests use no renderer
 * and look at the draw list and at sprite lookup directly.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/render/DebugUi.h"
#include "engine/render/Image.h"
#include "engine/render/Trail.h"
#include "engine/scene/Mask.h"
#include "engine/text/Text.h"
#include "engine/ui/Input.h"
#include "platform/Window.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

constexpr Vec2 kWindow{270, 480};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

/// A black window whose `stage` is measured in pixels from its centre.
class Pixels : public testing::Test {
protected:
    Pixels() {
        // Cancels the viewport's scale, so that one unit below the stage is one pixel and
        // expectations can be plain pixel numbers.
        stage.SetScale(kWorldPerCanvas / world.GetViewport().PixelsPerCanvas());
        Box(stage, Vec2(2000), kBlack);
    }

    static Node& Sized(Node& parent, Vec2 size) {
        Node& node = parent.AddChild();
        node.SetSize(size);
        return node;
    }
    static Image& Box(Node& parent, Vec2 size, Color color = kWhite) {
        Image& image = Sized(parent, size).Add<Image>(Sprite::White());
        image.color = color;
        return image;
    }

    int Draw() {
        const int calls = renderer.Draw(world);
        picture = renderer.Capture();
        return calls;
    }
    /// The pixel above and to the right of a point.
    std::array<int, 3> At(int x, int y) const {
        // Rows are stored from the top while y grows upwards. In a 270 by 480 picture, (0, 0) is
        // row 239, column 135. An index past the data throws, but an x beyond a side lands in a
        // neighbouring row.
        const uint8_t* rgb =
            &picture.rgb.at(((picture.height / 2 - 1 - y) * picture.width + picture.width / 2 + x) * 3);
        return {rgb[0], rgb[1], rgb[2]};
    }
    // Looks at red alone, so white and pure red are lit and pure green is not.
    bool IsLit(int x, int y) const { return At(x, y)[0] > 240; }
    int CountPartlyLit() const {
        // Counts channels, not pixels, and divides by three, which gives pixels only for grey
        // edges such as white on black.
        return static_cast<int>(
                   std::ranges::count_if(picture.rgb, [](int value) { return value > 30 && value < 225; })) /
               3;
    }

    // Members are made in this order and destroyed in reverse, so the window exists for the
    // renderer's whole life, and the world before the stage taken from it.
    platform::Window window{platform::Window::Mode::OffScreen, kWindow};
    Renderer renderer;
    World world{{.viewport = Viewport(kWindow)}};
    Node& stage = world.Root().AddChild();
    Renderer::Picture picture;
};

TEST_F(Pixels, TintGroupAlphaAdditionAndTextShareOneDrawCall) {
    Box(stage, {100, 100}, kRed).GetNode().alpha = 0.5f;
    Box(stage, {20, 20}, kGreen).blend = Blend::Additive;
    Sized(stage, {100, 0}).Add<Text>("Hi").GetNode().SetLocalPosition(Vec2(0, 150));
    EXPECT_EQ(Draw(), 1);
    // Half of 255 over black rounds to 128. Where the green box adds to it, red stays 128 instead
    // of being covered.
    EXPECT_EQ(At(30, 30), (std::array{128, 0, 0}));
    EXPECT_EQ(At(0, 0), (std::array{128, 255, 0}));
}

TEST_F(Pixels, MasksNestAndTurnWithSmoothEdges) {
    Node& band = Sized(stage, {200, 60});
    band.Add<Mask>();
    Node& diamond = Sized(band, {100, 100});
    diamond.SetRotation(30);
    diamond.Add<Mask>();
    Box(diamond, {400, 400});
    Box(stage, {10, 10}).GetNode().SetLocalPosition(Vec2(0, 100));
    Draw();
    // A square of side 100 turned by 30 degrees crosses the x axis at 50 / cos 30, about 57.7.
    // Upwards it would reach as far, but the band cuts it off at 30, so both masks are seen to
    // act.
    EXPECT_TRUE(IsLit(55, 0));
    EXPECT_FALSE(IsLit(62, 0));
    EXPECT_TRUE(IsLit(0, 29));
    EXPECT_FALSE(IsLit(0, 30));
    EXPECT_TRUE(IsLit(0, 100)) << "a mask ends with its subtree";
    EXPECT_GT(CountPartlyLit(), 60);
}

TEST_F(Pixels, AMaskTakesItsSpritesShapeTheRightWayUp) {
    std::string upperLeftQuarter(64 * 64, '\0');
    // Fills the first 32 bytes of the first 32 rows. Data starts at the top, so a flipped mask
    // would light the lower left instead.
    for (size_t row = 0; row < 32; ++row) upperLeftQuarter.replace(row * 64, 32, 32, '\xFF');
    const AtlasEntry shape(64, 64, upperLeftQuarter);
    Node& masked = Sized(stage, {100, 100});
    masked.Add<Mask>(Sprite::Of(shape));
    Box(masked, {400, 400});
    Draw();
    EXPECT_TRUE(IsLit(-25, 25));
    for (const auto& [x, y] : {std::pair{25, 25}, {-25, -25}, {-55, 25}}) EXPECT_FALSE(IsLit(x, y)) << x << " " << y;
}

TEST_F(Pixels, FillsGrowFromTheirSide) {
    using Fill = Image::Fill;
    struct Case {
        Fill fill;
        float amount;
        /// Upper right, lower right, lower left, upper left.
        std::array<bool, 4> lit;
    };
    Image& image = Box(stage, {100, 100});
    // The probes lie 25 pixels from each axis. Filling 0.4 from the left reaches -50 + 40 = -10
    // and lights both left ones. Turning fills start at the top: 0.7 clockwise is 252 degrees,
    // past the corners at 45, 135 and 225 but not 315.
    for (const Case& given : {Case{Fill::FromLeft, 0.4f, {0, 0, 1, 1}}, Case{Fill::FromRight, 0.4f, {1, 1, 0, 0}},
                              Case{Fill::FromBottom, 0.4f, {0, 1, 1, 0}}, Case{Fill::FromTop, 0.4f, {1, 0, 0, 1}},
                              Case{Fill::Clockwise, 0, {0, 0, 0, 0}}, Case{Fill::Clockwise, 0.2f, {1, 0, 0, 0}},
                              Case{Fill::Clockwise, 0.7f, {1, 1, 1, 0}}, Case{Fill::Anticlockwise, 0.45f, {0, 0, 1, 1}},
                              Case{Fill::Anticlockwise, 0.7f, {0, 1, 1, 1}}}) {
        image.fill = given.fill;
        image.fillAmount = given.amount;
        Draw();
        EXPECT_EQ((std::array{IsLit(25, 25), IsLit(25, -25), IsLit(-25, -25), IsLit(-25, 25)}), given.lit)
            << static_cast<int>(given.fill) << " at " << given.amount;
    }
}

TEST_F(Pixels, SlicedBordersKeepTheirSize) {
    AtlasEntry brightLeftThird(30, 1, std::string(10, '\xFF') + std::string(20, '\0'));
    brightLeftThird.header.borders = {12, 0, 12, 0};
    Sized(stage, {200, 20}).Add<Image>(Sprite::Of(brightLeftThird));
    Draw();
    // The bright 10 pixels lie within the 12 pixel border and end at -90. Stretched with the whole
    // sprite, they would reach about -33 and light -88 too.
    EXPECT_TRUE(IsLit(-92, 0));
    EXPECT_FALSE(IsLit(-88, 0));
}

TEST_F(Pixels, TurnedSpritesAndPolygonsHaveSmoothEdges) {
    struct Triangle : Graphic {
        void Draw(DrawList& list) const override { list.AddPolygon({{{-50, -40}, {0, 50}, {50, -30}}}, kWhite); }
    };
    Node& turned = Box(stage, {100, 100}).GetNode();
    turned.SetRotation(20);
    Draw();
    // The outline is 400 pixels long, so well over 200 soft pixels are expected; hard edges would
    // give almost none.
    EXPECT_GT(CountPartlyLit(), 200);

    // Its soft edges would otherwise be counted with the triangle's.
    turned.Destroy();
    stage.AddChild().Add<Triangle>();
    Draw();
    EXPECT_TRUE(IsLit(0, 0));
    EXPECT_GT(CountPartlyLit(), 150);
}

TEST_F(Pixels, TextHasAFaceInsideAnOutlineAboveAShadow) {
    const TextStyle style{.size = 200, .outline = kRed, .outlineWidth = 20, .shadow = kGreen, .shadowOffset = {0, -10}};
    const Rect ink = stage.AddChild().Add<Text>("I", style).InkRect();
    Draw();
    EXPECT_EQ(At(0, 0), (std::array{255, 255, 255}));
    // The ink includes the outline, so 10 pixels in from its right edge is the middle of the 20
    // pixel outline. It leaves out the shadow, which shows below it.
    EXPECT_EQ(At(RoundToInt(ink.max.x) - 10, 0), (std::array{255, 0, 0}));
    EXPECT_EQ(At(0, RoundToInt(ink.min.y) - 5), (std::array{0, 255, 0}));
    EXPECT_EQ(At(RoundToInt(ink.max.x) + 3, 0), (std::array{0, 0, 0}));
}

TEST_F(Pixels, ATrailFollowsItsNodeAndFades) {
    Trail& trail = stage.AddChild().Add<Trail>();
    // Keeps the tail white and as wide as the head, so a dark centre later means that the trail
    // has gone, not that it has thinned.
    trail.endColor = kWhite;
    trail.endWidth = trail.startWidth = 0.3f;
    for (int x = -50; x <= 50; x += 10) {
        trail.GetNode().SetLocalPosition(Vec2(x, 0));
        world.Step(0.01);
    }
    Draw();
    EXPECT_TRUE(IsLit(0, 0));
    // The node rests for 0.4 seconds, long enough for the part at the centre to run out.
    for (int frame = 0; frame < 40; ++frame) world.Step(0.01);
    Draw();
    EXPECT_FALSE(IsLit(0, 0));
}

TEST_F(Pixels, TheWindowShowsWhatTheOwnTargetHolds) {
    // No backdrop of the stage's own, so that a clear cut short by the last frame's clip would show.
    stage.SetActive(false);
    Node& scene = world.Root().AddChild();
    scene.SetScale(kWorldPerCanvas / world.GetViewport().PixelsPerCanvas());
    Box(scene, {100, 100}, kRed).GetNode().alpha = 0.5f;
    Sized(scene, {200, 0})
        .Add<Text>("Hi", TextStyle{.size = 80, .outline = kGreen, .outlineWidth = 8})
        .GetNode()
        .SetLocalPosition(Vec2(0, 150));
    Node& masked = Sized(scene, {60, 60});
    masked.SetRotation(30);
    masked.Add<Mask>();
    Box(masked, {200, 200}, kGreen);

    Renderer intoWindow(Renderer::Target::Window);
    for (int frame = 0; frame < 2; ++frame) {
        intoWindow.Draw(world);
        const Renderer::Picture shown = intoWindow.Capture();
        Draw();
        // Compared inside EXPECT_TRUE, so a failure prints the frame and not every byte.
        EXPECT_TRUE(shown.rgb == picture.rgb) << "frame " << frame;
        // The masked green box covers the centre in the first frame only; then the red box below
        // it shows, with no green.
        EXPECT_EQ(At(0, 0)[1] == 255, frame == 0);
        masked.SetActive(false);
    }
}

TEST_F(Pixels, AWideWindowGetsBars) {
    Box(stage, Vec2(5000));
    world.SetViewport(Viewport({800, 400}));
    Draw();
    // At a height of 400 the shown part is 300 wide, 150 to each side of the centre, and the rest
    // stays black although the box covers it.
    EXPECT_TRUE(IsLit(149, 0));
    EXPECT_FALSE(IsLit(150, 0));
}

TEST_F(Pixels, PicturesStayRightWhenTheAtlasRunsOutOfRoom) {
    Image& fleeting = Box(stage, {20, 20});
    Box(stage, {20, 20}).GetNode().SetLocalPosition(Vec2(50, 0));
    for (int shade = 1; shade <= 60; ++shade) {
        const int side = shade % 3 == 0 ? 900 : 600;
        // Every sprite is filled with its own shade, so a pixel left from an earlier sprite gives
        // a wrong number. The white box beside it must keep its picture while room is made for the
        // new ones.
        const AtlasEntry entry(side, side, std::string(static_cast<size_t>(side) * side, static_cast<char>(shade)));
        fleeting.sprite = Sprite::Of(entry);
        EXPECT_LE(Draw(), 3);
        ASSERT_EQ(At(0, 0)[0], shade);
        ASSERT_TRUE(IsLit(50, 0)) << shade;
    }
}

TEST_F(Pixels, DebugWindowsAreDrawnAndTakeThePointer) {
    int presses = 0;
    TheDebugUi().Listen(
        stage, [] { return true; },
        [&] {
            ImGui::SetNextWindowPos({0, 0});
            ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize);
            presses += ImGui::Button("Press", {200, 200});
            ImGui::End();
        });
    const Vec2 onButton(20, 20);
    for (int frame = 0; frame < 8; ++frame) {
        // Pressed only after some frames, when the panel has its size, and released one frame
        // later so that the button sees a whole click.
        if (frame == 3) TheInput().FeedPress(onButton);
        if (frame == 4) TheInput().FeedRelease();
        world.Step(0.02);
    }
    Draw();
    EXPECT_EQ(presses, 1);
    // This is the picture's pixel at column 20, row 19, on the button; its blue stands out from
    // the black stage.
    EXPECT_GT(At(-115, 220)[2], 50);
    EXPECT_TRUE(TheInput().HitTest(world.GetViewport().PixelToWorld(onButton)));
    EXPECT_FALSE(TheInput().HitTest(Vec2(0)));
}

TEST_F(Pixels, DebugWindowsCloseWhenTheirListenerStopsShowing) {
    bool shows = false;
    int frames = 0;
    TheDebugUi().Listen(
        stage, [&] { return shows; },
        [&] {
            ++frames;
            ImGui::SetNextWindowPos({0, 0});
            ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize);
            ImGui::Button("Press", {200, 200});
            ImGui::End();
        });
    const Vec2 onButton = world.GetViewport().PixelToWorld({20, 20});
    // A window that sizes itself shows from its second frame.
    const auto stepAndSee = [&](int frameCount) {
        for (int frame = 0; frame < frameCount; ++frame) world.Step(0.02);
        // The pair tells whether the panel takes the pointer and whether it is in the picture;
        // both must change together.
        Draw();
        return std::pair(static_cast<bool>(TheInput().HitTest(onButton)), At(-115, 220)[2] > 50);
    };
    EXPECT_EQ(stepAndSee(2), std::pair(false, false));
    shows = true;
    EXPECT_EQ(stepAndSee(2), std::pair(true, true));
    shows = false;
    EXPECT_EQ(stepAndSee(1), std::pair(false, false));
    EXPECT_EQ(stepAndSee(2), std::pair(false, false));
    // Two steps ran while it was showing, so the drawing callback must not be called in any of the
    // others.
    EXPECT_EQ(frames, 2);
}

TEST(DrawList, LeavesOutWhatCannotBeSeen) {
    World world;
    const auto box = [](Node& parent, float x) -> Node& {
        Node& node = parent.AddChild();
        node.SetSize(Vec2(1));
        node.SetLocalPosition(Vec2(x, 0));
        node.Add<Image>(Sprite::White());
        return node;
    };
    Node& shown = box(world.Root(), 0);
    shown.Add<Mask>();
    box(shown, 2);
    box(world.Root(), 20);
    box(world.Root(), 0).alpha = 0;
    DrawList list;
    list.Build(world);
    // One quad of four corners is left: the others are outside the mask, outside the view or fully
    // transparent.
    EXPECT_EQ(list.Vertices().size(), 4U);
}

TEST(Sprite, AnUnknownNameIsReportedAndDrawsNothing) {
    const LogCapture log(LogLevel::Exception);
    EXPECT_FALSE(Sprite("no/such"));
    EXPECT_TRUE(log.Contains("no/such"));
    EXPECT_EQ(Sprite("guide/hand").Name(), "guide/hand");
}

}  // namespace
}  // namespace engine
