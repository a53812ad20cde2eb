/*
 * Accumulates C# source in a single string. The constructor writes the class header and opening
 * brace, later calls append at the current depth, and `Use` alone inserts at the front.
 */
#include "lib/text/class_generator.h"

#include <algorithm>

namespace Quarn::QuarnLib::Editor {

ClassGenerator::ClassGenerator(const std::string& className, bool isStatic)
    : code((isStatic ? "public static class " : "public class ") + className + "\n{\n") {}

// Successive calls come out in reverse: `Use("A")` then `Use("B")` puts B's directive first.
void ClassGenerator::Use(const std::string& libName) {
    code.insert(0, "using " + libName + ";\n");
}

void ClassGenerator::WriteLine(const std::string& line) {
    // Surplus closes can push the depth below zero, which would convert to an enormous unsigned
    // count.
    code.append(std::max(intendNumber, 0), '\t');
    code += line + '\n';
}

void ClassGenerator::DefineConstString(const std::string& variableName,
                                       const std::string& variableValue) {
    WriteLine("public const string " + variableName + " = \"" + variableValue + "\";");
}

void ClassGenerator::OpenCurlyBrackets() {
    WriteLine("{");
    ++intendNumber;
}

void ClassGenerator::CloseCurlyBrackets() {
    --intendNumber;
    WriteLine("}");
}

}  // namespace Quarn::QuarnLib::Editor
