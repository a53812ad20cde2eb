#pragma once

#include <string>

namespace Quarn::QuarnLib::Editor {

/// Builds the source text of a class of string constants, for editor tooling.
class ClassGenerator {
public:
    ClassGenerator(const std::string& className, bool isStatic);

    /// Goes in front of everything so far.
    void Use(const std::string& libName);
    void UseEngineNamespace() { Use("Engine"); }

    void WriteLine(const std::string& line = {});
    /// The value is written as it is, unescaped.
    void DefineConstString(const std::string& variableName, const std::string& variableValue);
    void OpenCurlyBrackets();
    void CloseCurlyBrackets();

    /// The finished text. More can still be written afterwards.
    std::string CloseClass() const { return code + "\n}\n"; }

private:
    std::string code;
    int intendNumber = 1;  ///< the depth of indentation
};

}  // namespace Quarn::QuarnLib::Editor
