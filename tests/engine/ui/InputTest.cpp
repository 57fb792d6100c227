/*
 * Feeds presses, moves, keys and text to the input and checks which buttons, sliders and text
 * fields answer. Buttons made by the fixture write their name to a shared string when clicked, so
 * the string shows both who answered and in what order. Buttons added to the same parent overlap
 * at its centre, where the later one is in front unless its draw order says otherwise.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "support/Stage.h"

using namespace engine;

namespace {

class InputTest : public Stage {
protected:
    Button& AddButton(const char* name, AnyNode parent) {
        Button& button = *Layout(name).Size(200, 200).AsButton().Spawn(parent).Get<Button>();
        button.onClick.Subscribe(canvas, Note(name));
        return button;
    }
};

TEST_F(InputTest, ATapGoesToWhatIsDrawnInFront) {
    Node& first = AddButton("first", canvas).GetNode();
    AddButton("second", canvas);
    Tap({0, 0});
    EXPECT_TRUE(TheInput().WasPressedThisFrame() && TheInput().WasReleasedThisFrame());

    first.drawOrder = DrawOrder{Layer::Popup};
    Tap({0, 0});
    // This has no listener, but it lies on top and blocks the pointer, so the third tap adds
    // nothing.
    Layout().Stretch().BlocksPointer().Order(Layer::Overlay).Spawn(canvas);
    Tap({0, 0});
    EXPECT_EQ(heard, "second first ");
}

TEST_F(InputTest, ADisabledButtonLetsItsParentAnswerButALockedOneDoesNot) {
    Button& outer = AddButton("outer", canvas);
    Button& inner = AddButton("inner", outer);
    // A locked button still catches the tap and keeps it from its parent. Once disabled it no
    // longer does, and the same tap reaches outer.
    inner.SetInteractable(false);
    Tap({0, 0});
    EXPECT_FALSE(TheInput().ButtonAt({0, 0}));

    inner.SetEnabled(false);
    Tap({0, 0});
    canvas.interactable = false;
    Tap({0, 0});
    // The canvas is locked by now, so a click made from code is ignored just like the tap before
    // it.
    outer.Click();
    EXPECT_EQ(heard, "outer ");
}

TEST_F(InputTest, APressThatIsBrokenOffEndsWithoutAClick) {
    Button& button = AddButton("click", canvas);
    button.onUp.Subscribe(canvas, Note("up"));
    button.onLeave.Subscribe(canvas, Note("leave"));
    Press({0, 0});
    // The button reaches only 100 to either side of its centre, so the pointer has left it before
    // the release.
    MoveTo({300, 0});
    Release();
    EXPECT_EQ(std::exchange(heard, ""), "leave up ");

    Press({0, 0});
    // Switching the input off ends the press at the next step, and the later release adds no
    // second "up".
    TheInput().enabled = false;
    Step();
    TheInput().enabled = true;
    Release();
    EXPECT_EQ(heard, "up ");
}

TEST_F(InputTest, AButtonMayBeDestroyedByItsOwnListeners) {
    AddButton("behind", canvas);
    Button& onClick = AddButton("doomed", canvas);
    onClick.onClick.Subscribe(onClick, [&] { onClick.GetNode().Destroy(); });
    onClick.onClick.Subscribe(onClick, Note("ghost"));
    Button& onDown = AddButton("never", canvas);
    onDown.onDown.Subscribe(onDown, [&](auto&) { onDown.GetNode().Destroy(); });

    // The first tap destroys the front button on the press, so it never clicks. The second clicks
    // "doomed", whose listener destroys it before "ghost" can be heard. The third reaches the
    // button behind.
    for (int i = 0; i < 3; ++i) Tap({0, 0});
    EXPECT_EQ(heard, "doomed behind ");
}

TEST_F(InputTest, ASliderFollowsThePointerWithinItsRange) {
    Ref<Slider> slider;
    Sliding(Layout().Size(400, 40), Layout()).Bind(slider).Spawn(canvas);
    slider->wholeNumbers = true;
    slider->SetRange(0, 4);
    Step();
    Press({-90, 0});
    // The track runs from -200 to 200, so -90 lies 110 / 400 of the way along: 1.1 of 4, rounded
    // to 1. The fill is then a quarter of 400.
    EXPECT_EQ(slider->Value(), 1);
    EXPECT_EQ(slider->fill->Size().x, 100);
    MoveTo({500, 300});
    EXPECT_EQ(slider->Value(), 4);
}

TEST_F(InputTest, ATextInputTakesWholeCharactersWhileItIsFocused) {
    Ref<TextInput> input;
    TextField("Name", {}).Size(400, 80).Bind(input).Spawn(canvas);
    input->characterLimit = 4;
    input->validator = [](const std::string&, char32_t character) { return character != U'ß'; };

    TheInput().FeedText("early");
    Tap({0, 0});
    TheInput().FeedText("aßé日本x");
    Step();
    // The validator refuses ß, and the limit counts characters, not bytes, so x is the fifth and
    // is left out. The text fed before the tap went nowhere.
    EXPECT_EQ(input->GetText(), "aé日本");

    TheInput().FeedKey("Backspace", true);
    Tap({0, 500});
    TheInput().FeedText("z");
    Step();
    // Backspace removes a whole character of three bytes. The tap outside then takes the focus
    // away, so z is not typed.
    EXPECT_EQ(input->GetText(), "aé日");
}

}  // namespace
