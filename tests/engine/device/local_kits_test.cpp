#include "engine/device/local/local_kits.h"

#include <fstream>

#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using LocalKitsTest = test::EngineTest;

TEST_F(LocalKitsTest, AJournalKeepsItsLatestLinesInTwoBoundedFilesAndSkipsDamage) {
    const test::TemporaryFolder folder;
    JsonLinesFile file(folder.Path(), "journal.jsonl");
    Json line = JsonLinesFile::Line(std::string(10'000, 'x'));
    for (int number = 1; number <= 100; ++number) {
        line.Set("number", number);
        file.Append(line);
    }
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) bytes += entry.file_size();
    EXPECT_LE(bytes, 2 * JsonLinesFile::kMostBytes);

    // A line without its closing brace, such as a write that was broken off would leave. Read has
    // to skip it and still return the others.
    std::ofstream(folder.Path() / "journal.jsonl", std::ios::app) << R"({"number": 1)";
    const std::vector<Json> lines = file.Read();
    EXPECT_GT(lines.size(), 25U);
    // The lines kept are the latest without a gap: if 60 remain, the first is number 41.
    EXPECT_EQ(lines.front().At("number").AsInt(), 101 - std::ssize(lines));
    EXPECT_EQ(lines.back().At("number").AsInt(), 100);
}

TEST_F(LocalKitsTest, AJournalLineThatTheDiskHasNoRoomForIsLeftOutWhole) {
    const test::TemporaryFolder folder;
    JsonLinesFile file(folder.Path(), "journal.jsonl");
    Json line = JsonLinesFile::Line(std::string(1000, 'x'));
    const auto append = [&](int number) {
        line.Set("number", number);
        file.Append(line);
    };
    append(1);
    // The numbers 1 to 3 have one digit each, so this is the length of each whole line.
    const std::uintmax_t bytes = std::filesystem::file_size(folder.Path() / "journal.jsonl");
    {
        // The next line needs more than 1000 bytes, so a write can begin here but not finish.
        const test::FullDisk fullDisk(bytes + 500);
        append(2);
    }
    append(3);

    EXPECT_EQ(std::filesystem::file_size(folder.Path() / "journal.jsonl"), 2 * bytes);
    std::vector<int> numbers;
    for (const Json& read : file.Read()) numbers.push_back(read.At("number").AsInt());
    EXPECT_THAT(numbers, testing::ElementsAre(1, 3));
}

TEST_F(LocalKitsTest, ConsentIsUnknownUntilAnUpdateSucceedsAndAFormShowsOnlyWhereRequired) {
    LocalConsentKit& kit = LocalKits::Get().consent;
    const Scope scope;
    std::vector<bool> failures;
    const ConsentKit::Answer answer(scope, [&](const auto& error) { failures.push_back(error.has_value()); });

    kit.SimulateStatus(ConsentStatus::Required, /*playerConsents=*/true);
    kit.SimulateFailure(LocalConsentKit::Failure::Update);
    kit.RequestUpdate(answer);
    EXPECT_EQ(kit.Status(), ConsentStatus::Unknown);

    // Only the form fails now, so the update brings the status to Required, and the failed form
    // leaves it there.
    kit.SimulateFailure(LocalConsentKit::Failure::Form);
    kit.RequestUpdate(answer);
    kit.ShowFormIfRequired(answer);
    EXPECT_EQ(kit.Status(), ConsentStatus::Required);

    kit.SimulateFailure(LocalConsentKit::Failure::None);
    kit.ShowFormIfRequired(answer);
    // Consent is already obtained, so this call shows no form, yet it still answers without an
    // error.
    kit.ShowFormIfRequired(answer);
    EXPECT_EQ(kit.Status(), ConsentStatus::Obtained);
    EXPECT_EQ(kit.FormCount(), 1);
    // In order: update failed, update done, form failed, form shown, no form needed.
    EXPECT_THAT(failures, testing::ElementsAre(true, false, true, false, false));
}

}  // namespace
}  // namespace engine
