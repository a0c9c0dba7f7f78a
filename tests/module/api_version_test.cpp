// The interface version and the module loader's handshake.
#include <zrparameter/module/ZrModuleEntry.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::uint32_t ask(std::uint32_t value) {
    return static_cast<std::uint32_t>(zrrxGetApiVersion(static_cast<int>(value)));
}

// The loader's side: the answers it expects for a run of values after a fresh start.
std::vector<std::uint32_t> expectedAnswers(const std::vector<std::uint32_t>& values) {
    std::vector<std::uint32_t> answers;
    std::uint32_t word = 0;
    for (std::uint32_t value : values) {
        const bool first = word == 0;
        word = ZrRx::handshakeMix(first ? ZrRx::kApiHandshakeKey ^ ZrRx::kApiVersion : word, value);
        answers.push_back(first ? ZrRx::kApiVersion : word);
        if (value == 0)
            word = 0;
    }
    return answers;
}

class ApiVersionTest : public ::testing::Test {
protected:
    ApiVersionTest() { ask(0); }           // start afresh, whatever ran before
    ~ApiVersionTest() override { ask(0); } // and leave the word zero
};

TEST_F(ApiVersionTest, TheFirstCallAnswersTheVersionAndLaterCallsCombine) {
    EXPECT_EQ(ask(0x1234), 0x150000u);
    const std::uint32_t second = ask(0x77);
    const std::uint32_t third = ask(0xFFFFFFFF);
    EXPECT_NE(second, 0x150000u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(third, second);
    EXPECT_EQ((std::vector<std::uint32_t>{0x150000u, second, third}),
              expectedAnswers({0x1234, 0x77, 0xFFFFFFFF}));
}

TEST_F(ApiVersionTest, TheAnswersDependOnTheCallersValues) {
    ask(1);
    const std::uint32_t afterOne = ask(9);
    ask(0);
    ask(2);
    EXPECT_NE(ask(9), afterOne);
}

TEST_F(ApiVersionTest, AZeroValueResetsTheWordSoTheNextCallStartsAfresh) {
    EXPECT_EQ(ask(0), 0x150000u); // a first call with 0 leaves the word zero
    EXPECT_EQ(ask(5), 0x150000u);
    const std::uint32_t combined = ask(0);
    EXPECT_EQ(combined, expectedAnswers({5, 0})[1]);
    EXPECT_EQ(ask(5), 0x150000u);
    EXPECT_EQ(ask(6), expectedAnswers({5, 6})[1]);
}

} // namespace
