/*
 * Tests how records and components are written to JSON and read back through the members named in
 * ENGINE_FIELDS. Filled builds a record whose values differ from the defaults and ExpectSame
 * compares two records, so tests write one, read it over another and compare. A reading failure is
 * expected to return false and log an error that names the member. Later tests use live components
 * and scene objects, which is why the fixture builds on the engine's own test set-up and points
 * Resources at the test assets.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "EngineTestUtil.h"
#include "engine/Assets.h"
#include "engine/JsonUtility.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Resources.h"

using namespace engine;

namespace {

enum class Suit { Hearts, Spades, Clubs };

struct Inner {
    int count = 0;
    std::string label;
    ENGINE_FIELDS(count, label)
};

// Brings scalars, engine math types, containers, nested records and an optional together in one
// record. A new member must also go into the ENGINE_FIELDS list, Filled and ExpectSame, or the
// round trip does not cover it.
struct Everything {
    bool flag = false;
    int number = 0;
    std::int64_t big = 0;
    // Narrow on purpose of the range checks: 300 and -1 are valid JSON integers that do not fit
    // here.
    std::uint8_t small = 0;
    float ratio = 0;
    double precise = 0;
    std::string text;
    Suit suit = Suit::Hearts;
    Vector2 v2;
    Vector3 v3;
    Vector4 v4;
    Quaternion rotation;
    Color color;
    Color32 color32;
    Rect rect;
    std::vector<int> list;
    // std::vector<bool> hands out proxy objects in place of bool references, so code written for
    // ordinary elements does not fit it.
    std::vector<bool> bits;
    // The braces zero the elements; a std::array member without them would start with
    // indeterminate values.
    std::array<float, 3> triple{};
    Inner inner;
    std::vector<Inner> inners;
    std::optional<int> maybe;
    ENGINE_FIELDS(flag, number, big, small, ratio, precise, text, suit, v2, v3, v4, rotation, color, color32, rect,
                  list, bits, triple, inner, inners, maybe)
};

Everything Filled() {
    Everything e;
    e.flag = true;
    e.number = -42;
    // This is 2^53 + 1, the first positive integer a double cannot hold. A detour through double
    // would turn it into 9007199254740992.
    e.big = 9007199254740993LL;
    e.small = 200;
    // Neither 0.1 nor 1/3 is exact in binary, and ExpectSame compares without tolerance, so enough
    // digits must be written to restore the same bits.
    e.ratio = 0.1f;
    e.precise = 1.0 / 3.0;
    // The two hex escapes are the UTF-8 bytes of one accented letter; the second ends before the
    // l, which is no hex digit. The quotes have to be escaped in the JSON.
    e.text = "h\xC3\xA9llo \"quoted\"";
    e.suit = Suit::Clubs;
    e.v2 = {1.5f, -2};
    e.v3 = {1, 2, 3};
    e.v4 = {4, 5, 6, 7};
    e.rotation = Quaternion::Euler(10, 20, 30);
    e.color = {0.25f, 0.5f, 0.75f, 1};
    e.color32 = {1, 2, 3, 4};
    e.rect = {1, 2, 30, 40};
    e.list = {3, 1, 2};
    e.bits = {true, false, true};
    e.triple = {0.5f, 1.5f, 2.5f};
    e.inner = {7, "seven"};
    e.inners = {{1, "a"}, {2, "b"}};
    e.maybe = 5;
    return e;
}

void ExpectSame(const Everything& a, const Everything& b) {
    EXPECT_EQ(a.flag, b.flag);
    EXPECT_EQ(a.number, b.number);
    EXPECT_EQ(a.big, b.big);
    EXPECT_EQ(a.small, b.small);
    EXPECT_EQ(a.ratio, b.ratio);
    EXPECT_EQ(a.precise, b.precise);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.suit, b.suit);
    EXPECT_EQ(a.v2, b.v2);
    EXPECT_EQ(a.v3, b.v3);
    EXPECT_EQ(a.v4, b.v4);
    EXPECT_EQ(a.rotation, b.rotation);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.color32, b.color32);
    EXPECT_EQ(a.rect, b.rect);
    EXPECT_EQ(a.list, b.list);
    EXPECT_EQ(a.bits, b.bits);
    EXPECT_EQ(a.triple, b.triple);
    // Inner has no equality operator, so its members are compared separately.
    EXPECT_EQ(a.inner.count, b.inner.count);
    EXPECT_EQ(a.inner.label, b.inner.label);
    // ASSERT leaves the function when the sizes differ, so the loop below cannot index past the
    // end of b.inners.
    ASSERT_EQ(a.inners.size(), b.inners.size());
    for (std::size_t i = 0; i < a.inners.size(); ++i) EXPECT_EQ(a.inners[i].label, b.inners[i].label);
    EXPECT_EQ(a.maybe, b.maybe);
}

// A component whose fields extend its base's.
class ReflectBaseProbe : public Behaviour {
    ENGINE_COMPONENT(ReflectBaseProbe, Behaviour)
public:
    int baseValue = 1;
    ENGINE_FIELDS(baseValue)
};
ENGINE_REGISTER_COMPONENT(ReflectBaseProbe)

class ReflectDerivedProbe : public ReflectBaseProbe {
    // Names ReflectBaseProbe as the base, and the JSON of this class is expected to hold baseValue
    // before ownValue.
    ENGINE_COMPONENT(ReflectDerivedProbe, ReflectBaseProbe)
public:
    std::string ownValue;
    ENGINE_FIELDS(ownValue)
};
ENGINE_REGISTER_COMPONENT(ReflectDerivedProbe)

struct Links {
    // A Ref goes empty when its target is destroyed, so both references are later written as null.
    Ref<GameObject> object;
    Ref<ReflectBaseProbe> probe;
    std::shared_ptr<Sprite> sprite;
    ENGINE_FIELDS(object, probe, sprite)
};

class ReflectTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        // This override replaces the base version, so the engine's set-up has to be called
        // explicitly, and here it runs before the root is set.
        EngineTest::SetUp();
        Resources::SetRoot(SLOT_TEST_ASSET_DIR);
    }
};

TEST_F(ReflectTest, RecordsRoundTripThroughJson) {
    const Everything original = Filled();
    const std::string json = JsonUtility::ToJson(original);
    Everything copy;
    LogCapture log;
    EXPECT_TRUE(JsonUtility::FromJsonOverwrite(json, copy)) << json;
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    ExpectSame(original, copy);

    // copy still holds 5 in maybe. A member missing from the JSON keeps its value, so the empty
    // optional has to be written out for this reset to work.
    Everything empty;
    empty.maybe.reset();
    EXPECT_TRUE(JsonUtility::FromJsonOverwrite(JsonUtility::ToJson(empty, true), copy));
    EXPECT_FALSE(copy.maybe.has_value());
}

TEST_F(ReflectTest, OverwriteKeepsMembersMissingFromTheJson) {
    Everything record = Filled();
    // Overwriting merges at each level: inner takes the new label and keeps its count of 7, and v3
    // goes from (1, 2, 3) to (1, 8, 3).
    EXPECT_TRUE(JsonUtility::FromJsonOverwrite(R"({"number": 9, "inner": {"label": "new"}, "v3": {"y": 8}})", record));
    EXPECT_EQ(record.number, 9);
    EXPECT_EQ(record.inner.label, "new");
    EXPECT_EQ(record.inner.count, 7);
    EXPECT_EQ(record.v3, Vector3(1, 8, 3));
    EXPECT_EQ(record.text, Filled().text);
    EXPECT_EQ(record.list, Filled().list);
}

TEST_F(ReflectTest, AcceptsTheOtherShapesOfValues) {
    Everything record;
    // 3.0 passes as an integer because it has no fraction. Two components leave z at 0, three
    // numbers for a rotation are Euler angles in degrees, three for a colour leave alpha at 1, and
    // the Color32 channels not named keep 255.
    EXPECT_TRUE(JsonUtility::FromJsonOverwrite(
        R"({"number": 3.0, "suit": 1, "v3": [4, 5], "rotation": [0, 0, 90], "color": [1, 0, 0],
            "color32": {"g": 9}, "maybe": null})",
        record));
    EXPECT_EQ(record.number, 3);
    EXPECT_EQ(record.suit, Suit::Spades);
    EXPECT_EQ(record.v3, Vector3(4, 5, 0));
    EXPECT_NEAR(record.rotation.EulerAngles().z, 90.f, 1e-3);
    EXPECT_EQ(record.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(record.color32, (Color32{255, 9, 255, 255}));
    EXPECT_FALSE(record.maybe.has_value());

    // Four components are taken as the quaternion itself and normalised: (0, 0, 0, 2) divided by
    // its length 2 is the identity.
    EXPECT_TRUE(JsonUtility::FromJsonOverwrite(R"({"rotation": {"x": 0, "y": 0, "z": 0, "w": 2}})", record));
    EXPECT_EQ(record.rotation, Quaternion::identity());
}

TEST_F(ReflectTest, WrongTypesAreReportedByMemberAndKeepTheValue) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The message starts with the path to the member, with a dot for a nested record and an index
    // for an element, so inners[1].count is the second element's count. The last row fails because
    // a quaternion of zeros has no length to divide by.
    const Case cases[] = {
        {R"({"number": "x"})", "number: expected integer, got string"},
        {R"({"number": 2.5})", "number: expected integer, got fractional number"},
        {R"({"small": 300})", "small: number out of range"},
        {R"({"small": -1})", "small: number out of range"},
        {R"({"ratio": 1e300})", "ratio: number out of range"},
        {R"({"flag": 1})", "flag: expected boolean, got number"},
        {R"({"text": 5})", "text: expected string, got number"},
        {R"({"inner": {"count": true}})", "inner.count: expected integer, got boolean"},
        {R"({"inner": []})", "inner: expected object, got array"},
        {R"({"inners": [{"count": 1}, {"count": "b"}]})", "inners[1].count: expected integer, got string"},
        {R"({"list": {"a": 1}})", "list: expected array, got object"},
        {R"({"triple": [1, 2]})", "triple: wrong number of elements"},
        {R"({"v3": [1]})", "v3: wrong number of elements"},
        {R"({"v2": "up"})", "v2: expected array or object of components, got string"},
        {R"({"rotation": [0, 0, 0, 0]})", "rotation: quaternion of zero length"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Each case gets a fresh record and capture, so a message or change from one case cannot
        // satisfy the next.
        Everything record = Filled();
        LogCapture log;
        EXPECT_FALSE(JsonUtility::FromJsonOverwrite(c.json, record));
        EXPECT_TRUE(log.Contains(c.message, LogLevel::Error));
        EXPECT_EQ(record.number, Filled().number);
        EXPECT_EQ(record.small, Filled().small);
        EXPECT_EQ(record.inner.count, Filled().inner.count);
        EXPECT_EQ(record.v3, Filled().v3);
    }
}

TEST_F(ReflectTest, GoodMembersBesideABadOneAreStillRead) {
    Everything record;
    LogCapture log;
    // One bad member makes the result false, but reading goes on with the others. The list still
    // gets three elements, and the unreadable one in the middle stays 0.
    EXPECT_FALSE(JsonUtility::FromJsonOverwrite(R"({"number": "x", "text": "kept", "list": [1, "two", 3]})", record));
    EXPECT_EQ(record.text, "kept");
    EXPECT_EQ(record.list, (std::vector<int>{1, 0, 3}));  // the bad element is left default
    EXPECT_TRUE(log.Contains("list[1]", LogLevel::Error));
}

TEST_F(ReflectTest, MalformedOrNonObjectJsonIsAFailureNotAThrow) {
    // Two of these are not JSON at all, the truncated object and the empty text; the array and the
    // number are valid JSON of the wrong kind. Each must log exactly one error.
    for (const char* json : {"{\"number\": ", "[1, 2]", "", "42"}) {
        SCOPED_TRACE(json);
        Everything record = Filled();
        LogCapture log;
        EXPECT_FALSE(JsonUtility::FromJsonOverwrite(json, record));
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_EQ(record.number, Filled().number);
    }
}

TEST_F(ReflectTest, InvalidUtf8IsWrittenWithoutThrowing) {
    Everything record;
    // The byte 0xFF never occurs in valid UTF-8. Only the text before it is checked afterwards, so
    // the test leaves open what is written in its place.
    record.text = "bad \xFF byte";
    std::string json;
    EXPECT_NO_THROW(json = JsonUtility::ToJson(record));
    EXPECT_NE(json.find("bad "), std::string::npos);
}

TEST_F(ReflectTest, DerivedComponentsCarryTheirBaseFields) {
    auto* probe = GameObject::Create("P")->AddComponent<ReflectDerivedProbe>();
    probe->baseValue = 5;
    probe->ownValue = "mine";
    const std::string json = JsonUtility::ToJson(*probe);
    EXPECT_EQ(json, R"({"baseValue":5,"ownValue":"mine"})");

    // Only the base's member is given, so ownValue must keep its text.
    EXPECT_TRUE(JsonUtility::FromJsonOverwrite(R"({"baseValue": 8})", *probe));
    EXPECT_EQ(probe->baseValue, 8);
    EXPECT_EQ(probe->ownValue, "mine");
    EXPECT_STREQ(probe->TypeName(), "ReflectDerivedProbe");
}

TEST_F(ReflectTest, RegistryFindsTypesAndTellsRegisteredClassesApart) {
    const ComponentType* type = ComponentRegistry::Find("ReflectDerivedProbe");
    ASSERT_NE(type, nullptr);
    auto created = type->create();
    // The cast proves that the factory builds the derived class itself and not just something of
    // its base type.
    ASSERT_NE(dynamic_cast<ReflectDerivedProbe*>(created.get()), nullptr);
    EXPECT_EQ(ComponentRegistry::Find("NoSuchComponent"), nullptr);
    ASSERT_NE(ComponentRegistry::Find("Transform"), nullptr);
    EXPECT_TRUE(ComponentRegistry::Find("Transform")->isTransform);

    // A class that only inherits a registered name is not mistaken for it.
    class Unregistered : public ReflectBaseProbe {};
    // Finding the base's entry here would be wrong, because its create() builds a
    // ReflectBaseProbe. The class name is searched for a part only, since the full text may hold
    // more than the bare name.
    Unregistered unregistered;
    EXPECT_EQ(ComponentRegistry::For(unregistered), nullptr);
    EXPECT_NE(ComponentRegistry::ClassName(unregistered).find("Unregistered"), std::string::npos);
}

TEST_F(ReflectTest, ReferencesAndAssetsInRecordsUseScenePathsAndResourcePaths) {
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root->transform());
    child->SetActive(false);  // inactive targets are found too
    Links links;
    links.object = child;
    // The Ref is declared for the base class but points to a derived component, so the JSON has to
    // name the actual class.
    links.probe = child->AddComponent<ReflectDerivedProbe>();
    links.sprite = Resources::Load<Sprite>("test/sprites/Coin");
    ASSERT_NE(links.sprite, nullptr);

    const std::string json = JsonUtility::ToJson(links);
    EXPECT_EQ(json, R"({"object":{"ref":"Root/Child"},"probe":{"component":"ReflectDerivedProbe","ref":"Root/Child"},)"
                    R"("sprite":"test/sprites/Coin"})");

    // Reading looks the targets up in the live scene and creates nothing, so the same pointers
    // come back. The sprite is the same object because Resources caches it.
    Links read;
    EXPECT_TRUE(JsonUtility::FromJsonOverwrite(json, read));
    EXPECT_EQ(read.object.Get(), child);
    EXPECT_EQ(read.probe.Get(), links.probe.Get());
    EXPECT_EQ(read.sprite, links.sprite);

    // The references depend on the scene object and become null; the sprite is held by a
    // shared_ptr and is unaffected.
    Destroy(child);
    EXPECT_EQ(JsonUtility::ToJson(links), R"({"object":null,"probe":null,"sprite":"test/sprites/Coin"})");
}

TEST_F(ReflectTest, UnresolvableReferencesAndAssetsAreReported) {
    // Root exists but carries no probe, so the second reference fails on the missing component and
    // not on the path.
    GameObject::Create("Root");
    Links links;
    LogCapture log;
    EXPECT_FALSE(JsonUtility::FromJsonOverwrite(
        R"({"object": "Root/Missing", "probe": {"ref": "Root"}, "sprite": "test/sprites/Missing"})", links));
    EXPECT_TRUE(log.Contains("object: reference target not found: Root/Missing", LogLevel::Error));
    EXPECT_TRUE(log.Contains("probe: reference target has no matching component: Root", LogLevel::Error));
    EXPECT_TRUE(log.Contains("sprite: asset not found: test/sprites/Missing", LogLevel::Error));
    EXPECT_FALSE(links.object);
    EXPECT_EQ(links.sprite, nullptr);

    // A number is neither null nor a form of reference, which is a different error from a path
    // that leads nowhere.
    EXPECT_FALSE(JsonUtility::FromJsonOverwrite(R"({"object": 5})", links));
    EXPECT_TRUE(log.Contains("object: expected null, a path", LogLevel::Error));
}

}  // namespace
