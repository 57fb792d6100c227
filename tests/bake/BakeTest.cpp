/*
 * Runs the baker on small source trees and checks the problems it returns and the sprites it
 * leaves. Tests write their sources through the fixture, bake them with one job, and read a
 * sprite's middle pixel back from its file. One test bakes twice to see what is redone, the other
 * bakes a good file beside one bad file after another. Sources, output and cache lie in a
 * temporary folder that belongs to the fixture.
 */
#include "art/Bake.h"

#include <gmock/gmock.h>

#include "engine/render/SpriteFile.h"
#include "platform/Files.h"
#include "support/TemporaryFolder.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Baking : public testing::Test {
protected:
    void Write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(platform::WriteFile(job.sources / name, text));
    }
    fs::path SpriteFile(const std::string& name) const { return job.output / "art" / (name + ".sprite"); }
    /// As 0xRRGGBBAA.
    uint32_t CentreOf(const std::string& name) const {
        const auto header = engine::ReadSpriteHeader(SpriteFile(name)).value();
        // The compressed cell follows the header, so the header's bytes are cut off before
        // unpacking.
        const auto cell = engine::Decompress(platform::ReadFile(SpriteFile(name))->substr(sizeof header)).value();
        const int x = engine::kCellBorder + header.pixelWidth / 2;
        const int y = engine::kCellBorder + header.pixelHeight / 2;
        uint32_t pixel = 0;
        // A pixel takes four bytes, and a row is as long as the cell's side, which need not be the
        // picture's width.
        for (const char byte : cell.substr((y * engine::CellSide(header.pixelWidth) + x) * 4, 4)) {
            // The first byte ends up highest. Without the cast, a byte of 0xFF would be negative
            // where char is signed and would fill the higher bits with ones.
            pixel = pixel << 8U | static_cast<uint8_t>(byte);
        }
        return pixel;
    }

    TemporaryFolder folder;
    // Must stay below the folder, since members are initialised in the order of their declaration.
    Job job{folder.Path() / "assets", folder.Path() / "baked", folder.Path() / "cache"};
};

TEST_F(Baking, AssemblesSpritesAndRedoesOnlyWhatChanged) {
    const auto defineBlue = [&](const std::string& color) {
        Write("art/_defs.svg",
              R"(<svg><linearGradient id="blue"><stop stop-color=")" + color + R"("/></linearGradient></svg>)");
    };
    defineBlue("#00F");
    // The variant "-" becomes ui/tile, in red, and "blue" becomes ui/tile_blue, which takes its
    // paint from the definitions.
    Write("art/ui/tile.svg", R"svg(<svg width="20" height="10" data-variants="-: paint=#F00; blue: paint=url(#blue)">
        <rect width="20" height="10" fill="{paint}"/></svg>)svg");
    // The image spans 20 to 60 by 10 to 30, so it covers the centre at 40, 20. A resolution of 0.5
    // makes the width of 80 into 40 pixels, while the slice of 8 stays 8.
    Write("art/ui/framed.svg", R"(<svg width="80" height="40" data-resolution="0.5" data-slice="8">
        <image data-sprite="ui/tile_blue" x="20" y="10" width="40" height="20"/></svg>)");
    Write("art/faces/emoji.txt", "fox = 🦊\nflag = 🇫🇷\nheart = ❤️\n");
    ASSERT_THAT(Bake(job), IsEmpty());
    EXPECT_EQ(CentreOf("ui/tile"), 0xFF0000FFU);
    EXPECT_EQ(CentreOf("ui/framed"), 0x0000FFFFU);
    EXPECT_EQ(CentreOf("faces/fox") & 0xFFU, 0xFFU);
    const auto framed = engine::ReadSpriteHeader(SpriteFile("ui/framed")).value();
    EXPECT_EQ(framed.pixelWidth, 40);
    EXPECT_THAT(framed.borders, ElementsAre(8, 8, 8, 8));

    const auto firstWritten = fs::last_write_time(SpriteFile("ui/tile"));
    // The new colour reaches the framed sprite by way of ui/tile_blue. The red tile does not use
    // it, so its file must keep its time.
    defineBlue("#0FF");
    fs::remove(job.sources / "art/faces/emoji.txt");
    ASSERT_THAT(Bake(job), IsEmpty());
    EXPECT_EQ(CentreOf("ui/framed"), 0x00FFFFFFU);
    EXPECT_EQ(fs::last_write_time(SpriteFile("ui/tile")), firstWritten);
    EXPECT_FALSE(fs::exists(SpriteFile("faces/fox")));
}

TEST_F(Baking, NamesEachMalformedFileAndBakesTheRest) {
    struct Case {
        std::string file;
        std::string text;
        std::string problem;
    };
    const std::string root = R"(<svg width="9" height="9")";
    Write("art/good.svg", root + "/>");
    // The slice of 5 overlaps because 5 + 5 is more than the width of 9, and the sprite "bad"
    // fails because it draws itself.
    for (const Case& given : {
             Case{"art/bad.svg", root + "><g></svg>", "line 1"},
             Case{"art/bad.svg", "<svg/>", "width"},
             Case{"art/bad.svg", root + R"( data-slice="5"/>)", "overlap"},
             Case{"art/bad.svg", root + R"svg( fill="url(#lost)"/>)svg", "#lost"},
             Case{"art/bad.svg", root + R"( fill="{top}"/>)", "{top}"},
             Case{"art/bad.svg", root + R"(><image data-sprite="bad"/></svg>)", "each other"},
             Case{"art/emoji.txt", "word = fox", "fox"},
             Case{"config/Bad.json", "{\"a\": }", ""},
         }) {
        Write(given.file, given.text);
        EXPECT_THAT(Bake(job), ElementsAre(AllOf(HasSubstr(given.file), HasSubstr(given.problem)))) << given.text;
        EXPECT_TRUE(fs::exists(SpriteFile("good")));
        // Otherwise the file would still be reported in a later case that writes another one, and
        // ElementsAre accepts just one problem.
        fs::remove(job.sources / given.file);
    }
}

}  // namespace
}  // namespace bake
