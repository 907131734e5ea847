/*
 * Checks JSON reading, writing and parsing by moving text through plain structs. ReadRoot parses a
 * text, wraps the result in a JsonReader and lets Root pull its members out of it, which in turn
 * reaches Data and Item. A failed member is recorded as an error with its path while reading goes
 * on, so the table of cases compares both the error list and the struct that comes out. The writer
 * tests go the other way and feed the dumped text back through the parser. Struct defaults matter
 * throughout, since they show which members were left alone.
 */
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// The defaults differ from what a fresh int or string holds, so a skipped member can be told from
// one that was read as zero or empty. {1, "none"} in a result means that id was read and name was
// absent.
struct Item {
    int id = -1;
    std::string name = "none";

    // The results of Read are ignored here: a bad id must not stop name from being read, and the
    // reader keeps the errors itself.
    void ReadJson(JsonReader& r) {
        r.Read("id", id);
        r.Read("name", name);
    }
    void WriteJson(JsonWriter& w) const {
        w.Write("id", id);
        w.Write("name", name);
    }
    bool operator==(const Item&) const = default;
};

// Uses the free-function form to show both are found.
struct Data {
    bool flag = false;
    int amount = 7;
    // Needs 64 bits: the cases store 3000000000 here, while the same number in amount is out of
    // range.
    std::int64_t big = 0;
    double ratio = 0.5;
    float scale = 1.f;
    std::string title = "untitled";
    std::vector<Item> items;
    std::map<std::string, int> counts;
    // Tells absent from zero; null in the text is a valid value here, unlike for the plain int
    // members.
    std::optional<int> bonus;
    bool operator==(const Data&) const = default;
};

// The reader's header can't know Data, so this overload is found through the namespace of its
// argument. It has to stay in the namespace that holds Data.
void ReadJson(JsonReader& r, Data& d) {
    r.Read("flag", d.flag);
    r.Read("amount", d.amount);
    r.Read("big", d.big);
    r.Read("ratio", d.ratio);
    r.Read("scale", d.scale);
    r.Read("title", d.title);
    r.Read("items", d.items);
    r.Read("counts", d.counts);
    r.Read("bonus", d.bonus);
}

// The names must match those in ReadJson one for one, or the round trip loses a member without any
// parse error.
void WriteJson(JsonWriter& w, const Data& d) {
    w.Write("flag", d.flag);
    w.Write("amount", d.amount);
    w.Write("big", d.big);
    w.Write("ratio", d.ratio);
    w.Write("scale", d.scale);
    w.Write("title", d.title);
    w.Write("items", d.items);
    w.Write("counts", d.counts);
    w.Write("bonus", d.bonus);
}

struct Root {
    Data data;
    // Starts non-empty so that "numbers":[] (result empty) differs from a missing or mistyped
    // "numbers" (result still {9}).
    std::vector<int> numbers = {9};

    void ReadJson(JsonReader& r) {
        r.Read("data", data);
        r.Read("numbers", numbers);
    }
    void WriteJson(JsonWriter& w) const {
        w.Write("data", data);
        w.Write("numbers", numbers);
    }
    bool operator==(const Root&) const = default;
};

// One row of the table. The text must be valid JSON, because ReadRoot fails the test on a parse
// error; errors is the exact list expected, in the order the members are read.
struct ReadCase {
    const char* name;
    const char* text;
    std::vector<std::string> errors;
    std::function<void(const Root&)> check;
};

// Gives back whatever could be read, even after errors, and replaces the caller's list with those
// of the reader. The reader gets the parsed value by dereference, so json has to outlive its use.
Root ReadRoot(const char* text, std::vector<std::string>& errors) {
    std::string parseError;
    auto json = ParseJson(text, &parseError);
    EXPECT_TRUE(json) << parseError;
    Root root;
    // EXPECT_TRUE records a failure and carries on, and the ASSERT form can't be used in a
    // function that returns a value. This return keeps the empty result from being dereferenced.
    if (!json) return root;
    JsonReader reader(*json);
    root.ReadJson(reader);
    // Runs for every case, so Ok() and an empty error list are shown to agree on good and bad
    // input alike.
    EXPECT_EQ(reader.Ok(), reader.Errors().empty());
    errors = reader.Errors();
    return root;
}

TEST(JsonReaderTest, ReadsTableOfCases) {
    // Two checks capture this by reference, so it must live as long as the table.
    const Root defaults;
    const ReadCase cases[] = {
        {"empty object keeps every default", "{}", {}, [&](const Root& r) { EXPECT_EQ(r, defaults); }},
        {"missing nested members keep defaults",
         R"({"data":{"amount":3}})",
         {},
         [](const Root& r) {
             EXPECT_EQ(r.data.amount, 3);
             EXPECT_EQ(r.data.title, "untitled");
             EXPECT_EQ(r.numbers, std::vector<int>{9});
         }},
        {"all members read",
         R"({"data":{"flag":true,"amount":-4,"big":3000000000,"ratio":2,"scale":0.25,"title":"t",
             "items":[{"id":1,"name":"a"}],"counts":{"x":2},"bonus":5},"numbers":[]})",
         {},
         [](const Root& r) {
             EXPECT_TRUE(r.data.flag);
             EXPECT_EQ(r.data.amount, -4);
             // Above the int limit of 2147483647, so passing through an int on the way would
             // change it.
             EXPECT_EQ(r.data.big, 3000000000);
             EXPECT_DOUBLE_EQ(r.data.ratio, 2.0);
             EXPECT_FLOAT_EQ(r.data.scale, 0.25f);
             EXPECT_EQ(r.data.title, "t");
             EXPECT_EQ(r.data.items, (std::vector<Item>{{1, "a"}}));
             EXPECT_EQ(r.data.counts, (std::map<std::string, int>{{"x", 2}}));
             EXPECT_EQ(r.data.bonus, 5);
             EXPECT_TRUE(r.numbers.empty());
         }},
        {"wrong type keeps default and names the member",
         R"({"data":{"amount":"12","title":"kept"}})",
         {"data.amount: expected integer, got string"},
         [](const Root& r) {
             EXPECT_EQ(r.data.amount, 7);
             EXPECT_EQ(r.data.title, "kept");
         }},
        {"null is a wrong type for a plain member",
         R"({"data":{"amount":null}})",
         {"data.amount: expected integer, got null"},
         [](const Root& r) { EXPECT_EQ(r.data.amount, 7); }},
        {"int accepts a float with no fraction",
         R"({"data":{"amount":12.0,"big":-5e3}})",
         {},
         [](const Root& r) {
             // 12.0 and -5e3 are written as floating-point numbers but have whole values, 12 and
             // -5000, so they are taken without an error.
             EXPECT_EQ(r.data.amount, 12);
             EXPECT_EQ(r.data.big, -5000);
         }},
        {"int rejects a fraction",
         R"({"data":{"amount":12.5}})",
         {"data.amount: expected integer, got fractional number"},
         [](const Root& r) { EXPECT_EQ(r.data.amount, 7); }},
        {"int out of range",
         R"({"data":{"amount":3000000000,"big":1e19}})",
         {"data.amount: number out of range", "data.big: number out of range"},
         [](const Root& r) {
             // 3000000000 is past 2147483647 and 1e19 is past the 64-bit limit of about 9.22e18.
             // Both errors are expected, so the first one doesn't end the read.
             EXPECT_EQ(r.data.amount, 7);
             EXPECT_EQ(r.data.big, 0);
         }},
        {"float out of range",
         R"({"data":{"scale":1e300}})",
         {"data.scale: number out of range"},
         [](const Root& r) { EXPECT_FLOAT_EQ(r.data.scale, 1.f); }},
        {"bool rejects numbers",
         R"({"data":{"flag":1}})",
         {"data.flag: expected boolean, got number"},
         [](const Root& r) { EXPECT_FALSE(r.data.flag); }},
        {"string rejects numbers",
         R"({"data":{"title":5}})",
         {"data.title: expected string, got number"},
         [](const Root& r) { EXPECT_EQ(r.data.title, "untitled"); }},
        {"double accepts integers",
         R"({"data":{"ratio":3}})",
         {},
         [](const Root& r) { EXPECT_DOUBLE_EQ(r.data.ratio, 3.0); }},
        {"bad element member keeps its place with defaults",
         R"({"data":{"items":[{"id":1},{"id":2},{"id":"x","name":"c"}]}})",
         {"data.items[2].id: expected integer, got string"},
         [](const Root& r) {
             // The third id fails and stays -1, yet its name is still read as "c". The element
             // isn't dropped, so the positions match those in the text.
             EXPECT_EQ(r.data.items, (std::vector<Item>{{1, "none"}, {2, "none"}, {-1, "c"}}));
         }},
        {"element of the wrong shape",
         R"({"data":{"items":[{"id":1},5]},"numbers":[1,"2",3]})",
         {"data.items[1]: expected object, got number", "numbers[1]: expected integer, got string"},
         [](const Root& r) {
             // The 5 leaves a default Item in its place. For numbers the bad "2" leaves 0, a fresh
             // int, and 3 stays at index 2.
             EXPECT_EQ(r.data.items, (std::vector<Item>{{1, "none"}, {}}));
             EXPECT_EQ(r.numbers, (std::vector<int>{1, 0, 3}));
         }},
        {"array of the wrong type keeps default",
         R"({"numbers":{"a":1}})",
         {"numbers: expected array, got object"},
         [](const Root& r) { EXPECT_EQ(r.numbers, std::vector<int>{9}); }},
        {"nested object of the wrong type",
         R"({"data":[]})",
         {"data: expected object, got array"},
         [&](const Root& r) { EXPECT_EQ(r, defaults); }},
        {"map entry error",
         R"({"data":{"counts":{"a":1,"b":"x"}}})",
         {"data.counts.b: expected integer, got string"},
         [](const Root& r) {
             // The key of a bad entry is still added, with the value 0.
             EXPECT_EQ(r.data.counts, (std::map<std::string, int>{{"a", 1}, {"b", 0}}));
         }},
        {"optional null is empty",
         R"({"data":{"bonus":null}})",
         {},
         [](const Root& r) { EXPECT_FALSE(r.data.bonus.has_value()); }},
        {"optional of the wrong type stays empty",
         R"({"data":{"bonus":"x"}})",
         {"data.bonus: expected integer, got string"},
         [](const Root& r) { EXPECT_FALSE(r.data.bonus.has_value()); }},
        {"root that is not an object is one error",
         "[1,2]",
         {"(root): expected object, got array"},
         [&](const Root& r) { EXPECT_EQ(r, defaults); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> errors;
        const Root root = ReadRoot(c.text, errors);
        // Compares whole lists, so an extra error, a missing one or another order fails the case.
        EXPECT_EQ(errors, c.errors);
        c.check(root);
    }
}

TEST(JsonReaderTest, ReadReportsWhetherTheMemberWasReadCleanly) {
    const auto json = ParseJson(R"({"a":1,"b":"x","items":[{"id":"bad"}]})");
    ASSERT_TRUE(json);
    JsonReader reader(*json);
    // missing starts at 4 so that a write of 0 to it would be noticed.
    int a = 0, b = 0, missing = 4;
    std::vector<Item> items;
    EXPECT_TRUE(reader.Read("a", a));
    EXPECT_FALSE(reader.Read("b", b));
    // An absent member returns false like a bad one but adds no error. That is why the count below
    // is 2: one for b and one for items[0].id.
    EXPECT_FALSE(reader.Read("missing", missing));
    EXPECT_FALSE(reader.Read("items", items));
    EXPECT_EQ(missing, 4);
    // False doesn't mean that nothing was stored: the element with the bad id is there, holding
    // its default.
    EXPECT_EQ(items.size(), 1u);
    EXPECT_FALSE(reader.Ok());
    EXPECT_EQ(reader.Errors().size(), 2u);
}

TEST(JsonReaderTest, ReadsArrayAtRoot) {
    const auto json = ParseJson(R"([{"id":1},{"id":true}])");
    ASSERT_TRUE(json);
    JsonReader reader(*json);
    std::vector<Item> items;
    // Reads the root value itself instead of a named member, so the error path starts with the
    // index and has no dot before it.
    EXPECT_FALSE(reader.ReadValue(items));
    EXPECT_EQ(reader.Errors(), std::vector<std::string>{"[1].id: expected integer, got boolean"});
    EXPECT_EQ(items, (std::vector<Item>{{1, "none"}, {}}));
}

TEST(JsonWriterTest, RoundTripsThroughText) {
    // Each value differs from its default, so a member that the writer or the reader skips shows
    // up in the comparison. The title adds a two-byte UTF-8 character and quotes that need
    // escaping.
    Root root;
    root.data.flag = true;
    root.data.amount = -3;
    root.data.big = 9007199254740993;  // not representable as a double
    root.data.ratio = 0.1;
    root.data.scale = 0.1f;
    root.data.title = "h\xc3\xa9llo \"q\"";
    root.data.items = {{1, "a"}, {2, "b"}};
    root.data.counts = {{"k", 4}};
    root.data.bonus = 6;
    // The empty array has to be written out. If it were left out, back would keep its default {9}
    // and differ from root.
    root.numbers = {};

    JsonWriter writer;
    root.WriteJson(writer);
    const auto json = ParseJson(writer.Dump());
    ASSERT_TRUE(json);
    Root back;
    back.data.bonus = 1;
    JsonReader reader(*json);
    back.ReadJson(reader);
    // The streamed part is evaluated when the check fails, and then the list has an entry, so
    // front() isn't called on an empty list.
    EXPECT_TRUE(reader.Ok()) << reader.Errors().front();
    EXPECT_EQ(back, root);
}

TEST(JsonWriterTest, EmptyOptionalIsWrittenAsNull) {
    JsonWriter writer;
    writer.Write("bonus", std::optional<int>{});
    // A string literal is a pointer, which C++ would also turn into a bool; the expected text
    // shows that it is written as a string.
    writer.Write("name", "text");
    EXPECT_EQ(writer.Dump(), R"({"bonus":null,"name":"text"})");
}

TEST(JsonWriterTest, DumpDoesNotThrowOnInvalidUtf8) {
    JsonWriter writer;
    // The byte 0xff can't occur in valid UTF-8, wherever it stands.
    writer.Write("bad", std::string("a\xff"));
    EXPECT_NO_THROW(EXPECT_FALSE(writer.Dump().empty()));
}

TEST(ParseJsonTest, MalformedTextGivesNothingAndAMessage) {
    // In order: no text, an unclosed object, a key without a value, a cut-off literal, text after
    // a complete value, and a trailing comma.
    for (const char* text : {"", "{", R"({"a":})", "nul", R"({"a":1} x)", "[1,]"}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(ParseJson(text, &error).has_value());
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(ParseJson("{").has_value());  // no error sink is fine too
}

TEST(ParseJsonTest, ParsesValidText) {
    std::string error;
    const auto json = ParseJson(R"( {"a":[1,2]} )", &error);
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["a"][1], 2);
    // Success must leave the message empty, and the blanks around the object don't count as
    // trailing text.
    EXPECT_TRUE(error.empty());
}

}  // namespace
}  // namespace engine
