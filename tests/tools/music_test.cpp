/*
 * Bakes short scores to music, decodes the result with SDL_mixer and judges the samples by length
 * and loudness. The last test puts the game's own piece through the same decoder and looks closely
 * at the point where it loops.
 */
#include "bake/music.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <span>

#include "bake/files.h"
#include "drive/player.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;

/// One channel of samples, through the game's own decoder.
std::vector<int> decode(const std::string& ogg) {
    // The dummy driver needs no sound device, and this priority overrides the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // The final 0 allows no other format, so the samples are sure to be 16-bit stereo at kRate.
    Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(ogg.data(), static_cast<int>(ogg.size())), 1);
    if (chunk == nullptr) throw std::runtime_error(Mix_GetError());
    const std::span both(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / sizeof(Sint16));
    std::vector<int> left;
    // Left and right alternate, hence the step of two.
    for (std::size_t i = 0; i < both.size(); i += 2) left.push_back(both[i]);
    Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    return left;
}

int peak(std::span<const int> samples) {
    // The samples must not be empty, as minmax needs at least one.
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

struct Music : testing::Test {
    ~Music() override { fs::remove_all(folder); }

    /// Bars of two seconds on the harp.
    std::string perform(const std::string& bars, const std::string& loop = "%%loop-seconds 4\n") const {
        // At 120 beats a minute a bar of four lasts two seconds, so the loop of 4 seconds holds
        // exactly two bars.
        bake::writeFile(
            folder / "score.abc",
            loop + "X:1\nT:Test\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n%%MIDI program 46\n" + bars + "\n");
        return bake::cachedMusic(folder / "score.abc", folder / "cache");
    }

    fs::path folder = fs::temp_directory_path() / ("gravelune-music-" + std::to_string(getpid()));
};

TEST_F(Music, WhatRingsPastTheEndIsHeardAtTheStart) {
    // The C starts at 3.75 s and still rings at 4 s, so its tail must sound in the first samples.
    // From 3 to 3.5 s there should be almost nothing.
    const auto samples = decode(perform("z8 | z7 C |"));
    ASSERT_EQ(samples.size(), 4U * kRate);
    EXPECT_GT(peak(std::span(samples).first(100)), 1000);
    EXPECT_LT(peak(std::span(samples).subspan(3UL * kRate, kRate / 2)), 100);
}

TEST_F(Music, AMistakeInTheScoreStopsTheBakeEvenAfterAGoodOne) {
    // This good bake comes first so that its cached result could wrongly be given for the bad
    // scores. C7 leaves its bar an eighth short, and the last score lacks its loop length.
    perform("C8 | C8 |");
    EXPECT_THROW(perform("C8 | C7 | C8 |"), std::runtime_error);
    EXPECT_THROW(perform("C8 | C8 |", ""), std::runtime_error);
}

TEST_F(Music, TheGamesPieceLoopsWithoutClipOrGapOrClick) {
    const auto samples = decode(drive::bakedContent().read(pack::kMusic));
    ASSERT_GE(samples.size(), 60U * kRate);
    // 16-bit samples end at 32767, so this leaves some headroom. The last twentieth of a second
    // must not be silent, and the two ends must nearly meet.
    EXPECT_LT(peak(samples), 30'000);
    EXPECT_GT(peak(std::span(samples).last(kRate / 20)), 500);
    EXPECT_LT(std::abs(samples.front() - samples.back()), 300);
}

}  // namespace
