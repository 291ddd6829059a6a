// formc: compiles a form description into the binary form stream, failing the build on any fault.
//   formc FORM_CLASS INPUT.dfm OUTPUT [HANDLER...]
#include "EFormError.h"
#include "TClassSchema.h"
#include "TFormStreamWriter.h"
#include "TFormTextParser.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EFormError(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes beside the output and replaces it only when the bytes differ, so that an unchanged
// form rebuilds nothing that depends on it.
void WriteIfChanged(const std::string& path, const std::string& bytes)
{
    if (std::filesystem::exists(path) && ReadFile(path) == bytes) return;
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out) throw EFormError(temporary + ": cannot be written");
    }
    std::filesystem::rename(temporary, path);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: formc FORM_CLASS INPUT.dfm OUTPUT [HANDLER...]\n";
        return 2;
    }
    try {
        const std::string formClass = argv[1];
        const std::string input = argv[2];
        const std::vector<std::string> handlers(argv + 4, argv + argc);
        const std::string text = ReadFile(input);
        const TFormObject form = TFormTextParser(text, input).Parse();
        ValidateForm(form, formClass, handlers, input);
        WriteIfChanged(argv[3], WriteFormStream(form));
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
