/*
 * Tests the baking of SVG sources from the smallest part to the whole: values in attributes, then
 * packs that are loaded and drawn through the game's own canvas, then the messages for bad input.
 * The fixture writes one source into a scratch folder and bakes it there. A test may bake again in
 * the same folder, and the second run then finds what the first one left. The scene takes its
 * lid's colour as a parameter, so that a test can change one thing and see what is repainted.
 */
#include <gmock/gmock.h>

#include "bake/expression.h"
#include "bake/packs.h"
#include "bake/values.h"
#include "pack/pack.h"
#include "platform/sdl/renderer.h"
#include "stage/stage.h"
#include "support/scratch.h"

namespace bake {
namespace {

using testing::HasSubstr;

TEST(Values, ExpressionsAndKeyframesWorkOut) {
    // Here i is 3 and any other name gives the list of three words.
    const Variables variables = [](const std::string& name) {
        return name == "i" ? "3" : "ankh #a63a22 djed";
    };
    // Subtraction runs from left to right, a remainder is never negative here (-1 % 3 is 2), and a
    // true comparison gives 1. List places count from 1, so signs[3] is "djed" and signs[2] the
    // colour.
    for (const auto& [text, result] : std::map<std::string, std::string>{{"{(i - 1) * 110 + -2}", "218"},
                                                                         {"{7 - i - 1}px", "3px"},
                                                                         {"{-1 % i}", "2"},
                                                                         {"{max(i, 5) >= 5}", "1"},
                                                                         {"#sign-{signs[i]}", "#sign-djed"},
                                                                         {"{signs[i - 1]}", "#a63a22"}}) {
        EXPECT_EQ(substitute(text, variables), result) << text;
    }
    // Frame 3 is a quarter of the way from 2 to 6, and a quarter of -80 is -20. Commas and spaces
    // both separate numbers.
    EXPECT_EQ(keyframed("@2 rotate(0 5,5) @6 rotate(-80 5 5)", 3), "rotate(-20 5 5)");
    // Before the first keyframe its value holds.
    EXPECT_EQ(keyframed("@2 0 @6 1", 1), "0");
    // Colours blend by channel: halfway between hex 10 and 30 is 20.
    EXPECT_EQ(keyframed("@1 #100000 @3 #300000", 2), "#100000");
}

class Baking : public testing::Test {
protected:
    void bake(const std::string& body) {
        folder.write("content/tomb/tomb.svg", "<svg>\n" + body + "\n</svg>");
        bakePacks({folder.path() / "content", folder.path()}, {"tomb"});
    }

    // Pairs each picture with its time of writing, so a picture written again differs from its old
    // entry even if its bytes are the same.
    std::map<std::filesystem::path, std::filesystem::file_time_type> pictures() const {
        std::map<std::filesystem::path, std::filesystem::file_time_type> times;
        for (const auto& file : std::filesystem::directory_iterator(folder.path() / "baking/tomb/pictures")) {
            times[file.path()] = file.last_write_time();
        }
        return times;
    }

    support::Scratch folder;
};

/// A white wall in half light, with a red casket on the left whose lid slides, and a flame on the right.
std::string tomb(const std::string& lid = "#00ff00") {
    // The text is split only to let the colour in. The lid rises 40 units a frame, and the hall is
    // drawn by both views, once whole and once through a camera 320 wide.
    return R"svg(
      <clip id="casket" frames="3" tap="0 0 100 100">
        <rect width="100" height="100" fill="#ff0000"/>
        <g transform="@1 translate(0 0) @3 translate(0 -80)"><rect width="100" height="40" fill=")svg" +
           lid + R"svg("/></g>
      </clip>
      <g id="hall">
        <rect width="1280" height="810" fill="#ffffff"/>
        <use href="#casket" name="left" x="200" y="300"/>
        <clip name="spot" only="room" tap="900 300 100 100"/>
        <clip name="right" x="1000" y="600"><rect width="50" height="50" fill="#0000ff" lit="no"/></clip>
        <light><rect width="1280" height="810" fill="#808080" blend="multiply"/></light>
      </g>
      <clip id="tomb">
        <view label="room"><use href="#hall"/></view>
        <view label="near"><use href="#hall" camera="100 200 320"/></view>
      </clip>)svg";
}

TEST_F(Baking, ACloseUpIsACameraOnItsRoomAndPropsTakeItsLight) {
    bake(tomb());
    pack::Content content;
    content.load(folder.path() / "packs", "tomb");
    stage::Stage stage(content.library());
    stage::Clip& level = stage.root().add("tomb", [](stage::Clip&) {});
    platform::sdl::Canvas canvas(1280, 810, content);
    const auto colourAt = [&](int x, int y) {
        const auto* pixel =
            static_cast<const Uint8*>(canvas.draw(stage.scene()).pixels) + (y * 1280L + x) * 4;
        // A pixel is four bytes with blue first, so reading them backwards gives red, green, blue.
        return std::vector<double>{1.0 * pixel[2], 1.0 * pixel[1], 1.0 * pixel[0]};
    };
    const auto is = [](const std::vector<double>& colour) {
        return testing::Pointwise(testing::DoubleNear(6), colour);
    };

    // The light multiplies by one half: the white wall becomes 128 and the green lid 0,128,0. The
    // blue box is marked as unlit and keeps its full 255.
    EXPECT_THAT(colourAt(600, 100), is({128, 128, 128}));
    EXPECT_THAT(colourAt(250, 320), is({0, 128, 0}));
    EXPECT_THAT(colourAt(1025, 625), is({0, 0, 255}));

    level.gotoLabel("near");
    // The spot belongs to the other view only, and the box at x 1000 lies outside the camera,
    // which sees x from 100 to 420.
    EXPECT_EQ(level.find("spot"), nullptr);
    EXPECT_EQ(level.find("right"), nullptr);
    // The camera enlarges by 1280 / 320 = 4, so the casket at 200,300 lands at (200 - 100) * 4 and
    // (300 - 200) * 4, with sides of 400.
    EXPECT_EQ(level.child("left").bounds(), (stage::Rect{400, 400, 400, 400}));
    // One frame on, the lid has risen 40 units, or 160 pixels, and covers y from 240 to 400. That
    // leaves the casket's red at 480, where the lid was before.
    level.child("left").gotoFrame(2);
    EXPECT_THAT(colourAt(600, 320), is({0, 128, 0}));
    EXPECT_THAT(colourAt(600, 480), is({128, 0, 0}));
}

TEST_F(Baking, AnEditRepaintsOnlyWhatItTouches) {
    bake(tomb());
    const auto before = pictures();
    bake(tomb());
    EXPECT_EQ(pictures(), before);

    bake(tomb("#ffff00"));
    // Kept means that path and time both match the first bake, so a picture under a new name
    // counts as repainted too.
    const auto kept = std::ranges::count_if(
        pictures(), [&](const auto& file) { return std::ranges::count(before, file) > 0; });
    EXPECT_EQ(pictures().size(), before.size());
    EXPECT_EQ(std::ssize(before) - kept, 6) << "the lid's three frames, in two views";
}

TEST_F(Baking, AMistakeGivesItsFileLineAndReason) {
    for (const auto& [line, reason] :
         std::map<std::string, std::string>{{R"(<use href="#jar"/>)", "nothing is defined as #jar"},
                                            {R"x(<rect fill="url(#glod)"/>)x", "nothing is defined as #glod"},
                                            {R"(<g id="tomb"/>)", "already defined"},
                                            {R"(<use href="#tomb" still="yes"/>)", "uses itself"},
                                            {R"(<circel/>)", "no element <circel>"},
                                            {R"(<rect x="{i}"/>)", "nothing sets {i}"},
                                            {R"x(<g transform="turn(3)"/>)x", "not a transform"},
                                            {R"(<clip tap="0 0 5"/>)", "not a box"},
                                            {R"(<clip frames="2" start="3"/>)", "no such frame"},
                                            {R"(<rect only="attic"/>)", "no view \"attic\""},
                                            {R"(<rect width=5/>)", "attribute"}}) {
        const auto attempt = [&, line = line] { bake("<clip id=\"tomb\">\n" + line + "\n</clip>"); };
        EXPECT_THAT(attempt, testing::ThrowsMessage<Mistake>(testing::AllOf(
                                 testing::ContainsRegex("tomb.svg:[23]: "), HasSubstr(reason))))
            << line;
    }
}

}  // namespace
}  // namespace bake
