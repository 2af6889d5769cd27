/*
 * Checks that copying, assigning and moving a Json carry its place and parameter along with its
 * value, and that assignment copes with a source inside its target. Values makes one sample of
 * each kind, and ExpectSame compares a copy with its original.
 */
#include "engine/assets/json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// A value of each kind, written at a place of its own and given for a parameter.
std::vector<Json> Values() {
    std::vector<Json> values;
    int line = 1;
    for (const char* text : {"null", "true", "-7", "2.5", R"("guard")", R"([1, "x", [null]])", R"({"a": {"b": 2}})"}) {
        Json value = Json::Parse(text, "templates/guard.json");
        value.SetPlace("templates/guard.json", ++line);
        value.SetParameter("health");
        values.push_back(std::move(value));
    }
    return values;
}

void ExpectSame(const Json& copy, const Json& original) {
    EXPECT_EQ(copy.Dump(), original.Dump());
    EXPECT_EQ(copy.Described(), original.Described());
    EXPECT_EQ(copy.Place(), original.Place());
    EXPECT_EQ(copy.Parameter(), "health");
}

TEST(JsonTest, ACopyOrAnAssignmentKeepsTheValueItsPlaceAndItsParameter) {
    for (const Json& original : Values()) {
        SCOPED_TRACE(original.Dump());
        ExpectSame(Json(original), original);
        // Starts with a value and a place of its own, to show that both are replaced.
        Json assigned = Json::Parse(R"({"old": [1, 2]})", "other.json");
        assigned = original;
        ExpectSame(assigned, original);
        Json moved = Json::Object();
        moved = Json(original);
        ExpectSame(moved, original);
    }
}

TEST(JsonTest, AValueCanBeReplacedByItsOwnMemberOrItself) {
    Json tree = Json::Parse(R"({"a": {"b": [3, 4]}, "c": 5})", "tree.json");
    const Json& itself = tree;
    tree = itself;
    EXPECT_EQ(tree.Dump(), R"({"a":{"b":[3,4]},"c":5})");
    // The right side is part of the tree that is being replaced, so the assignment must get hold
    // of it before the old value is released.
    tree = tree.At("a");
    EXPECT_EQ(tree.Dump(), R"({"b":[3,4]})");
    tree = std::move(*tree.Find("b"));
    EXPECT_EQ(tree.Dump(), "[3,4]");
    tree = tree.Items()[1];
    EXPECT_EQ(tree.Dump(), "4");
    EXPECT_EQ(tree.Place(), "tree.json:1");
}

}  // namespace
}  // namespace engine
