/*
 * Describes a small family of classes with ENGINE_DESCRIBE and reads them back by name, through
 * fields, properties, methods and the registry. A lookup on an object yields a description and an
 * owner, and the two must be used together to reach a value.
 */
#include <gmock/gmock.h>

#include "engine/reflect/type_registry.h"

namespace Engine {
namespace {

struct Marker {};

struct Named {
    std::string name = "lamp";
    ENGINE_DESCRIBE(Named, (), name)
};

class Counted {
    static inline int count = 0;
    int serial = 7;
    ENGINE_DESCRIBE(Counted, (), count, serial)
};

class Lamp : public Named, public Counted {
public:
    int Watts() const { return watts; }
    void SetWatts(int value) { watts = value; }

private:
    int Dim(int by) { return watts -= by; }
    static void DescribeMore(TypeBuilder<Lamp>& type) {
        type.Property("Watts", &Lamp::Watts, &Lamp::SetWatts).Mark<Marker>("Dim");
    }

    int watts = 60;
    ENGINE_DESCRIBE(Lamp, (Named, Counted), watts, Dim)
};

// Has no description of its own, so what the tests find through it comes from Lamp and its bases.
struct DeskLamp : Lamp {};

TEST(Reflection, ReachesPrivateStaticAndInheritedFields) {
    DeskLamp lamp;
    const auto serial = TypeOf<DeskLamp>().FindField("serial", &lamp);
    ASSERT_TRUE(serial);
    // Counted is the second base and need not start where the lamp does, so the address is taken
    // from the owner and not from &lamp.
    EXPECT_EQ(*static_cast<int*>(serial.info->address(serial.owner)), 7);
    EXPECT_TRUE(TypeOf<DeskLamp>().FindField("count").info->isStatic);
    EXPECT_FALSE(TypeOf<DeskLamp>().FindField("Serial"));

    std::vector<std::string> names;
    // The type's own fields come first, then those of the bases in their order; the static count
    // is passed over.
    ForEachField(lamp, [&](const char* name, auto&) { names.emplace_back(name); });
    EXPECT_THAT(names, testing::ElementsAre("watts", "name", "serial"));
}

TEST(Reflection, CallsMarkedMethodsAndPropertiesWithBoxedValues) {
    DeskLamp lamp;
    const auto watts = TypeOf<DeskLamp>().FindProperty("Watts", &lamp);
    watts.info->set(watts.owner, 40);
    const auto dim = TypeOf<DeskLamp>().AllMethods(&lamp).at(0);
    EXPECT_TRUE(dim.info->HasMarker(typeid(Marker)));
    // Dim takes 15 from the 40 set above, and the property then reads the same 25.
    EXPECT_EQ(std::any_cast<int>(dim.info->call(dim.owner, std::array{std::any(15)})), 25);
    EXPECT_EQ(std::any_cast<int>(watts.info->get(watts.owner)), 25);
    EXPECT_THROW(dim.info->call(dim.owner, {}), std::invalid_argument);
    // An any holds exactly one type, so a float is refused and not converted to int.
    EXPECT_THROW(watts.info->set(watts.owner, 1.5F), std::bad_any_cast);
}

TEST(TypeRegistry, RefusesOneNameForTwoTypes) {
    TypeRegistry registry;
    registry.Add<Lamp, Lamp>();
    EXPECT_EQ(registry.Find("Lamp"), &TypeOf<Lamp>());
    EXPECT_THROW(registry.AddAs<DeskLamp>("Lamp"), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
