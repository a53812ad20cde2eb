/*
 * Runs the name-based get, set and call helpers against a described type built so that a wrong
 * lookup shows. Gadget inherits from Counted, repeats a base method's name and has a property
 * named like one of its fields, with different results on either side. Every test gets a fresh
 * gadget whose size starts at 3, while Counted::id is static and outlives the test.
 */
#include "lib/reflection/reflection_utils.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/reflect/type_of.h"

namespace {

using namespace QuarnLib::Utils::ReflectionUtils;
using Engine::TypeOf, std::any_cast;

struct Marked {};
struct Unused {};

struct Counted {
    static inline int id = 0;
    // Answers -1, so a call that lands on the base method cannot pass for Gadget's sum.
    int Add(int) { return -1; }
    ENGINE_DESCRIBE(Counted, (), id, Add)
};

class Gadget : public Counted {
public:
    std::string calls;

private:
    static void DescribeMore(Engine::TypeBuilder<Gadget>& type) {
        // The property named size returns twice the field, which tells the two apart. Version has
        // no setter, and Either names two methods at once.
        type.Property("Doubled", &Gadget::Doubled, &Gadget::SetDoubled)
            .Property("size", &Gadget::Doubled)
            .Property("Version", &Gadget::Version)
            .Member("Either", &Gadget::First)
            .Member("Either", &Gadget::Last);
        for (const char* method : {"First", "Failing", "Add", "Last"}) type.Mark<Marked>(method);
    }

    static int Version() { return 9; }
    int Doubled() const { return 2 * size; }
    void SetDoubled(int value) { size = value / 2; }
    int Add(int amount) { return size += amount; }
    void First() { calls += "first "; }
    void Failing() { throw std::runtime_error("not logged"); }
    void Last() { calls += "last"; }

    int size = 3;

    ENGINE_DESCRIBE(Gadget, (Counted), size, First, Failing, Add, Last)
};

class Reflection : public testing::Test {
protected:
    const Engine::TypeInfo& type = TypeOf<Gadget>();
    Gadget gadget;
};

TEST_F(Reflection, ReachesFieldsFirstAndThenProperties) {
    EXPECT_TRUE(QrnSet(type, nullptr, "id", 5));
    EXPECT_EQ(Counted::id, 5);
    EXPECT_TRUE(QrnSet(type, &gadget, "Doubled", 14));
    // Setting Doubled to 14 stores 7 in the field; a lookup that tried the property first would
    // return 14.
    EXPECT_EQ(any_cast<int>(QrnGet(type, &gadget, "size")), 7);
    EXPECT_EQ(any_cast<int>(QrnGet(type, nullptr, "Version")), 9);
    EXPECT_TRUE(QrnHas(type, "size") && QrnHas(type, "Version"));

    EXPECT_FALSE(QrnHas(type, "Size"));
    EXPECT_FALSE(QrnSet(type, &gadget, "Size", 1));
    EXPECT_FALSE(QrnGet(type, &gadget, "Size").has_value());
}

TEST_F(Reflection, CallsTheMostDerivedMethodOfAName) {
    EXPECT_TRUE(QrnHasMethod(type, "Add"));
    EXPECT_FALSE(QrnHasMethod(type, "size"));
    EXPECT_EQ(any_cast<int>(QrnCall(type, &gadget, "Add", std::array{std::any(4)})), 7);
    EXPECT_FALSE(QrnCall(type, &gadget, "First").has_value());
}

TEST_F(Reflection, RefusesMisuse) {
    // The value must have the exact type: a float is not converted to int.
    EXPECT_THROW(QrnSet(type, &gadget, "size", 1.5F), std::bad_any_cast);
    EXPECT_THROW(QrnSet(type, nullptr, "size", 1), std::invalid_argument);
    EXPECT_THROW(QrnSet(type, nullptr, "Version", 1), std::invalid_argument);
    EXPECT_THROW(QrnCall(type, &gadget, "Missing"), std::invalid_argument);
    EXPECT_THROW(QrnHasMethod(type, "Either"), std::invalid_argument);
}

TEST_F(Reflection, CallsEveryMarkedMethodPastOnesThatFail) {
    const Engine::LogCapture log;
    QrnCallWithAttribute<Unused>(type, &gadget);
    QrnCallWithAttribute<Marked>(type, &gadget);
    EXPECT_EQ(gadget.calls, "first last");
    // Failing throws and Add lacks its argument. Both are logged as type and method without the
    // exception's text, and Last still runs.
    EXPECT_THAT(log.Errors(), testing::ElementsAre("Gadget-Failing", "Gadget-Add"));
}

}  // namespace
