/*
 * Damages a small packed file at each byte and each length, and expects loading or reading it to
 * throw an Error whose message contains the file name.
 */
#include "pack/pack.h"

#include <gmock/gmock.h>

#include "support/scratch.h"

namespace pack {
namespace {

TEST(Pack, EveryCutAndEveryChangedByteIsAnErrorThatNamesTheFile) {
    const stage::Symbol root{.name = "hall", .layers = {{1, stage::Picture{7, {0, 0, 4, 4}}}}};
    const std::string whole = encode(root, {{7, "a picture"}});
    const support::Scratch folder;
    // Loads and also reads the picture, so damage may surface at either step.
    const auto open = [&](const std::string& bytes) {
        folder.write("hall.pack", bytes);
        Content content;
        content.load(folder.path(), "hall");
        return content.read(std::get<stage::Picture>(content.library().at("hall").layers.at(0).content).id);
    };
    ASSERT_EQ(open(whole), "a picture");

    const auto namesTheFile = testing::ThrowsMessage<Error>(testing::HasSubstr("hall.pack"));
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::string changed = whole;
        // Flipping one bit leaves no byte as it was, so each round tests real damage.
        changed[i] ^= 0x40;
        EXPECT_THAT([&] { open(changed); }, namesTheFile) << "byte " << i;
        EXPECT_THAT([&] { open(whole.substr(0, i)); }, namesTheFile) << "cut at " << i;
    }
    EXPECT_THAT([&] { Content().load(folder.path() / "nowhere", "hall"); }, namesTheFile);
}

}  // namespace
}  // namespace pack
