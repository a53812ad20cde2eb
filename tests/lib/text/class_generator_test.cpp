/*
 * Checks the exact text of a generated class: the namespace requested second comes out above the
 * first, and the opened bracket indents what it holds by one more tab.
 */
#include "lib/text/class_generator.h"

#include <gtest/gtest.h>

namespace {

TEST(ClassGenerator, PutsLaterUsesFirstAndIndentsBlocks) {
    Quarn::QuarnLib::Editor::ClassGenerator generator("Keys", true);
    generator.Use("X");
    generator.UseEngineNamespace();
    generator.OpenCurlyBrackets();
    generator.DefineConstString("Size", "big");
    generator.CloseCurlyBrackets();
    EXPECT_EQ(generator.CloseClass(),
              "using Engine;\nusing X;\npublic static class Keys\n{\n"
              "\t{\n\t\tpublic const string Size = \"big\";\n\t}\n\n}\n");
}

}  // namespace
